// The slow-bullet launch with a fixture flight (the steered bullet comes with its own issue), and
// the gun levels' camera moves and aim offsets.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "game/campaign/CameraRigs.h"
#include "tests/game/campaign/HeroRigFixture.h"

using Types = GameController::GameTypes;
using engine::Vector3;

namespace {

/// A flight that starts when asked, kills what the test says and ends when the test says.
class FixtureFlight : public engine::Component, public ISlowBulletFlight {
public:
    // Doubles as the started flag, since isStarted is true once PlayScene has stored a callback.
    // The test ends the flight by calling it.
    std::function<void()> onComplete;
    // Negative until PlayScene runs, so a check against 0 tells whether the launch has happened.
    float startedAt = -1;
    int kills = 0;
    void PlayScene(std::function<void()> done) override {
        onComplete = std::move(done);
        startedAt = engine::Time::time();
    }
    bool isStarted() const override { return static_cast<bool>(onComplete); }
    int KillCount() const override { return kills; }
    static void Bind(engine::ClassInfo<FixtureFlight>&) {}
};

// Each test calls Build itself, because the game type differs between them.
class SlowBulletLaunchTest : public herorig::HeroRigTest {};

TEST_F(SlowBulletLaunchTest, TheLaunchComesHalfASecondAfterThePressAndATwoKillFlightIsADoubleKill) {
    Build(Types::SlowBullet);
    engine::GameObject* flightTemplate = h_.Create("SlowBulletRig");
    flightTemplate->AddComponent<FixtureFlight>();
    flightTemplate->SetActive(false);
    rig_->slowBulletModPref = flightTemplate;
    hero_->hat = h_.Create("Hat");
    hero_->hat->transform()->setPosition({0, 2, 0});
    // Runs again after the flight template and the hat are in place, since slowBulletMod is what
    // the rig makes of slowBulletModPref here.
    rig_->Initialize();
    ASSERT_TRUE(rig_->slowBulletMod);
    // Taken from slowBulletMod and not from the template: this is the flight the rig starts, so
    // its startedAt and kills are the ones that count.
    auto* flight = rig_->slowBulletMod->GetComponent<FixtureFlight>();

    const float pressed = engine::Time::time();
    rig_->gunGoToShot();
    EXPECT_TRUE(rig_->_slowBulletShooting);
    // 0.45 s and then 0.55 s in total lie on either side of the half-second delay.
    h_.StepSeconds(0.45f);
    EXPECT_LT(flight->startedAt, 0) << "not yet";
    h_.StepSeconds(0.1f);
    ASSERT_GE(flight->startedAt, 0);
    EXPECT_NEAR(flight->startedAt - pressed, 0.5f, 0.02f);
    EXPECT_FALSE(eye_->activeSelf()) << "the camera hands the view to the bullet";
    EXPECT_NEAR(rig_->slowBulletMod->transform()->position().y, 2.5f, 1e-4f) << "half a unit above the hat";
    EXPECT_NEAR(rig_->slowBulletMod->transform()->position().z, 1.2f, 1e-4f) << "1.2 ahead of the pivot";

    // Set before the callback, because the kill count is read when the flight completes; two kills
    // then give the double-kill label.
    flight->kills = 2;
    flight->onComplete();
    EXPECT_TRUE(eye_->activeSelf());
    EXPECT_FALSE(gc_->SlowBulletBonusLevelStart);
    EXPECT_EQ(Labels(), std::vector<std::string>{"doubleKill"});
    rig_->ShowSlowBulletEnd();
    EXPECT_FALSE(rig_->_slowBulletShooting);
}

TEST_F(SlowBulletLaunchTest, ASecondCameraMoveStartsWhereTheFirstStopped) {
    Build(Types::Cannon);
    // The cover point keeps its place at the pivot's origin and the shooting point lies 2 units
    // ahead, so local z alone tells how far a move has come.
    rig_->startPoint = h_.Create("cover", pivot_);
    rig_->endPoint = h_.Create("shoot", pivot_);
    rig_->endPoint->transform()->setLocalPosition({0, 0, 2});
    rig_->CameraMoveToShootPos();
    // Half of the 0.3 s move, so z is about 1 of 2 when the move back cuts it short.
    h_.StepSeconds(0.15f);
    const float stopped = eye_->transform()->localPosition().z;
    EXPECT_NEAR(stopped, 1, 0.05f) << "linear, 0.3 s";
    rig_->CameraMoveToCover();
    // Half of the way back from z = 1 gives 0.5. A move that began at the shooting point would be
    // at 1 here, and one left running from before would pull the camera forward.
    h_.StepSeconds(0.15f);
    EXPECT_NEAR(eye_->transform()->localPosition().z, stopped / 2, 0.05f) << "from where the first was killed";
    // 0.35 s in total since the second move began, enough for its 0.3 s to finish at the cover
    // point.
    h_.StepSeconds(0.2f);
    EXPECT_NEAR(eye_->transform()->localPosition().z, 0, 1e-4f);
}

TEST_F(SlowBulletLaunchTest, AnAimOffsetTurnsTheTargetAfterAShortDelay) {
    Build();
    rig_->AddToLerpOperator({0, 8, 0});
    // Still inside the 0.12 s delay, so the target must not have turned at all.
    h_.StepSeconds(0.1f);
    EXPECT_NEAR(Folded(rig_->lerpOperator.eulerAngles().y), 0, 1e-3f) << "waits 0.12 s";
    // 0.45 s after the call the whole 8 degrees must have arrived, not just a part of them.
    h_.StepSeconds(0.35f);
    EXPECT_NEAR(Folded(rig_->lerpOperator.eulerAngles().y), 8, 1e-3f);
}

}  // namespace
