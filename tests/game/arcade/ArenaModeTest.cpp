// The arena's scene controller through real loads of the arena scenes: contract order and
// counters, the booked mission, interstitial pacing, the return's level folding, the
// unfinished-level report, path cutting and a damaged save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/io/StorageFault.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Shooter/LevelList.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "tests/game/arcade/ArenaFixture.h"

ENGINE_REGISTER_CLASS(StandingEnemy)

using engine::io::Prefs;

namespace {
Save AtLevel(int currLevel) {
    Save s;
    s.currLevel = currLevel;
    return s;
}
}  // namespace

// Contracts run 0, 1, 2, 1, 2, ...: each end adds its room count to the rooms counter and one to
// the contracts counter, books the next mission at currLevel + 5 and opens the win layer.
TEST_F(ArenaTest, ContractEndsAdvanceTheOrderAndBookTheNextMission) {
    struct Case {
        int contract, rooms, next, loopAdded;
    };
    for (const Case c : {Case{0, 2, 1, 0}, Case{1, 3, 2, 0}, Case{2, 3, 1, 1}}) {
        SCOPED_TRACE(c.contract);
        Save save = AtLevel(5);  // no interstitial between the rooms
        save.currentContractGlobal = c.contract == 0 ? 0 : 4;
        save.currentLevelGlobal = 10;
        save.currentContractLoop = 3;
        save.ShooterDataChalange->emplace_back(save.currentContractGlobal, 15,
                                               ChalengeDataDescription::TypeChalange::Shooter, "empty");
        Enter(c.contract, save);
        for (int room = 0; room < c.rooms; ++room) {
            ExitRoom();
            if (room + 1 < c.rooms) {  // parked below the world between rooms, he arrives standing and walks on
                harness_->Touch(0, engine::Input::FingerEvent::Down, {270, 250});
                Step(1);
                harness_->Touch(0, engine::Input::FingerEvent::Move, {270, 300});
                StepSeconds(1);
                harness_->Touch(0, engine::Input::FingerEvent::Up, {270, 300});
                Step(1);
                EXPECT_NEAR(Hero()->transform()->position().y, 0, 0.2f) << "room " << room + 1;
            }
        }
        const Save after = SaveFile::Load();
        EXPECT_EQ(after.currentContract, c.next);
        EXPECT_EQ(after.currentContractGlobal, save.currentContractGlobal + 1);
        EXPECT_EQ(after.currentLevelGlobal, 10 + c.rooms);
        EXPECT_EQ(after.currentContractLoop, 3 + c.loopAdded);
        ASSERT_EQ(after.ShooterDataChalange->size(), 1u);
        const ChalengeDataDescription& booked = after.ShooterDataChalange->front();
        EXPECT_EQ(booked.LevelChalange, save.currentContractGlobal + 1);
        EXPECT_EQ(booked.OpenLevel, 10);
        EXPECT_EQ(booked.TypeChalage, ChalengeDataDescription::TypeChalange::Shooter);
        EXPECT_EQ(booked.NameScreen, engine::io::NullableString("empty"));
        EXPECT_TRUE(ShooterUI::Instance->winLayer->activeSelf());
        EXPECT_EQ(Manager()->CurrentLevel(), 0);
    }
}

TEST_F(ArenaTest, TheMissionLabelCountsFinishedContracts) {
    Save save;
    save.currentContractGlobal = 1;
    Enter(1, save);
    EXPECT_EQ(ShooterUI::Instance->missionText->text, "MISSION 2");
}

TEST_F(ArenaTest, TheFirstContractNeverTriesAnInterstitialBetweenRooms) {
    Enter(0, AtLevel(30), 8);  // the ads have loaded by now
    ExitRoom();
    EXPECT_TRUE(Events("video_ads_available").empty());
    EXPECT_EQ(Events("shooter_start").size(), 2u);
}

