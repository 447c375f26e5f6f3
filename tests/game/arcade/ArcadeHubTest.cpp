// The arcade hub through real scene loads: both saves, the inventory and its save cadence, the
// first visit, upgrades, looks shared with the campaign, building records and the way back.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Transform.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageFault.h"
#include "game/campaign/GameController.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/TimerForAds.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/QuestDataSetting.h"
#include "platform/analytics/Analytics.h"
#include "tests/platform/PlatformFixture.h"

namespace {

// Drives the arcade hub through whole scene loads with both save files on disk. A test usually
// seeds the files, loads the scene, calls the hub and reads the files back, because what matters
// is what the next load will see. Main money lives in the campaign save, while wood, upgrades and
// buildings live in the arcade save, so many calls are checked against both. The remaining tests
// cover static rules and the quest entry reader, which need no scene.
constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds", "children": [ { "name": "House", "position": [12.5, 0, -3.25] } ] } ] })";

class ArcadeHubTest : public PlatformTest {
protected:
    // The recorder is set after Install so that it is the analytics service in force when a test
    // runs.
    void SetUp() override {
        PlatformTest::SetUp();
        Install();
        analytics_ = std::make_shared<platform::RecordingAnalytics>(platform::RecordingAnalyticsSettings{false});
        platform::Analytics::SetService(analytics_);
    }
    /// Seeds the saves (the arcade one only when given) and loads the arcade scene.
    void Enter(const Save& save, const std::optional<SaveArcade>& arcade = std::nullopt) {
        ASSERT_TRUE(SaveFile::Write(save));
        // Without an arcade record no file is written, and the hub then starts a new one and runs
        // its first visit.
        if (arcade) {
            ASSERT_TRUE(ArcadeSaveBridge::Write(*arcade));
        }
        Reload();
    }
    // Loads the scene over whatever the files hold now, which makes it the way to test a second
    // visit.
    void Reload() {
        ASSERT_TRUE(harness_->LoadSceneText(kScene, "level_arcade_1"));
        Step(1);
    }
    // Reads Instance on every call, since a reload builds the scene's hub again and a kept
    // reference would point to the old one.
    [[nodiscard]] ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    static SaveArcade Visited() {
        SaveArcade a;
        a.FirstLoad = false;
        return a;
    }
    std::shared_ptr<platform::RecordingAnalytics> analytics_;
};

// Money short of the price is lifted above it: 499 becomes 510 for a price of 500, and 751 becomes
// 1001 for 1000. Money that covers the price is left alone, as with 750 for 500 or 1249 for 1000.
// Zero and negative amounts count as short. The suite name differs from the fixture's because
// gtest does not allow TEST and TEST_F to share one.
TEST(ArcadeHub, FirstVisitMoneyAndPrice) {
    struct Case {
        int money, after, price;
    };
    for (auto [money, after, price] : {Case{0, 510, 500}, Case{499, 510, 500}, Case{-5, 510, 500}, Case{500, 500, 500},
                                       Case{750, 750, 500}, Case{751, 1001, 1000}, Case{1249, 1249, 1000}}) {
        const auto visit = ArcadeGameController::FirstVisit(money);
        EXPECT_EQ(visit.money, after) << money;
        EXPECT_EQ(visit.price, price) << money;
    }
}

TEST_F(ArcadeHubTest, FirstVisitPaysTheWaitingWinsAtOnceAndIsWrittenOnce) {
    Save save;
    save.money = 499;
    SaveArcade arcade;  // a new record: FirstLoad
    arcade.SaveResursToWin = engine::io::List<ResursDataSave>{
        {ResursTypeEnum::arcadeMoney, 9}, {ResursTypeEnum::mainMoney, 150}, {ResursTypeEnum::MoneyCoin, 3}};
    arcade.CountWinLevelmain = 3;
    Enter(save, arcade);
    // The bonus comes first, 499 to 510, and the waiting win of 150 is added on top, which gives
    // 660.
    EXPECT_EQ(Hub().GetResurse(ResursTypeEnum::mainMoney), 510 + 150);
    EXPECT_EQ(Hub().GetResurse(ResursTypeEnum::arcadeMoney), 9);
    EXPECT_EQ(Hub().GetResurse(ResursTypeEnum::MoneyCoin), 3);
    EXPECT_EQ(Hub().FirstBuildPrice(), 500);
    // Nothing has asked for a save yet, so the cleared flag, counter and wins show that the first
    // visit wrote the file itself.
    const std::optional<SaveArcade> file = ArcadeSaveBridge::TryLoad();
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->FirstLoad);
    EXPECT_EQ(file->CountWinLevelmain, 0);
    // Paid wins stay in the list with a value of 0; clearing them in the same write keeps them
    // from being paid twice.
    for (const ResursDataSave& entry : *file->SaveResursToWin) EXPECT_EQ(entry.Val, 0);
    ASSERT_EQ(file->HeroUpgrade->size(), 4u);
    EXPECT_EQ((*file->HeroUpgrade)[0].Type, UpgrateType::Weapon);
    EXPECT_EQ((*file->HeroUpgrade)[3].Type, UpgrateType::Tools);

