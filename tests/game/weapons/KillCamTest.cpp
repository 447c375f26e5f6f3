// The headshot kill-cam: a fixed real duration whatever the distance, timed actions, a moving
// target, a shot too short to fly and a curve that touches 0.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/weapons/SlowmoBulletEffect/SlowmoBulletController.h"
#include "tests/harness/Harness.h"

using engine::Vector3;

namespace {

class KillCam : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* root = h_.Create("KillCamRig");
        cam_ = root->AddComponent<SlowmoBulletController>();
        cam_->bullet = h_.Create("bullet", root);
        engine::GameObject* cameras = h_.Create("cameras", root);
        cam_->cameraMovingContainer = cameras->transform();
        cam_->blurCamera = h_.Create("blur", cameras)->AddComponent<engine::Camera>();
        cam_->foregroundCamera = h_.Create("foreground", cameras)->AddComponent<engine::Camera>();
        cam_->cameraZPos = -0.6f;
        // Slow in the middle, quick at both ends.
        cam_->timeScaleCurve = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 0.6f, 0, 0}, {1, 1, 0, 0}});
        // The area is stored in a field, so it has to be computed again whenever the curve is
        // replaced.
        cam_->CalculateCurveArea_Inspector();
        head_ = h_.Create("head");
        head_->AddComponent<engine::SphereCollider>()->setRadius(0.1f);
        // Called by hand because the bullet, cameras and curve are assigned only after
        // AddComponent.
        cam_->Awake();
    }

    // The time scale and the fixed step are global and outlive the fixture, so they are reset even
    // when a test stops in mid-scene.
    void TearDown() override {
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(0.02f);
    }

    /// Plays a shot at `distance` along +z; returns the real seconds until onComplete.
    float Shoot(float distance, const std::function<void()>& everyFrame = {}) {
        head_->transform()->setPosition({0, 0, distance});
        // The hit is filled in by hand, without a raycast: the scene gets the head's collider as
        // well as the point, which matters once the head moves.
        engine::RaycastHit hit;
        hit.point = head_->transform()->position();
        hit.collider = head_->GetComponent<engine::Collider>();
        bool done = false;
        cam_->PlayScene(
            nullptr, [&done] { done = true; }, [this] { hits_ += 1; }, nullptr, hit, nullptr);
        // Real time is read because the scene changes the time scale while it plays.
        const float start = engine::Time::realtimeSinceStartup();
        // The cap turns a scene that never completes into a failure instead of a hang. The
        // callback runs before the step, so a head it moves is already in its new place for that
        // frame.
        for (int frame = 0; frame < 600 && !done; ++frame) {
            if (everyFrame) everyFrame();
            h_.StepFrames(1);
        }
        EXPECT_TRUE(done);
        return engine::Time::realtimeSinceStartup() - start;
    }

    harness::Harness h_;
    SlowmoBulletController* cam_ = nullptr;
    engine::GameObject* head_ = nullptr;
    // Counts the hit callback over all shots of one test; each test gets a new fixture and starts
    // at 0.
    int hits_ = 0;
};

TEST_F(KillCam, ShotsNearAndFarLastTheSameRealTime) {
    for (float distance : {20.0f, 80.0f}) {
        EXPECT_NEAR(Shoot(distance), 2.0f, 0.1f) << distance;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "put back before onComplete";
        // The rig switches itself off at the end, so the second, farther shot also shows that it
        // can be played again.
        EXPECT_FALSE(cam_->gameObject()->activeSelf());
    }
    EXPECT_EQ(hits_, 2);
}

TEST_F(KillCam, TheBlurEndsAtFourFifthsAndAMovingTargetIsMet) {
    bool blurAtStart = false;
    float progressWhenBlurEnded = -1;
    Shoot(30, [&] {
        head_->transform()->setPosition(head_->transform()->position() + Vector3{0.01f, 0, 0});
        const bool blurOn = cam_->blurCamera->gameObject()->activeSelf();
        if (blurOn) blurAtStart = true;
        // Only the first frame with the blur off after it was on is kept; -1 means not seen yet.
        // The bullet flies from z = 0 to 30, so 0.8 is about z = 24.
        if (!blurOn && blurAtStart && progressWhenBlurEnded < 0)
            progressWhenBlurEnded = cam_->bullet->transform()->position().z / 30;
    });
    EXPECT_TRUE(blurAtStart);
    EXPECT_NEAR(progressWhenBlurEnded, 0.8f, 0.05f);
    const Vector3 met = head_->transform()->position();
    // Needed for the next check to mean anything: a bullet that ended at the original hit point, x
    // = 0, would be more than 0.5 from the head and fail it.
    EXPECT_GT(met.x, 0.5f) << "the head moved";
    EXPECT_LT(Vector3::Distance(cam_->bullet->transform()->position(), met), 0.5f);
}

TEST_F(KillCam, AShotFromWithinHalfAUnitEndsAtOnceAndACurveAtZeroStaysFinite) {
    engine::Time::setTimeScale(1);
    head_->transform()->setPosition({0, 0, 0.3f});
    engine::RaycastHit hit;
    hit.point = {0, 0, 0.3f};
    hit.collider = head_->GetComponent<engine::Collider>();
    int completed = 0;
    cam_->PlayScene(
        nullptr, [&completed] { completed += 1; }, [this] { hits_ += 1; }, nullptr, hit, nullptr);
    // No frame is stepped after PlayScene, so both callbacks must have run inside the call, once
    // each.
    EXPECT_EQ(hits_, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(cam_->_isStart);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    cam_->timeScaleCurve = engine::AnimationCurve::Constant(0, 1, 0);
    cam_->CalculateCurveArea_Inspector();
    // The result fits a mean of 1 / value over the curve: a constant 0 is raised to 0.001, and 1 /
    // 0.001 = 1000 where a plain 0 would give infinity.
    EXPECT_FLOAT_EQ(cam_->curveArea, 1000) << "samples below 0.001 count as 0.001";
}

}  // namespace