// The readiness test comes before the level test: a low level still asks (and reports), never shows.
TEST_F(ArenaTest, ALowLevelReportsTheReadyAdButShowsNone) {
    Save save = AtLevel(5);
    save.currentContractGlobal = 1;
    Enter(1, save, 8);
    ExitRoom();
    ASSERT_EQ(Events("video_ads_available").size(), 1u);
    EXPECT_EQ(Param(Events("video_ads_available")[0], "placement"), "skarrow");
    EXPECT_EQ(Param(Events("video_ads_available")[0], "result"), "success");
    EXPECT_TRUE(Events("video_ads_started").empty());
    EXPECT_EQ(Events("shooter_start").size(), 2u);
}

TEST_F(ArenaTest, ABetweenRoomsInterstitialWaitsForItsCloseAndSendsOneWatch) {
    Save save = AtLevel(30);
    save.currentContractGlobal = 1;
    Enter(1, save, 8);
    ExitRoom(1);
    ASSERT_EQ(Events("video_ads_started").size(), 1u);
    EXPECT_TRUE(Manager()->isInterShowing);
    EXPECT_EQ(Events("shooter_start").size(), 1u);  // the room waits for the ad
    StepSeconds(8);
    EXPECT_FALSE(Manager()->isInterShowing);
    const auto watch = Events("video_ads_watch");
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_EQ(Param(watch[0], "placement"), "win_next_level");
    EXPECT_EQ(Param(watch[0], "result"), "canceled");
    EXPECT_EQ(Param(watch[0], "level_type"), "shooter");
    EXPECT_EQ(Events("shooter_start").size(), 2u);
}

TEST_F(ArenaTest, AnAdThatFailsToDisplayReportsFourKeysAndReleasesTheWait) {
    settings_.ads.displayFails = true;
    Reinstall();
    Save save = AtLevel(30);
    save.currentContractGlobal = 1;
    Enter(1, save, 8);
    ExitRoom(3);
    const auto watch = Events("video_ads_watch");
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_EQ(Param(watch[0], "result"), "failedtodisplay");  // the builder lower-cases
    EXPECT_EQ(Param(watch[0], "placement"), "win_next_level");
    // The builder adds its own keys after the event's four.
    const std::vector<std::string> names = Names(watch[0]);
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"ad_type", "placement", "result", "connection"}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "level_name"), 0);
    EXPECT_FALSE(Manager()->isInterShowing);
    EXPECT_EQ(Events("shooter_start").size(), 2u);
}

// Above 75 the level folds back by 45; below 1 counts as 1 (a level 0 save would strand the player).
TEST(ArenaReturn, TheCampaignLevelFoldsIntoTheLevelScenes) {
    struct Case {
        int level, index;
    };
    for (const Case c :
         {Case{1, 1}, Case{11, 11}, Case{75, 75}, Case{76, 31}, Case{120, 75}, Case{121, 31}, Case{0, 1}, Case{-7, 1}})
        EXPECT_EQ(LevelManager::CampaignBuildIndex(c.level), c.index) << c.level;
}

TEST(ArenaPaths, RoomEntriesCutToTheirResourcePathAndName) {
    struct Case {
        const char* entry;
        const char* resource;
        const char* name;
    };
    for (const Case c :
         {Case{"Assets/Arcade/Shooter/Prefabs/Resources/Levels/Desert_1.prefab", "Levels/Desert_1", "Desert_1"},
          Case{"Assets/Arcade/Shooter/Prefabs/Resources/Levels/Snow_3.anim", "Levels/Snow_3", "Snow_3"},
          Case{"Levels/Green_2", "Levels/Green_2", "Levels/Green_2"}}) {
        EXPECT_EQ(LevelManager::CutPath(c.entry), c.resource) << c.entry;
        EXPECT_EQ(LevelManager::CutPathForAnalytics(c.entry), c.name) << c.entry;
    }
}

// A defeat in room k of 3 reports (100 / 3) × k, half to even; the stored report never says 0.
TEST_F(ArenaTest, TheRestartReportsTheRoomsProgress) {
    for (const auto& [room, progress] : {std::pair{0, "0"}, std::pair{1, "33"}, std::pair{2, "67"}}) {
        SCOPED_TRACE(room);
        analytics_->Clear();
        Enter(1);
        for (int i = 0; i < room; ++i) ExitRoom();
        Manager()->RestartConrtNoCorut();
        const auto finish = Events("shooter_finish");
        ASSERT_FALSE(finish.empty());
        EXPECT_EQ(Param(finish.back(), "result"), "lose_kill");
        EXPECT_EQ(Param(finish.back(), "progress"), progress);
    }
}