    // The second scene load reads what the first wrote: no second bonus.
    Hub().SaveMain();
    Reload();
    EXPECT_EQ(Hub().GetResurse(ResursTypeEnum::mainMoney), 660);
    // The price belongs to the first visit only, so a later load reports 0.
    EXPECT_EQ(Hub().FirstBuildPrice(), 0);
}

TEST_F(ArcadeHubTest, ADamagedArcadeFileIsMovedAsideAndStartsAgain) {
    // The text cannot be parsed, which is a different case from a failed read: here the bytes are
    // moved to a ".bad" file and the name is free for a new record.
    WriteData("arcede_relase", "not a save");
    Enter(Save{});
    EXPECT_EQ(ReadData("arcede_relase.bad"), "not a save");
    EXPECT_FALSE(ArcadeSaveBridge::TryLoad()->FirstLoad) << "a new record, its first visit written";
}

// A file the scene could not read stays as it was through every write of the visit: the arcade
// plays on a fresh record rather than losing the progress it could not see.
TEST_F(ArcadeHubTest, AnUnreadableFileIsKeptThroughTheWholeVisit) {
    for (const char* unreadable : {"arcede_relase", "sniper_relase"}) {
        SCOPED_TRACE(unreadable);
        Save save;
        save.money = 900;
        SaveArcade arcade = Visited();
        arcade.Wood = 40;
        ASSERT_TRUE(SaveFile::Write(save));
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        const std::string bytes = ReadData(unreadable);
        // Fails only the reading of the one named file. Writes are not blocked, so unchanged bytes
        // at the end come from the storage's own protection and not from this hook.
        engine::io::SetStorageFaultHook([unreadable](engine::io::StorageStep step, std::string_view name) {
            return step == engine::io::StorageStep::Read && name == unreadable;
        });
        Reload();
        // Removed before any write, so the file could be read again from here on, yet it must stay
        // protected for the rest of the visit.
        engine::io::SetStorageFaultHook({});
        for (int i = 0; i < 11; ++i) Hub().SetResurse(ResursTypeEnum::mainMoney, 1, false);  // a cadence save
        Hub().QuitSequence();
        EXPECT_EQ(ReadData(unreadable), bytes);
        // A failed read says nothing about the content, so the file must not be set aside as
        // damaged.
        EXPECT_FALSE(std::filesystem::exists(temp_.path() / (std::string(unreadable) + ".bad")));
        engine::io::Storage::ClearProtection();  // as the next start of the game does
    }
    // Each pass leaves the other file free to be written, but the hub gained only main money, so
    // the 40 wood survive. In the last pass the campaign file was the protected one, so its 900
    // stays without the 11 gained.
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->Wood, 40);
    EXPECT_EQ(SaveFile::Load().money, 900);
}

