// The face atlas window and its blink, and the plain look-around camera's drag.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/campaign/CameraController.h"
#include "game/campaign/HeroFaceController.h"
#include "tests/game/campaign/HeroRigFixture.h"

using engine::Vector2;
using Finger = engine::Input::FingerEvent;

namespace {

// The controller sits on the same object as the renderer, and the tests read its work from that
// renderer's material: the texture offset picks the cell and the scale its size. The hero of the
// rig supplies the dead state, the game controller the equipped face.
class HeroFaceTest : public herorig::HeroRigTest {
protected:
    engine::Material* material_ = nullptr;
    HeroFaceController* face_ = nullptr;

    void SetUp() override {
        Build(GameController::GameTypes::Sniper);
        engine::GameObject* mesh = h_.Create("face", hero_->gameObject());
        auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
        renderer->setSharedMaterial(engine::Material::Create("Unlit/Texture"));
        material_ = renderer->material();
        // Set before the first frame, so the controller starts with face 1 on show.
        gc_->currFace = 1;
        face_ = mesh->AddComponent<HeroFaceController>();
        h_.StepFrames(1);
    }
    [[nodiscard]] Vector2 Offset() const { return material_->mainTextureOffset(); }
};

TEST_F(HeroFaceTest, TheEquippedFaceShowsItsCellAndBlinksOneRowDown) {
    EXPECT_EQ(Offset(), Vector2(0.75f, 0.75f));
    EXPECT_EQ(material_->mainTextureScale(), Vector2(0.25f, 0.25f));
    bool closed = false;
    // The moment of the blink is not fixed, so the window is checked on every frame for up to 6 s,
    // a second more than the longest wait. The eyes stay shut for about 9 frames, and the loop
    // ends on the first of them.
    for (int frame = 0; frame < 6 * 60 && !closed; ++frame) {
        h_.StepFrames(1);
        closed = Offset() == Vector2(0.75f, 0.5f);
    }
    EXPECT_TRUE(closed) << "a blink within 5 s";
    h_.StepSeconds(0.2f);
    EXPECT_EQ(Offset(), Vector2(0.75f, 0.75f)) << "open again after 0.15 s";

    gc_->currFace = 7;
    h_.StepFrames(1);
    EXPECT_EQ(Offset(), Vector2(0, 0.25f)) << "a new face shows on the next frame";
    gc_->currFace = -1;
    h_.StepFrames(1);
    EXPECT_EQ(material_->mainTextureScale(), Vector2(0, 0)) << "no face: an empty window";
}

TEST_F(HeroFaceTest, ADeadHeroKeepsHisEyesClosedUntilRevived) {
    hero_->HeroDead() = true;
    h_.StepFrames(1);
    EXPECT_EQ(Offset(), Vector2(0.75f, 0.5f));
    // Longer than the longest wait between blinks, so a blink cycle still running would have had
    // its turn.
    h_.StepSeconds(6);
    EXPECT_EQ(Offset(), Vector2(0.75f, 0.5f)) << "no blinking while dead";
    hero_->HeroDead() = false;
    h_.StepFrames(1);
    EXPECT_EQ(Offset(), Vector2(0.75f, 0.75f));
}

class LookCameraTest : public ::testing::Test {
protected:
    harness::Harness h_;
    CameraController* look_ = nullptr;

    void SetUp() override {
        engine::GameObject* eye = h_.Create("LookCamera");
        look_ = eye->AddComponent<CameraController>();
        look_->mainCamera = eye->AddComponent<engine::Camera>();
        h_.StepFrames(1);
    }
    // Positions are shares of the screen, which keeps the expected angles the same at any
    // resolution.
    void Finger(int id, Finger event, float x, float y) {
        h_.Touch(id, event, {x * engine::Screen::width(), y * engine::Screen::height()});
    }
    // Euler angles may come back as 0 to 360, so a turn to the left is brought below zero: 328
    // becomes -32.
    [[nodiscard]] float Yaw() const {
        const float y = look_->transform()->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(LookCameraTest, ADragTurnsWithinTheLimitsAndASecondFingerEndsItWithoutAJump) {
    Finger(0, Finger::Down, 0.2f, 0.5f);
    h_.StepFrames(1);
    Finger(0, Finger::Move, 0.8f, 0.5f);
    h_.StepSeconds(6);  // the look smooths at its own slow rate
    EXPECT_NEAR(Yaw(), 3, 0.05f) << "60 % of the screen at 5 degrees a width";

    // At 200 degrees a width, even the 0.2 between the starting point and the left edge asks for
    // 40 degrees, past the limit of 32.
    look_->cameraSpeed = 200;
    Finger(0, Finger::Move, 0, 0.5f);
    h_.StepSeconds(10);
    EXPECT_NEAR(Yaw(), -32, 0.05f) << "the yaw limit";
    // The finger lifts at another place than its last move, and that must not turn the camera.
    Finger(0, Finger::Up, 0.2f, 0.5f);
    h_.StepSeconds(1);
    EXPECT_NEAR(Yaw(), -32, 0.05f) << "the last target stays";

    // A second finger becomes touch 0 once the first lifts: the drag ends, the target stays.
    Finger(0, Finger::Down, 0.5f, 0.5f);
    Finger(1, Finger::Down, 0.9f, 0.5f);
    h_.StepFrames(1);
    Finger(0, Finger::Up, 0.5f, 0.5f);
    h_.StepFrames(1);
    Finger(1, Finger::Move, 0.1f, 0.5f);
    h_.StepSeconds(1);
    // The remaining finger has taken over place 0 without a new press, so its move must not count
    // as a drag.
    EXPECT_FALSE(look_->touch);
    EXPECT_NEAR(Yaw(), -32, 0.05f);
}

}  // namespace
