// The scope zoom: its duration from the zoom value, the ready state at its end, the zoom-out that
// beats a zoom-in still running, the gun levels' instant aim, and the canvas it switches.
#include <gtest/gtest.h>

#include "tests/game/campaign/HeroRigFixture.h"

using Types = GameController::GameTypes;

namespace {

// Drives the rig with gunGoToShot and gunGoToPlace, steps the clock and reads OperState,
// ReadyToAttack and the field of view along the way. Build comes first in each test, because the
// rig, zoom and scope are used right after it. Where a duration matters, the steps stop just
// before and just after the expected end, so a zoom that is too short or too long fails.
class ScopeZoomTest : public herorig::HeroRigTest {};

TEST_F(ScopeZoomTest, ZoomValueThirtyZoomsInThreeTenthsOfASecondToTheScaledFov) {
    Build();
    EXPECT_FLOAT_EQ(rig_->FovIn, 20) << "25 scaled by 0.8 once";
    EXPECT_FLOAT_EQ(zoom_->_fovOut, 60);
    rig_->gunGoToShot();
    EXPECT_TRUE(scope_->activeSelf());
    // 0.27 s is just under the 0.3 s zoom and the next step brings the total to 0.32 s, so the end
    // must fall between the two.
    h_.StepSeconds(0.27f);
    EXPECT_EQ(rig_->OperState(), StateOperType::runningToAim);
    EXPECT_FALSE(rig_->ReadyToAttack());
    h_.StepSeconds(0.05f);
    EXPECT_EQ(rig_->OperState(), StateOperType::aiming);
    EXPECT_TRUE(rig_->ReadyToAttack());
    EXPECT_FALSE(rig_->goToPlayStarted);
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 20);

    rig_->gunGoToPlace();
    h_.StepSeconds(0.32f);
    EXPECT_EQ(rig_->OperState(), StateOperType::idle);
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 60);
    EXPECT_FALSE(scope_->activeSelf());
    EXPECT_TRUE(rig_->FovOut());
    EXPECT_TRUE(engine::GameObject::Find("HELPER")) << "the touch hint is back in cover";
}

TEST_F(ScopeZoomTest, LoweringMidZoomEndsInIdleNeverInAiming) {
    Build();
    rig_->gunGoToShot();
    h_.StepSeconds(0.15f);
    hero_->goToCover();
    // Checked on every frame: a zoom-in that survived the drop could show aiming for a single
    // frame, which a check at the end alone would miss.
    for (int frame = 0; frame < 30; ++frame) {
        h_.StepFrames(1);
        ASSERT_FALSE(rig_->ReadyToAttack()) << frame;
        ASSERT_NE(rig_->OperState(), StateOperType::aiming) << frame;
    }
    EXPECT_EQ(rig_->OperState(), StateOperType::idle);
}

TEST_F(ScopeZoomTest, GunLevelsAreReadyAtOnceAndIdleAFewFramesAfterTheDrop) {
    Build(Types::Gatling);
    rig_->gunGoToShot();
    EXPECT_EQ(rig_->OperState(), StateOperType::aiming) << "no optical zoom";
    EXPECT_TRUE(rig_->ReadyToAttack());
    rig_->gunGoToPlace();
    // 0.12 s and then 0.17 s in total enclose the 0.15 s the drop takes.
    h_.StepSeconds(0.12f);
    EXPECT_EQ(rig_->OperState(), StateOperType::runningToCover);
    h_.StepSeconds(0.05f);
    EXPECT_EQ(rig_->OperState(), StateOperType::idle) << "0.15 s after the drop";
}

TEST_F(ScopeZoomTest, ADeadHeroGoesBackToCoverInsteadOfZooming) {
    Build(Types::Sniper);
    hero_->HeroDead() = true;
    rig_->gunGoToShot();
    // Longer than the 0.3 s zoom, so a zoom-in that had started in spite of the dead hero would
    // have reached aiming by now.
    h_.StepSeconds(0.4f);
    EXPECT_FALSE(rig_->ReadyToAttack());
    EXPECT_NE(rig_->OperState(), StateOperType::aiming);
}

}  // namespace
