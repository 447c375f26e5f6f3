// The kill-cam's switch across real level loads: the countdown lives in the save, so each level
// scene's camera reads what the last win left. The camera's own start sets the switch to -1; the
// test sets it to n afterwards and passes n on, as a start with the switch on would.
#include <gtest/gtest.h>

#include <vector>

#include "game/UI/AndroidBackButton.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"
#include "game/weapons/SlowmoBulletEffect/SlowmoBulletController.h"
#include "tests/platform/PlatformFixture.h"

namespace {

class KillCamLevels : public PlatformTest {
protected:
    /// Plays `levels` won levels of `buildIndex` with the switch at `n`; one entry per level:
    /// whether its camera would play the kill-cam.
    std::vector<bool> Allowed(int n, int levels, int buildIndex = 1) {
        Install();
        auto* curve = harness_->Create("SlowBulletLevelSetting")->AddComponent<SlowBulletLevelSetting>();
        for (int i = 1; i <= 12; ++i) curve->AllLevel.push_back("level_curve_" + std::to_string(i));
        harness_->Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
        std::vector<bool> allowed;
        for (int level = 0; level < levels; ++level) {
            EXPECT_TRUE(harness_->LoadScene(buildIndex));
            Step(2);
            auto* camera = engine::Object::FindObjectOfType<CameraControll>();
            GameController* gc = GameController::gameController.get();
            if (camera == nullptr || gc == nullptr) {
                ADD_FAILURE() << "no sniper camera or level controller in scene " << buildIndex;
                return allowed;
            }
            if (gc->gameType == GameController::GameTypes::Sniper) {
                EXPECT_TRUE(camera->slowmoBullet && camera->slowmoBullet->GetComponent<SlowmoBulletController>())
                    << "every sniper level carries the kill-cam rig";
            }
            EXPECT_EQ(camera->_headShotCinemaFirebase, -1) << "shipped off";
            camera->_headShotCinemaFirebase = n;
            gc->CheckSlowCinemaStart(n);
            allowed.push_back(camera->CanShowSlowMoCinema());
            gc->win();
        }
        return allowed;
    }
};

TEST_F(KillCamLevels, EveryNthWonSniperLevel) {
    EXPECT_EQ(Allowed(3, 7), (std::vector<bool>{false, false, true, false, false, true, false}));
}

TEST_F(KillCamLevels, AtMinusOneNever) { EXPECT_EQ(Allowed(-1, 4), (std::vector<bool>(4, false))); }

TEST_F(KillCamLevels, AtZeroAndAtOneEveryLevel) {
    EXPECT_EQ(Allowed(1, 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Allowed(0, 2, 2), (std::vector<bool>{true, true}));
}

}  // namespace
