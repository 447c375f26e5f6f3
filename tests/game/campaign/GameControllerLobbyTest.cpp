// The level controller's lobby and its reports: challenge records and popups, postponing, the
// footer, the level analytics and the unfinished-level report at the next start.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/runtime/Engine.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/foundation/EntitiesLocator.h"
#include "tests/game/campaign/GameControllerFixture.h"

using engine::io::Prefs;
using Challenge = ChalengeDataDescription::TypeChalange;

namespace {

// Starts levels through the LevelTest fixture and checks what the controller leaves in its save,
// in the preferences and among the recorded analytics events. The "levelStart" preference links
// the report tests: it names the kind of level being played and becomes "false" once the finish is
// dealt with, and a name still there at the next start makes the controller turn to the closing
// report. Calling Fresh() stands for that next start, since the preferences outlast the world.
// PopupOf() returns a pointer into the save's own list, or null if the kind has no popup, so look
// it up again after a command that may change the list.
const ChalengePopUpDescription* PopupOf(const Save& save, Challenge type) {
    for (const auto& popup : *save.ShowPopanChalengeData)
        if (popup.TypeChalenge() == type) return &popup;
    return nullptr;
}

}  // namespace

TEST_F(LevelTest, ANewSaveMakesTheMissionsAndEachModesFirstPopupShowsOnce) {
    Person(Role::target);
    // At level 11 the shooter arena has just opened, while the curve bullet waits for 16 and the
    // death match for 20, so one mode of three is open.
    Controller(Types::Sniper, 11);
    const Save& save = gc_->GetSave();
    ASSERT_EQ(save.CurveBulletDataChalange->size(), 3u);
    EXPECT_EQ((*save.CurveBulletDataChalange)[2].LevelChalange, 3);
    EXPECT_EQ((*save.CurveBulletDataChalange)[0].OpenLevel, 16);
    EXPECT_EQ(save.CurrentSlowBulletLevel, 4);
    ASSERT_EQ(save.ShooterDataChalange->size(), 1u);
    EXPECT_EQ((*save.ShooterDataChalange)[0].OpenLevel, 11);
    EXPECT_EQ((*save.DeathMatchDataChalange)[0].OpenLevel, 20);
    ASSERT_EQ(save.ShowPopanChalengeData->size(), 3u);
    EXPECT_TRUE(PopupOf(save, Challenge::DeathMatch)->OlderPopap) << "the highest level of the three";
    EXPECT_TRUE(PopupOf(save, Challenge::Shooter)->ShowedFirst) << "the open arena's first popup";
    EXPECT_FALSE(PopupOf(save, Challenge::Curve_bullet)->ShowedFirst) << "not open before 16";
    EXPECT_EQ(Prefs::GetInt("challenges_popup_last_level", 0), 11);

    gc_->PopupClickLater(Challenge::Curve_bullet);
    // The delay depends on whether the first popup was shown: it was not for the curve bullet, so
    // 11 + 4 = 15, but it was for the shooter, so 11 + 10 = 21.
    EXPECT_EQ(PopupOf(gc_->GetSave(), Challenge::Curve_bullet)->ShowPopanInLevel(), 15) << "first time: + 4";
    gc_->PopupClickLater(Challenge::Shooter);
    EXPECT_EQ(PopupOf(gc_->GetSave(), Challenge::Shooter)->ShowPopanInLevel(), 21) << "later: + 10";
    EXPECT_FALSE(gc_->pause);
}

TEST_F(LevelTest, TheFooterShowsFromLevelFour) {
    for (int level : {3, 4}) {
        Fresh();
        engine::GameObject* footerTemplate = engine::GameObject::Create("FOOTER");
        footerTemplate->SetActive(false);
        engine::GameObject* registryObject = engine::GameObject::Create("WindowsRegistry");
        registryObject->SetActive(false);
        auto* registry = registryObject->AddComponent<PrefabWindowsUiConteyner>();
        registry->Prefabs.push_back({footerTemplate, PrefabTypeEnym::FOOTER_BTN});
        footerTemplate->SetActive(true);  // the copy takes the template's own state
        // Must be in place before Controller(), whose first frame makes the footer from this
        // registry.
        EntitiesLocator::Instance()->prefabWindowsUiConteyner = registry;
        Person(Role::target);
        Controller(Types::Sniper, level);
        engine::GameObject* footer = engine::GameObject::FindByPath("FOOTER(Clone)");
        ASSERT_NE(footer, nullptr) << level;
        // The copy starts active like its template, so the hidden footer at level 3 is the
        // controller's doing.
        EXPECT_EQ(footer->activeSelf(), level > 3) << level;
    }
}

TEST_F(LevelTest, ACurveBulletLevelShowsNoLobbyOffersAndPreparesItsClosingReport) {
    Person(Role::target);
    // Level 30 lies above the opening levels of the challenges, so the missing records are due to
    // the mode and not to a low level.
    Controller(Types::SlowBullet, 30);
    EXPECT_TRUE(gc_->GetSave().ShooterDataChalange->empty()) << "no challenge records made here";
    EXPECT_EQ(Prefs::GetString("levelStart", ""), "curve");
    // The report is written at the start with the result "game_closed" already in it, ready for
    // the next start to send if the level never finishes.
    EXPECT_NE(Prefs::GetString("curve_json", "").find("\"result\":\"game_closed\""), std::string::npos);
    EXPECT_EQ(gc_->GetSave().CountCurveLevelPlay, 1);
}