TEST_F(ArcadeHubTest, TheFirstWoodSavesAtOnceThenEveryEleventhGain) {
    Enter(Save{}, Visited());
    Hub().SetResurse(ResursTypeEnum::arcadeMoney, 1, false);
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->ArcadeMoney, 0) << "money is not a first pick";
    Hub().SetResurse(ResursTypeEnum::wood, 1, false);
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->Wood, 1);
    EXPECT_TRUE(ArcadeSaveBridge::TryLoad()->NewResursPicked);
    // The immediate save has restarted the count. If the two gains before it still counted, one of
    // these ten would already have saved.
    for (int i = 0; i < 10; ++i) Hub().SetResurse(ResursTypeEnum::wood, 1, false);
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->Wood, 1) << "ten gains wait";
    // The file jumps from 1 to 12: the first piece plus the eleven gained since.
    Hub().SetResurse(ResursTypeEnum::wood, 1, false);
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->Wood, 12) << "the 11th saves";

    // The last argument asks for a save. Without it the file keeps 12 while the hub holds 7; the
    // next call spends 50 of those 7, stops at 0 and writes that.
    Hub().SpendResurse(ResursTypeEnum::wood, 5, false, false);
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->Wood, 12);
    Hub().SpendResurse(ResursTypeEnum::wood, 50, false, true);
    EXPECT_EQ(Hub().GetResurse(ResursTypeEnum::wood), 0) << "never below 0";
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->Wood, 0);
}

TEST_F(ArcadeHubTest, BackpackCountsOnlyCarriedKinds) {
    Enter(Save{}, Visited());
    EXPECT_EQ(Hub().MaxBackPackCapacity(), 200);
    Hub().SetResurse(ResursTypeEnum::mainMoney, 5000, false);
    Hub().SetResurse(ResursTypeEnum::arcadeMoney, 500, false);
    Hub().SetResurse(ResursTypeEnum::MoneyCoin, 500, false);
    EXPECT_FALSE(Hub().BackPackIsFull());
    Hub().SetResurse(ResursTypeEnum::wood, 120, false);
    // 120 + 79 = 199 is one short of 200. The next piece makes the backpack full, so reaching the
    // capacity counts as full. The 6000 in money and coins adds nothing.
    Hub().SetResurse(ResursTypeEnum::rock, 79, false);
    EXPECT_FALSE(Hub().BackPackIsFull());
    Hub().SetResurse(ResursTypeEnum::rock, 1, false);
    EXPECT_TRUE(Hub().BackPackIsFull());
}

TEST_F(ArcadeHubTest, PauseWritesBothFilesSoAKillLosesNoPiece) {
    Save save;
    save.money = 1000;
    Enter(save, Visited());
    // Only the first piece saves at once and the other six wait for the cadence, so without the
    // write on pause the file would still hold 1.
    for (int i = 0; i < 7; ++i) Hub().SetResurse(ResursTypeEnum::wood, 1, false);
    Hub().SpendResurse(ResursTypeEnum::mainMoney, 300, false, false);
    Hub().OnApplicationPause(true);
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->Wood, 7);
    EXPECT_EQ(SaveFile::Load().money, 700);
}

