// The arcade developer console: its presets through the inventory, and the log echo.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/ui/DevConsoleArcade.h"
#include "tests/platform/PlatformFixture.h"

namespace {
// Runs the developer console against a live hub in a minimal arcade scene. Each test seeds the
// save files, loads the scene, calls the console or the log, and then reads the hub's inventory,
// the saved file or the captured log lines.
constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "DevelopConsoleArcade", "components": [ { "type": "DevConsoleArcade" } ] } ] })";

class ArcadeDevConsole : public PlatformTest {
protected:
    // The saves are written before the load because the hub reads them as the scene starts. With
    // newArcade no arcade file is written, so the hub begins a new record and runs its first
    // visit. An ASSERT that fails here leaves only this helper, not the calling test.
    void Enter(int money, bool newArcade) {
        Install();
        Save save;
        save.money = money;
        ASSERT_TRUE(SaveFile::Write(save));
        if (!newArcade) {
            SaveArcade arcade;
            arcade.FirstLoad = false;
            ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        }
        ASSERT_TRUE(harness_->LoadSceneText(kScene, "level_arcade_1"));
        Step(1);
    }
    static DevConsoleArcade& Console() { return *engine::Object::FindObjectOfType<DevConsoleArcade>(); }
    static int Held(ResursTypeEnum t) { return ArcadeGameController::Instance->GetResurse(t); }
};
}  // namespace

TEST_F(ArcadeDevConsole, PresetLeavesItsFixedInventory) {
    Enter(250, false);
    // Gives the preset something to clear: the 7 wood must be gone afterwards, and the 250 money
    // must become 15 instead of being added to.
    ArcadeGameController::Instance->SetResurse(ResursTypeEnum::wood, 7, false);
    Console().DevPreset();
    EXPECT_EQ(Held(ResursTypeEnum::mainMoney), 15);
    EXPECT_EQ(Held(ResursTypeEnum::arcadeMoney), 8);
    EXPECT_EQ(Held(ResursTypeEnum::MoneyCoin), 3);
    EXPECT_EQ(Held(ResursTypeEnum::wood) + Held(ResursTypeEnum::rock) + Held(ResursTypeEnum::woodBoard), 0);
}

TEST_F(ArcadeDevConsole, GetResurseOnANewArcadeSavesAtOnce) {
    Enter(0, true);
    Console().GetResurse();
    // Reads the file with no save, pause or quit in between, so the 100 wood can only be there if
    // the console call wrote it.
    const auto saved = ArcadeSaveBridge::TryLoad();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Wood, 100);
}

TEST_F(ArcadeDevConsole, EchoWritesOneLinePerMessage) {
    Enter(0, false);
    engine::LogCapture log;
    // The echo is a Log line made of the message and its type name, and the original Warning stays
    // in the log beside it.
    engine::Log::Warning("bridge out");
    EXPECT_EQ(log.Count(engine::LogType::Log, "bridge out Warning"), 1) << "one echo, never echoed again";
    EXPECT_EQ(log.Count(engine::LogType::Warning, "bridge out"), 1);
}
