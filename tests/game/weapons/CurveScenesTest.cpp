// The twelve curve-bullet scenes through real loads, with the services the program installs: each
// lobby runs without an error, the camera made its flight rig, which found the canvas's hint; in
// the first, a shot launches, reaches the steering phase and ends with the time scale put back.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "game/UI/ArrowsUI.h"
#include "game/UI/MainUI.h"
#include "game/UI/SlowBulletExitBtn.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/LimitBulletSphere.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"
#include "tests/platform/PlatformFixture.h"

namespace {

// Prepares what a scene expects to find at load: the installed services, the physics settings from
// the content and a level list with the twelve scene names.
class CurveScenes : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Install();
        ASSERT_TRUE(engine::PhysicsSettings::ApplyFromContent());
        auto* curve = harness_->Create("SlowBulletLevelSetting")->AddComponent<SlowBulletLevelSetting>();
        for (int i = 1; i <= 12; ++i) curve->AllLevel.push_back("level_curve_" + std::to_string(i));
    }
    // Time is global, so a test that stops in the middle of a flight would otherwise hand its slow
    // motion to the next one.
    void TearDown() override {
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(0.02f);
        PlatformTest::TearDown();
    }
    // The extra frame lets the new scene run once before anything looks into it. False means the
    // load was refused, and the callers assert on it.
    bool Load(const std::string& name) {
        if (!engine::SceneManager::LoadScene(name)) return false;
        Step(1);
        return true;
    }
    // Joins the text of the error lines only. The tests compare the result with an empty string,
    // so a failure prints the messages themselves.
    static std::string Errors(const engine::LogCapture& log) {
        std::string errors;
        for (const auto& line : log.lines())
            if (line.type == engine::LogType::Error) errors += "\n  " + line.text;
        return errors;
    }
};

TEST_F(CurveScenes, EveryCurveLevelLoadsWithItsRigSphereHintAndExit) {
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "level_curve_" + std::to_string(n);
        // Opened before the load and anew for each level, so errors raised while loading count too
        // and are charged to the right scene.
        engine::LogCapture log;
        ASSERT_TRUE(Load(name)) << name;
        StepSeconds(2);
        EXPECT_EQ(Errors(log), "") << name;
        ASSERT_TRUE(GameController::gameController) << name;
        EXPECT_EQ(GameController::gameController->gameType, GameController::GameTypes::SlowBullet);
        // Fetched again after every load, since each scene's camera makes its own rig.
        SlowmoBulletFlyController* rig = SlowmoBulletFlyController::Instanse.get();
        ASSERT_NE(rig, nullptr) << name << ": the camera made no flight rig";
        EXPECT_TRUE(rig->_canvasHelper) << name << ": no \"HELPER_curve\" on the canvas";
        EXPECT_NE(engine::Object::FindObjectOfType<LimitBulletSphere>(), nullptr) << name;
        EXPECT_NE(engine::Object::FindObjectOfType<SlowBulletExitBtn>(), nullptr) << name;
        const int bandits = GameController::gameController->CountEnemy();
        EXPECT_GE(bandits, 3) << name;
        EXPECT_LE(bandits, 6) << name;
    }
}

// Goes through the camera's own shot and the real launch clip, where the fixture tests call
// PlayScene and AnimationEnd by hand.
TEST_F(CurveScenes, AShotLaunchesSteersAndEndsWithTheTimePutBack) {
    ASSERT_TRUE(Load("level_curve_1"));
    StepSeconds(1);
    CameraControll* camera = EntitiesLocator::Instance()->cameraControll.get();
    ASSERT_NE(camera, nullptr);
    SlowmoBulletFlyController* rig = SlowmoBulletFlyController::Instanse.get();
    ASSERT_NE(rig, nullptr);
    engine::LogCapture log;
    camera->ShotSlowBullet();
    EXPECT_TRUE(rig->IsStarted());
    EXPECT_EQ(rig->_bulletCount, 3);
    EXPECT_LT(engine::Time::timeScale(), 0.1f);
    // Steps frame by frame because the launch plays in slow motion. The bound of 600 frames turns
    // a clip whose end event never comes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && !rig->IsEndAnim(); ++i) Step(1);
    ASSERT_TRUE(rig->IsEndAnim()) << "the clip's end event came";
    EXPECT_TRUE(rig->CameraBullet()->gameObject()->CompareTag("MainCamera"));
    EXPECT_TRUE(rig->_canvasHelper->activeSelf()) << "the hint, once";
    MainUI* ui = EntitiesLocator::Instance()->mainUI.get();
    // Any missing link gives null, which the next assertion reports without a crash.
    ArrowsUI* arrows = ui != nullptr && ui->arrows ? ui->arrows->GetComponent<ArrowsUI>() : nullptr;
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->mainCamera.get(), rig->CameraBullet()) << "the arrows project from the chase camera";
    // An empty callback must stop the test here, before the next line calls it.
    ASSERT_TRUE(arrows->flightStarted);
    EXPECT_TRUE(arrows->flightStarted());
    rig->StopBullet(false);
    // Outlasts the 0.2 s pause after a miss, at whose end the time scale returns to 1 and the rig
    // goes inactive.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(rig->gameObject()->activeSelf());
    EXPECT_EQ(Errors(log), "");
}

}  // namespace