TEST_F(ArcadeHubTest, WeaponUpgradeRaisesOnlyLowerCampaignLevelsAndReloadStaysInRange) {
    Save save;
    save.heroDamageLevel = 7;
    save.aimSpeedLevel = 1;
    save.reloadSpeed = 1;
    Enter(save, Visited());
    // A reference to the live entry: setting its level changes the hub's own record, and that
    // record is what gets saved.
    HeroUpgradeData& weapon = Hub().HeroUpgrade()[0];
    ASSERT_EQ(weapon.Type, UpgrateType::Weapon);
    weapon.Level = 2;
    Hub().HeroUpgradeComplite(weapon);  // to 3
    // Arcade level 3 lifts the aim level and the reload speed from 1 to 2, while the damage level
    // of 7 is already higher and stays.
    Save after = SaveFile::Load();
    EXPECT_EQ(after.heroDamageLevel, 7);
    EXPECT_EQ(after.aimSpeedLevel, 2);
    EXPECT_FLOAT_EQ(after.reloadSpeed, 2);
    Hub().UpgradeMainLevelHero(5);
    EXPECT_FLOAT_EQ(SaveFile::Load().reloadSpeed, 2.6f);
    Hub().UpgradeMainLevelHero(9);
    EXPECT_FLOAT_EQ(SaveFile::Load().reloadSpeed, 2.6f) << "never above the campaign's top";
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->HeroUpgrade->at(0).Level, 3);
}

TEST_F(ArcadeHubTest, LooksBoughtHereAreOwnedInTheCampaign) {
    Save save;
    // Ids start at 1 and the lists at 0, so the entry at index 3 carries id 4.
    for (int id = 1; id <= 12; ++id) {
        save.HeroSkinsData->emplace_back(id);
        save.HeroRifflesData->emplace_back(id);
    }
    for (int id = 1; id <= 8; ++id) save.FaceOpenData->emplace_back(id, false);
    Enter(save, Visited());
    // The hub counts looks from 0 and the campaign stores the worn one from 1, so 3 here is saved
    // as 4.
    Hub().setSkinPers(3);
    EXPECT_EQ(Hub().CurrSkinPers(), 3);
    // Rifle numbers past the first twelve go to a separate list, where 13 lands at index 1. The
    // call with 7 comes second, so that rifle ends up as the worn one, saved as 8.
    Hub().setSkinRiffle(13);
    Hub().setSkinRiffle(7);
    Hub().OpenFace(2);

    const Save campaign = SaveFile::Load();
    EXPECT_TRUE((*campaign.openSkinPers)[3]);
    EXPECT_EQ(campaign.currSkinPers, 4);
    EXPECT_TRUE((*campaign.HeroSkinsData)[3].Open) << "skin id 4";
    EXPECT_FALSE((*campaign.HeroSkinsData)[2].Open);
    EXPECT_TRUE((*campaign.openSkinRiffleThreeSlot)[1]);
    EXPECT_TRUE((*campaign.openSkinRiffle)[7]);
    EXPECT_TRUE((*campaign.HeroRifflesData)[7].Open) << "rifle id 8";
    EXPECT_EQ(campaign.currSkinRiffle, 8);
    EXPECT_TRUE((*campaign.openSkinFace)[2]);
    EXPECT_TRUE((*campaign.FaceOpenData)[2].Open);
    // Faces are stored without the shift by one: face 2 is saved as 2.
    EXPECT_EQ(campaign.currFace, 2);

    // The campaign's next level load keeps them owned and worn.
    ASSERT_TRUE(harness_->LoadScene(1));
    Step(2);
    ASSERT_TRUE(GameController::gameController);
    // The running campaign's copy of the save, checked because starting a level could reset the
    // looks that the file held.
    const Save& live = GameController::gameController->GetSave();
    EXPECT_TRUE((*live.HeroSkinsData)[3].Open);
    EXPECT_TRUE((*live.HeroRifflesData)[7].Open);
    EXPECT_TRUE((*live.FaceOpenData)[2].Open);
    EXPECT_EQ(live.currSkinPers, 4);
    EXPECT_EQ(live.currSkinRiffle, 8);
}

