// The developer console's level commands, with the developer menu on for the test only.
#include <gtest/gtest.h>

#include "game/foundation/BiomSetting.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/HpLevelSystemSetting.h"
#include "game/foundation/setting/StaticSetting.h"
#include "tests/game/campaign/GameControllerFixture.h"

// Runs the developer console's commands on a level started from a chosen save, then compares the
// controller and the written save file with numbers worked out from the settings. The controller
// comes first in each test and Console() after it. The developer switch is static and outlives a
// test, so TearDown() clears it again before the world is taken down.
class LevelConsole : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        StaticSetting::DevMenuEnable = true;
    }
    void TearDown() override {
        StaticSetting::DevMenuEnable = false;
        LevelTest::TearDown();
    }
    DevelopConsole* Console() {
        DevelopConsole* console = engine::GameObject::Create("DevConsole")->AddComponent<DevelopConsole>();
        // One frame lets the console's own set-up run before a command is called.
        Step(1);
        return console;
    }
};

TEST_F(LevelConsole, EnemyHitPointsAndHeroDamageAsIfTheEarlierLevelsHadBeenPlayed) {
    Person(Role::target);
    Controller(Types::Sniper, 4);
    DevelopConsole* console = Console();
    console->AdjustEnemyHP();
    // Read from the file and not from the controller, so the command must also have saved its
    // result.
    const Save saved = SaveFile::Load();
    ASSERT_TRUE(saved.LevelHpSystem && saved.LevelHpSystem->AllTypes);
    const auto& settings = HpLevelSystemSetting::Instance->AllSettingSystem;
    ASSERT_EQ(saved.LevelHpSystem->AllTypes->size(), settings.size());
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const EnemyDataLevelHpSystem& kind = (*saved.LevelHpSystem->AllTypes)[i];
        // Level 4 means three earlier wins: with a starting value of 1 and a growth of 0.5, the
        // result would be 1 + 3 * 0.5 = 2.5. The growth comes from the saved kind, since it may
        // differ from the setting's.
        EXPECT_FLOAT_EQ(kind.CurrLevel, settings[i].GlobalCoeficent + 3 * kind.GlobalCoeficent)
            << "three wins' growth (the pit boss grows by the remote rate)";
    }

    int upgrades = 0;
    // Counts the levels before the fourth that call for an upgrade. Two of them would give 80 + 15
    // * 2 = 110 damage and damage level 3.
    for (int level = 1; level < 4; ++level) upgrades += BiomSetting::Instanse->NeedToShotUpgradeWindows(level);
    console->AdjustHeroDamage();
    EXPECT_EQ(gc_->damageHero, 80 + 15 * upgrades);
    EXPECT_EQ(gc_->HeroDamageLevel(), 1 + upgrades);

    StaticSetting::DevMenuEnable = false;
    // With the switch off, the 999 must be ignored and the damage stay as computed.
    gc_->SetDebugHeroDamage(999, 9);
    EXPECT_EQ(gc_->damageHero, 80 + 15 * upgrades) << "only with the developer switch";
}

TEST_F(LevelConsole, MoneyCardsCurveLevelsAndTheRemoteValues) {
    Person(Role::target);
    Controller();
    DevelopConsole* console = Console();
    console->giveMeMoney();
    EXPECT_EQ(gc_->MoneyGold(), 10);
    EXPECT_EQ(gc_->Money(), 10000);
    EXPECT_EQ(gc_->GetSave().Cards->Summ(), 300);
    EXPECT_EQ(SaveFile::Load().money, 10000);

    gc_->GetSave().CurveBulletDataChalange->clear();
    // The new missions are numbered from this value, 7, 8 and 9, and the saved level then reads 4.
    gc_->GetSave().CurrentSlowBulletLevel = 7;
    console->LoadLvlSlowBuller();
    const Save afterCurve = SaveFile::Load();
    const auto& missions = *afterCurve.CurveBulletDataChalange;
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[0].LevelChalange, 7);
    EXPECT_EQ(missions[2].LevelChalange, 9);
    EXPECT_EQ(afterCurve.CurrentSlowBulletLevel, 4);

    console->ShowABConfig();
    EXPECT_TRUE(console->abConfigShown);
    // rfind() with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(console->abConfigText.rfind("LoadingResult: \n", 0), 0u) << console->abConfigText;
    EXPECT_NE(console->abConfigText.find("death_match_on = False (default:False)\n"), std::string::npos);
    EXPECT_NE(console->abConfigText.find("pit_boss_growth_rate = 0.56 (default:0.56)\n"), std::string::npos);
    console->CloseABConfigWindow();
    EXPECT_FALSE(console->abConfigShown);
}

TEST_F(LevelConsole, TheNextLevelAndTheWinGoThroughTheController) {
    Person(Role::target);
    Controller(Types::Sniper, 5);
    DevelopConsole* console = Console();
    console->winDev();
    EXPECT_TRUE(gc_->LevelWIN());
    EXPECT_FLOAT_EQ(gc_->waitToWin, 0.3f);
    console->nextLevel();
    // The level runs from 5 to 6 by the win and to 7 by the command.
    EXPECT_EQ(SaveFile::Load().currLevel, 7) << "the win's 6, then one more";
}