TEST_F(LevelTest, TheFirstAimStartsTheLevelAndAWinEndsIt) {
    Person(Role::target);
    Controller(Types::Sniper, 2);
    gc_->SendEventLevelStart();
    ASSERT_EQ(Events("level_start").size(), 1u);
    EXPECT_EQ(Param(Events("level_start")[0], "level_number"), "2");
    EXPECT_EQ(Param(Events("level_start")[0], "level_type"), "normal");
    EXPECT_EQ(Prefs::GetString("levelStart", ""), "standart");
    gc_->win();
    const auto finish = Events("level_finish");
    ASSERT_EQ(finish.size(), 1u);
    // The win moves the current level on to 3, but the report must still carry the level that was
    // played.
    EXPECT_EQ(Param(finish[0], "level_number"), "2") << "the level just won";
    EXPECT_EQ(Param(finish[0], "progress"), "100");
    EXPECT_EQ(Param(finish[0], "continue"), "0");
    EXPECT_EQ(Prefs::GetString("levelStart", ""), "false");
}

TEST_F(LevelTest, ALevelClosedWhileAimingIsReportedAtTheNextStart) {
    std::vector<TestPerson*> bandits;
    bandits.reserve(10);
    // Ten counted bandits, of whom eight die below, give a progress of 80. The target is not part
    // of the count; with it the share would be 8 / 11.
    for (int i = 0; i < 10; ++i) bandits.push_back(Person(Role::idleShot));
    Person(Role::target);
    Controller(Types::Sniper, 12);
    gc_->SendEventLevelStart();
    for (int i = 0; i < 8; ++i) bandits[static_cast<std::size_t>(i)]->Die();
    Prefs::SetString("hp_for_close", "40");  // what the hero rig notes beside the progress
    engine::Engine::Quit();                  // the quit notice, then the preferences written
    // Read before Fresh(), which takes this controller down with its world.
    const int count = gc_->LevelCountForAds();

    Fresh();  // the next run: the same save, the same preferences
    Person(Role::target);
    // Hands the saved record to the next controller, which would otherwise begin with a blank one.
    file_ = SaveFile::Load();
    Controller(Types::Sniper, 12);
    const auto closed = Events("level_finish");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(Param(closed[0], "result"), "game_closed");
    EXPECT_EQ(Param(closed[0], "progress"), "80");
    EXPECT_EQ(Param(closed[0], "hero_health"), "40");
    EXPECT_EQ(Param(closed[0], "time"), "0");
    // Starting the new scene raises the counter, so the report has to use the value that belonged
    // to the closed level.
    EXPECT_EQ(Param(closed[0], "level_count"), std::to_string(count)) << "one below the new scene's count";
    EXPECT_EQ(Prefs::GetString("levelStart", ""), "false");

    engine::Engine::Quit();
    Fresh();  // closed in the lobby this time: nothing to report
    Person(Role::target);
    // This run never calls SendEventLevelStart() before the quit, so "levelStart" still holds the
    // "false" left by the report above. file_ survives Fresh(), so the save is the same.
    Controller(Types::Sniper, 12);
    EXPECT_TRUE(Events("level_finish").empty());
}

TEST_F(LevelTest, AnUnreadableClosingEventIsDroppedAndTheNoteCleared) {
    Prefs::SetString("levelStart", "curve");
    Prefs::SetString("curve_json", "not json");
    Person(Role::target);
    // The notes are set before this line because the controller looks at them as it starts.
    Controller();
    EXPECT_TRUE(Events("curve_bullet_finish").empty());
    // Cleared even though nothing could be sent; otherwise the same unreadable text would come up
    // at each start.
    EXPECT_EQ(Prefs::GetString("levelStart", ""), "false");

    Prefs::SetString("levelStart", "skarrow");
    Prefs::SetString("skarrow_json", R"({"level_number": 3, "hero_health": 100, "result": "game_closed"})");
    Prefs::SetString("hp_for_close", "55");
    // Called directly, so the second case needs no new world. The noted 55 replaces the hero
    // health of 100 in the stored text, while the level number 3 passes through unchanged.
    gc_->CheckClosedGameBefore();
    const auto shooter = Events("shooter_finish");
    ASSERT_EQ(shooter.size(), 1u);
    EXPECT_EQ(Param(shooter[0], "hero_health"), "55");
    EXPECT_EQ(Param(shooter[0], "level_number"), "3");
}

TEST_F(LevelTest, WithoutAFooterTheShopTutorialNeverHoldsTheCamera) {
    // One level below the footer's first level, 4, and one above it, so the level alone cannot
    // explain the answer.
    for (int level : {1, 5}) {
        Fresh();
        Person(Role::target);
        Controller(Types::Sniper, level);
        EXPECT_FALSE(gc_->CanShowTutorForNewShop()) << level;
    }
}