TEST_F(ArcadeHubTest, BuildingRecordsKeepPointTextInAnyLocale) {
    Enter(Save{}, Visited());
    const char* had = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string restore = had ? had : "C";
    // Returns null when the locale is not installed; the test then runs with a point as usual, and
    // the failure text tells which case it was.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    Hub().SaveBuildData("House", BuildSave::BuildTypeEnum::none);
    // Restored before the first ASSERT, since a failing one returns at once and would leave the
    // comma locale to later tests.
    std::setlocale(LC_NUMERIC, restore.c_str());
    const std::optional<SaveArcade> file = ArcadeSaveBridge::TryLoad();
    ASSERT_EQ(file->Builds->size(), 1u);
    EXPECT_EQ(file->Builds->at(0).Position.value_or(""), "(12.50, 0.00, -3.25)") << (comma ? "comma locale" : "C");
    EXPECT_EQ(file->Builds->at(0).Rotation.value_or(""), "(0.00, 0.00, 0.00)");
}

TEST_F(ArcadeHubTest, SavedBuildingsLoadOnlyPlainNamesOfExistingTemplates) {
    SaveArcade arcade = Visited();
    for (const char* name : {"../x", "a\\b", "Missing_building"}) {
        BuildSave b;
        b.Name = name;
        arcade.Builds->push_back(b);
    }
    Enter(Save{}, arcade);
    // The slash and the backslash names are refused by the name check, one warning each. The third
    // name is plain and gets as far as the template lookup, which finds nothing and warns on its
    // own.
    EXPECT_EQ(log_->Count(engine::LogType::Warning, "not a plain name"), 2);
    EXPECT_EQ(log_->Count(engine::LogType::Warning, "no template \"Arcade/Missing_building\""), 1);
    struct Case {
        const char* name;
        bool plain;
    };
    for (auto [name, plain] : {Case{"Build_lumber", true}, Case{"../x", false}, Case{"a/b", false}, Case{"a\\b", false},
                               Case{"..", false}, Case{"", false}})
        EXPECT_EQ(ArcadeGameController::IsPlainTemplateName(name), plain) << name;
}

// Levels past 75 repeat the 45 scenes from 31 to 75: 76 - 45 = 31, 120 - 45 = 75 and 121 - 90 =
// 31. Lower levels map to themselves, and zero or negative ones go to scene 1.
TEST(ArcadeHub, ReturnSceneFoldsIntoTheCampaign) {
    struct Case {
        int level, scene;
    };
    for (auto [level, scene] : {Case{76, 31}, Case{120, 75}, Case{121, 31}, Case{0, 1}, Case{-4, 1}, Case{15, 15}})
        EXPECT_EQ(ArcadeGameController::ContractSceneIndex(level), scene) << level;
}

// The pairs do not follow one spelling rule ("Build_seriff" opens "Place_serif"), so the place
// name cannot be built from the building's name. A building outside the table opens nothing and
// gives an empty name.
TEST(ArcadeHub, UnlockTable) {
    struct Case {
        const char* built;
        const char* place;
    };
    for (auto [built, place] : {Case{"Build_seriff", "Place_serif"}, Case{"Build_Update", "Place_Update"},
                                Case{"Build_blcksmth", "Place_blcksmth"}, Case{"Building_mine", "Place_mine"},
                                Case{"Build_lumber", "Place_lumber"}, Case{"Build_other", ""}})
        EXPECT_EQ(ArcadeGameController::NextPlaceFor(built), place) << built;
}

TEST_F(ArcadeHubTest, NoInterstitialWhileTheTimerWaits) {
    Enter(Save{}, Visited());
    TimerForAds::_ready = false;
    Hub().TryShowAdsInterstitial();
    // The flag is static and outlives the test, so it is set back before any check can fail.
    TimerForAds::_ready = true;
    for (const auto& e : analytics_->Events()) EXPECT_EQ(e.name.find("video_ads"), std::string::npos) << e.name;
}

TEST_F(ArcadeHubTest, ContractWinIsReportedOnce) {
    Save save;
    save.winLevelForQuest = true;
    Enter(save, Visited());
    EXPECT_TRUE(Hub().ContractIsWin());
    // The first call uses up the win: it clears the flag in the hub and also in the campaign file,
    // so a reload cannot report it again.
    EXPECT_FALSE(Hub().ContractIsWin());
    EXPECT_FALSE(SaveFile::Load().winLevelForQuest);
}