TEST_F(ArenaTest, APauseStoresTheRoomsProgressAndHealthForTheCloseReport) {
    Enter(1);
    Manager()->OnApplicationPause(true);
    EXPECT_EQ(Prefs::GetString("progress"), "1");  // room 0 of 3
    EXPECT_EQ(Prefs::GetString("hp_for_close"), "100");
    EXPECT_EQ(Prefs::GetString("levelStart"), "skarrow");
    ExitRoom();
    Hero()->SetDamage(25, Hero()->transform()->position());
    Manager()->OnApplicationPause(false);
    EXPECT_EQ(Prefs::GetString("progress"), "33");
    EXPECT_EQ(Prefs::GetString("hp_for_close"), "75");
}

// "continue" counts the revives of this visit; a restart reloads the scene, which clears it.
TEST_F(ArenaTest, ContinueCountsTheVisitsRevivesUntilARestart) {
    Enter(0);
    Manager()->saveMainGame.countLevelForAds += 1;  // what the lose window's revive does
    Hero()->Revive();
    ExitRoom();
    EXPECT_EQ(Param(Events("shooter_finish").back(), "continue"), "1");
    Manager()->RestartConrtNoCorut();
    StepSeconds(3);
    ExitRoom();
    EXPECT_EQ(Param(Events("shooter_finish").back(), "continue"), "0");
}

TEST_F(ArenaTest, TheRoomLoadStoresTheCloseReportInInsertionOrder) {
    Enter(0);
    EXPECT_EQ(Prefs::GetString("levelStart"), "skarrow");
    EXPECT_EQ(Prefs::GetString("skarrow_json"),
              R"({"level_number":1,"level_name":"Desert_1","result":"game_closed","time":"0","level_count":1,)"
              R"("level_loop":1,"progress":"0","continue":0,"hero_health":100,"level_type":"shooter"})");
    EXPECT_EQ(SaveFile::Load().CountSkarrowLevelPlay, 1);
}

// A damaged save is moved aside: the arena plays on a fresh record and writes it.
TEST_F(ArenaTest, ADamagedSavePlaysOnAFreshRecord) {
    WriteData("sniper_relase", "not a save at all");
    ASSERT_TRUE(harness_->LoadScene(91));
    StepSeconds(2);
    EXPECT_EQ(Events("shooter_start").size(), 1u);
    EXPECT_EQ(Manager()->saveMainGame.currLevel, 1);
    EXPECT_TRUE(std::filesystem::exists(temp_.path() / SaveFile::DamagedFileName()));
    EXPECT_EQ(SaveFile::Load().CountSkarrowLevelPlay, 1);
}

// An unreadable save stays as it is: the arena plays on a fresh record and never writes over it.
TEST_F(ArenaTest, AnUnreadableSaveIsKeptAndTheArenaPlaysWithoutWritingIt) {
    Save progress;
    progress.currLevel = 40;
    progress.money = 1234;
    ASSERT_TRUE(SaveFile::Write(progress));
    const std::string bytes = ReadData("sniper_relase");
    engine::io::SetStorageFaultHook([](engine::io::StorageStep step, std::string_view name) {
        return step == engine::io::StorageStep::Read && name == "sniper_relase";
    });
    ASSERT_TRUE(harness_->LoadScene(91));
    engine::io::SetStorageFaultHook({});
    StepSeconds(2);
    EXPECT_EQ(Events("shooter_start").size(), 1u);
    EXPECT_EQ(Manager()->saveMainGame.currLevel, 1);
    ExitRoom();  // the room load writes the record: refused
    EXPECT_EQ(ReadData("sniper_relase"), bytes);
    EXPECT_EQ(SaveFile::Load().money, 1234);
}
