// The first-person camera of Bonus levels: drag aim and its limits, the no-internet guard before
// the first aim, the shot cycle's reload and the revive.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Reachability.h"
#include "engine/render/Camera.h"
#include "game/weapons/FPS/CameraControllFps.h"
#include "game/weapons/FPS/HandControllerBonus.h"
#include "tests/harness/Harness.h"

namespace {

using Finger = engine::Input::FingerEvent;

// Brings an angle given as 0 to 360 into -180 to 180: a view turned to 328 reads as -32, so it can
// be compared with a signed limit.
float Folded(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

class FirstPerson : public ::testing::Test {
protected:
    void SetUp() override {
        rig_ = h_.Create("FPS_char")->transform();
        engine::GameObject* eye = h_.Create("Main Camera", rig_->gameObject());
        eye->setTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        hands_ = eye->AddComponent<HandControllerBonus>();
        cam_ = eye->AddComponent<CameraControllFps>();
        h_.Create("HELPER");
        h_.StepFrames(1);
    }

    // A drag of finger 0 from `from` to `to` (screen pixels), held for `hold` seconds.
    void Drag(engine::Vector2 from, engine::Vector2 to, float hold = 2) {
        // The press gets two frames of its own before the move, so the drag is measured from
        // `from`. The finger is still down on return, and a test that drags again must send Up
        // first.
        h_.Touch(0, Finger::Down, from);
        h_.StepFrames(2);
        h_.Touch(0, Finger::Move, to);
        h_.StepSeconds(hold);
    }

    harness::Harness h_;
    engine::Transform* rig_ = nullptr;
    CameraControllFps* cam_ = nullptr;
    HandControllerBonus* hands_ = nullptr;
};

TEST_F(FirstPerson, AScreenWidthOfDragTurnsFiveDegreesAndTheLimitsHold) {
    const float w = static_cast<float>(engine::Screen::width());
    Drag({0, 480}, {w, 480});
    EXPECT_NEAR(Folded(rig_->localEulerAngles().y), 5, 0.05f);
    h_.Touch(0, Finger::Up, {w, 480});
    h_.StepFrames(2);
    // The last drag has to cross the whole range from the limits this one reaches: 64 degrees of
    // yaw, from 32 to -32, and 75 of pitch, from -10 to 65.
    cam_->cameraSpeed = 80;  // past every bound, within one turn
    Drag({0, 0}, {w, 960});
    EXPECT_NEAR(Folded(rig_->localEulerAngles().y), 32, 0.05f);
    EXPECT_NEAR(Folded(rig_->localEulerAngles().x), -10, 0.05f);
    h_.Touch(0, Finger::Up, {w, 960});
    h_.StepFrames(2);
    Drag({w, 960}, {0, 0});
    EXPECT_NEAR(Folded(rig_->localEulerAngles().y), -32, 0.05f);
    EXPECT_NEAR(Folded(rig_->localEulerAngles().x), 65, 0.05f);
}

TEST_F(FirstPerson, WithoutInternetBeforeTheFirstAimTheViewDoesNotTurn) {
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    Drag({0, 480}, {540, 480});
    EXPECT_FALSE(cam_->_isFirstPricel);
    EXPECT_NEAR(Folded(rig_->localEulerAngles().y), 0, 1e-3f);
    // Reachability is global, so the network is put back for the tests that follow. The checks
    // above are EXPECTs, which let a failing run still get here.
    engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(FirstPerson, AReviveClearsTheEndAndTheReloadSoTheHandsMayFireAgain) {
    // Set before the loss, so that the revive has a reload to clear.
    cam_->_isReloadAmo = true;
    cam_->levelLose();
    EXPECT_TRUE(cam_->LevelEnd());
    // After the loss even the forced call is refused.
    EXPECT_FALSE(cam_->chechShot(true));
    cam_->levelResuraction();
    EXPECT_FALSE(cam_->LevelEnd());
    EXPECT_FALSE(cam_->IsReloadAmo());
    // Set by hand, since no touch or aim happens in this test. The unforced call below uses up the
    // one shot, so the order of the three calls matters.
    cam_->_readyToAttack = true;
    EXPECT_TRUE(cam_->chechShot(false));
    EXPECT_FALSE(cam_->chechShot(false)) << "once per touch unless forced";
    EXPECT_TRUE(cam_->chechShot(true));
}