TEST_F(ArcadeHubTest, TuningPricesEffectsAndGate) {
    // Created by hand without loading a scene, so the prices and effects checked here are the
    // component's built-in defaults.
    ArcadeSetting& s = *engine::GameObject::Create("ArcadeSetting")->AddComponent<ArcadeSetting>();
    EXPECT_EQ(s.GetCostUpgrade({UpgrateType::Speed, 1}), 50);
    EXPECT_EQ(s.GetCostUpgrade({UpgrateType::Tools, 4}), 260);
    const char* had = std::setlocale(LC_NUMERIC, nullptr);
    const std::string restore = had ? had : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // The text keeps its decimal point even while a comma locale is set, because players see this
    // string as it is.
    EXPECT_EQ(s.GetValueUpgrade({UpgrateType::Speed, 3}, 0), "1.50");
    std::setlocale(LC_NUMERIC, restore.c_str());
    EXPECT_EQ(s.GetValueUpgrade({UpgrateType::BackPack, 2}, 1), "220");
    EXPECT_EQ(s.GetValueUpgrade({UpgrateType::Weapon, 1}, 1), "12");
    EXPECT_EQ(s.GetValueUpgrade({UpgrateType::Tools, 2}, 0), "2");
    EXPECT_TRUE(s.CanRespawnNewPart());
    EXPECT_FALSE(s.CanRespawnNewPart()) << "same frame";
    StepSeconds(0.05f);
    // A refused call does not restart the wait. If it did, only 0.05 s would have passed at the
    // last check, and that one would be refused too.
    EXPECT_FALSE(s.CanRespawnNewPart());
    StepSeconds(0.05f);
    EXPECT_TRUE(s.CanRespawnNewPart());
}

}  // namespace

TEST(ArcadeHub, AQuestEntryReadsEveryFieldTheChainKeys) {
    QuestDataSetting q;
    const auto text = R"({"QuestType": 2, "Code": "wood_1", "DescriptionText": "Chop wood",
        "TextItemForComplited": "Tree", "OpenSomethingAfterComplited": "OpenTelejki", "ValueToComplited": 5,
        "NeedToComplited": {"Type": 1, "Val": 5}, "Reward": {"Type": 4, "Val": 20}, "ValueResursInner": null,
        "ShowFingerComplitedQuest": true})";
    // The reader returns its error as text, so an empty string means success.
    ASSERT_EQ(engine::ReadJsonValue(nlohmann::json::parse(text), q), "");
    EXPECT_EQ(q.Code.value_or(""), "wood_1");
    EXPECT_EQ(q.DescriptionText.value_or(""), "Chop wood");
    EXPECT_EQ(q.TextItemForComplited.value_or(""), "Tree");
    EXPECT_EQ(q.OpenSomethingAfterComplited.value_or(""), "OpenTelejki");
    EXPECT_EQ(q.NeedToComplited, ResursDataSave(ResursTypeEnum::wood, 5));
    EXPECT_EQ(q.Reward, ResursDataSave(ResursTypeEnum::arcadeMoney, 20));
    // A null in the text leaves the optional field empty instead of filling it with a zero amount.
    EXPECT_FALSE(q.ValueResursInner.has_value());
    EXPECT_TRUE(q.ShowFingerComplitedQuest);
    EXPECT_EQ(q.Record().Code, q.Code);
    // One wrong kind per case: a number for a text, a word for an enum number, and a list for an
    // object. Each must give an error text.
    for (const char* bad : {R"({"Code": 3})", R"({"Reward": {"Type": "wood"}})", R"({"Reward": [1, 2]})"})
        EXPECT_NE(engine::ReadJsonValue(nlohmann::json::parse(bad), q), "") << bad;
}
