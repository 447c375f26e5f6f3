/*
 * Checks which analytics events reach the recording service when the game's senders run. The
 * fixture puts known figures into the save and the play-time counter, each test sends events and
 * compares the last recorded name or parameter list, and later tests look at the log file and at
 * the separate attribution recorder. State is changed step by step within a test, so a scene name,
 * level or network state set early still applies to the sends further down.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/io/Reachability.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/foundation/TimeToPlayAllTimeInner.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "tests/game/foundation/FoundationFixture.h"

using platform::AnalyticsParameter;

namespace {
// Wraps each value in std::string, so the expected entry holds text and not the integer form that
// some direct events use. The given order is kept because the lists are compared position by
// position.
std::vector<AnalyticsParameter> Texts(std::initializer_list<std::pair<const char*, const char*>> entries) {
    std::vector<AnalyticsParameter> out;
    for (auto [name, value] : entries) out.push_back({name, std::string(value)});
    return out;
}
}  // namespace

class AnalyticsBuilderTest : public FoundationTest {
protected:
    // The base set-up has to run first, since gc_ is used straight after it. The play time is a
    // static shared by the whole process, so it is set again for each test. The figures 17, 2500
    // and 321 come back in the expected lists as level_count, soft_balance and playtime.
    void SetUp() override {
        FoundationTest::SetUp();
        Save& save = gc_->_saveGame;
        save.levelCountForAds = 17;
        save.money = 2500;
        TimeToPlayAllTimeInner::_timeToPlayAllTime = 321;
    }
    // Needs at least one recorded event, because back() on an empty container is undefined.
    [[nodiscard]] const platform::AnalyticsEvent& Last() const { return analytics_->Events().back(); }
};

TEST(AnalyticsValues, LowerCaseTextWithoutBlanks) {
    struct Case {
        EventParameters::Value value;
        const char* text;
    };
    // Each blank becomes one underscore, with no trimming or merging: the six characters of "  A b
    // " give the six of "__a_b_". Numbers become decimal text and an empty text stays empty.
    for (const auto& [value, text] : {Case{std::string("Bonus X3"), "bonus_x3"}, Case{1, "1"}, Case{-40, "-40"},
                                      Case{std::string("  A b "), "__a_b_"}, Case{std::string(""), ""}}) {
        EXPECT_EQ(StaticSetting::NormalizeEventValue(value), text);
    }
}

TEST_F(AnalyticsBuilderTest, CommonParametersFollowTheCallersInOrder) {
    // With a null save the sender uses the save of the running controller, here gc_'s. Only values
    // are normalized: the name "Stars" keeps its capital while "Win Window" becomes "win_window".
    StaticSetting::SendEvent("rate_us", {{"Stars", 5}, {"Place", "Win Window"}}, nullptr);
    EXPECT_EQ(Last().name, "rate_us");
    EXPECT_EQ(Last().parameters, Texts({{"Stars", "5"},
                                        {"Place", "win_window"},
                                        {"level_count", "17"},
                                        {"soft_balance", "2500"},
                                        {"playtime", "321"}}));

    // A caller's own level count stays; its balance and play time are replaced in place.
    StaticSetting::SendEvent("x", {{"soft_balance", 1}, {"level_count", 3}, {"playtime", "Long"}, {"a", "B"}}, nullptr);
    // Four parameters go in and four come out, in the same places: 1 becomes 2500, 3 stays, "Long"
    // becomes 321. Nothing is appended, since all three common names were already there.
    EXPECT_EQ(Last().parameters,
              Texts({{"soft_balance", "2500"}, {"level_count", "3"}, {"playtime", "321"}, {"a", "b"}}));
}

TEST_F(AnalyticsBuilderTest, TheSaveComesFromTheCallerOrTheModeThatRuns) {
    Save own;
    own.levelCountForAds = 1;
    own.money = 2;
    // A save passed in wins over the running controller, whose 17 and 2500 must not show up here.
    StaticSetting::SendEvent("e", {}, &own);
    EXPECT_EQ(Last().parameters, Texts({{"level_count", "1"}, {"soft_balance", "2"}, {"playtime", "321"}}));

    // From here on gc_ points to a destroyed object and must not be used in this test. With no
    // controller left and a null save, all three common parameters drop out, the play time
    // included.
    engine::Object::DestroyImmediate(gc_->gameObject());  // no level controller any more
    StaticSetting::SendEvent("e", {{"k", "v"}}, nullptr);
    EXPECT_EQ(Last().parameters, Texts({{"k", "v"}}));

    // Only the money is set, so level_count is the untouched default of the new save, 0.
    auto* arena = engine::GameObject::Create("Arena")->AddComponent<LevelManager>();
    arena->saveMainGame.money = 7;
    arena->SendEvent("shooter_start", {});
    EXPECT_EQ(Last().parameters, Texts({{"level_count", "0"}, {"soft_balance", "7"}, {"playtime", "321"}}));

    // The controllers stay alive side by side with balances 7, 8 and 9, so the balance sent tells
    // whose save was picked. Index 1 is soft_balance because the caller passes no parameters and
    // the common ones start with level_count.
    auto* arcade = engine::GameObject::Create("Arcade")->AddComponent<ArcadeGameController>();
    arcade->saveMainGame.money = 8;
    StaticSetting::SendEvent("e", {}, nullptr);
    EXPECT_EQ(Last().parameters[1], (AnalyticsParameter{"soft_balance", std::string("8")}));  // arcade before arena

    auto* level = engine::GameObject::Create("Level")->AddComponent<GameController>();
    level->_saveGame.money = 9;
    StaticSetting::SendEvent("e", {}, nullptr);
    EXPECT_EQ(Last().parameters[1], (AnalyticsParameter{"soft_balance", std::string("9")}));  // the level first
}

TEST_F(AnalyticsBuilderTest, ALevelControllerSendsItsOwnSave) {
    // A newer controller is the one the builder would fall back to; the older one still reports its own.
    auto* newer = engine::GameObject::Create("Level")->AddComponent<GameController>();
    newer->_saveGame.money = 9;
    // The balances 2500 and 9 tell the two controllers apart; calling SendEvent on the controller
    // itself bypasses the lookup.
    gc_->SendEvent("e", {});
    EXPECT_EQ(Last().parameters[1], (AnalyticsParameter{"soft_balance", std::string("2500")}));
    newer->SendEvent("e", {});
    EXPECT_EQ(Last().parameters[1], (AnalyticsParameter{"soft_balance", std::string("9")}));
}

TEST_F(AnalyticsBuilderTest, AdFunnelEvents) {
    // The four ad parameters come before the common ones, and connection is added by the sender
    // from the network state.
    StaticSetting::SendAdsEvent("video_ads_available", "Rewarded", "bonus_x3", "success");
    EXPECT_EQ(Last().name, "video_ads_available");
    EXPECT_EQ(Last().parameters, Texts({{"ad_type", "rewarded"},
                                        {"placement", "bonus_x3"},
                                        {"result", "success"},
                                        {"connection", "1"},
                                        {"level_count", "17"},
                                        {"soft_balance", "2500"},
                                        {"playtime", "321"}}));
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    StaticSetting::SendAdsEvent("video_ads_available", "rewarded", "p", "not_available");
    EXPECT_EQ(Last().parameters[3], (AnalyticsParameter{"connection", std::string("0")}));

    // With the win flag set, the current level 9 is reported as level 8. The level count is the
    // controller's 30 and not the save's 17, because a count already in the list is kept when the
    // common parameters are added.
    gc_->_currLevel = 9;
    gc_->levelCountForAds = 30;
    gc_->LevelWIN() = true;
    // The network is still set to NotReachable from above, yet this event is expected to carry
    // connection 1.
    StaticSetting::SendEventVideoAdsWatch("rewarded", "continue_btn", "watched");
    EXPECT_EQ(Last().parameters, Texts({{"ad_type", "rewarded"},
                                        {"placement", "continue_btn"},
                                        {"result", "watched"},
                                        {"connection", "1"},
                                        {"level_number", "8"},
                                        {"level_name", "untitled"},
                                        {"level_count", "30"},
                                        {"level_loop", "1"},
                                        {"level_type", "normal"},
                                        {"soft_balance", "2500"},
                                        {"playtime", "321"}}));

    auto* arcade = engine::GameObject::Create("Arcade")->AddComponent<ArcadeGameController>();
    // The arcade level 80 is reported as 79 and lies in loop 2, which covers levels 76 to 120. The
    // count 44 comes from the last argument. The balance is still 2500, since the level controller
    // is looked up before the arcade one.
    arcade->saveMainGame.currLevel = 80;
    StaticSetting::SendAdsEventInter("video_ads_watch", "arcade_interstitial", "canceled", 80, 44);
    EXPECT_EQ(Last().parameters, Texts({{"ad_type", "interstitial"},
                                        {"placement", "arcade_interstitial"},
                                        {"result", "canceled"},
                                        {"connection", "1"},
                                        {"level_number", "79"},
                                        {"level_name", "level_arcade"},
                                        {"level_count", "44"},
                                        {"level_loop", "2"},
                                        {"level_type", "acrade"},
                                        {"soft_balance", "2500"},
                                        {"playtime", "321"}}));
}

TEST_F(AnalyticsBuilderTest, CampaignLevelParameters) {
    // The level name is taken from the scene name, cut before the first bracket: "Level
    // 31(b)(boss)" gives "level_31".
    engine::World::activeScene()->setName("Level 31(b)(boss)");
    gc_->_currLevel = 32;
    gc_->levelCountForAds = 40;
    gc_->isReloadUpdateBundle = true;
    gc_->IsBoss() = true;
    // The queued gun with id 4 supplies skin_type and skin_name of the event.
    gc_->_saveGame.QueueEquips->Add(4, EquipForQueue::EquipTypeEnum::GUN, 20, 0);
    StaticSetting::SendEventFreeBundleWindows("Claim");
    EXPECT_EQ(Last().name, "free_bundle_window");
    EXPECT_EQ(Last().parameters, Texts({{"level_number", "31"},
                                        {"level_name", "level_31"},
                                        {"level_type", "boss"},
                                        {"skin_type", "gun"},
                                        {"skin_name", "4"},
                                        {"level_count", "40"},
                                        {"level_loop", "1"},
                                        {"upgrade_name", "reload_12"},
                                        {"result", "claim"},
                                        {"soft_balance", "2500"},
                                        {"playtime", "321"}}));

    // The close event reads the hero's health from the stored "hp_for_close" text, and its level
    // count is the argument 39, not the controller's 40. A time of 12.5 goes out as 12. The level
    // number is now 32, where the bundle event above gave 31 for the same current level.
    gc_->gameType = GameController::GameTypes::Bonus;
    engine::io::Prefs::SetString("hp_for_close", "45");
    StaticSetting::SendEventCloseGame("level_finish", 12.5f, "60", 1, 39);
    EXPECT_EQ(Last().parameters, Texts({{"level_number", "32"},
                                        {"level_name", "level_31"},
                                        {"result", "game_closed"},
                                        {"time", "12"},
                                        {"level_count", "39"},
                                        {"level_loop", "1"},
                                        {"progress", "60"},
                                        {"continue", "1"},
                                        {"hero_health", "45"},
                                        {"level_type", "bonus"},
                                        {"soft_balance", "2500"},
                                        {"playtime", "321"}}));

    StaticSetting::ChallaneEventClose("Play", "Curve_bullet");
    EXPECT_EQ(Last().parameters[0], (AnalyticsParameter{"level_number", std::string("32")}));
    EXPECT_EQ(Last().parameters[2], (AnalyticsParameter{"type", std::string("curve_bullet")}));
}

TEST_F(AnalyticsBuilderTest, DirectEventsKeepTypesAndCase) {
    gc_->_currLevel = 12;
    StaticSetting::CrossPromoEventClick("Kettle Game");
    EXPECT_EQ(Last().name, "crosspromo_click");
    // No common parameters are added here and "Kettle Game" keeps its capitals and blank. The
    // expected numbers are spelled as std::int64_t because a number and its text are different
    // values in this comparison.
    EXPECT_EQ(Last().parameters, (std::vector<AnalyticsParameter>{{"level_number", std::int64_t{12}},
                                                                  {"game", std::string("Kettle Game")}}));
    StaticSetting::SendArcadeStep(3, "Build Sawmill", 14);
    EXPECT_EQ(Last().parameters, (std::vector<AnalyticsParameter>{{"step", std::int64_t{3}},
                                                                  {"step_name", std::string("Build Sawmill")},
                                                                  {"level", std::int64_t{14}}}));
}

TEST_F(AnalyticsBuilderTest, EventsAreAppendedToTheLog) {
    auto logging = std::make_shared<platform::RecordingAnalytics>();
    // Takes the place of the fixture's recorder, so these two events are read from logging and not
    // through Last().
    platform::Analytics::SetService(logging);
    StaticSetting::SendEventSkinUse("Face", "face_2");
    StaticSetting::SendArcadeStep(1, "a", 2);
    // The file is read while the service is still alive, so each event has to be written out by
    // the time its send returns.
    std::ifstream file(root_ / "data" / "analytics.log");
    std::stringstream text;
    text << file.rdbuf();
    // One JSON object per line, each closed by a newline. Values sent as text are quoted, such as
    // "17", while the integers of the direct event stay bare, such as 1.
    EXPECT_EQ(
        text.str(),
        R"({"event":"skin_use","params":[{"name":"skin_type","value":"face"},{"name":"skin_name","value":"face_2"},)"
        R"({"name":"level_count","value":"17"},{"name":"soft_balance","value":"2500"},)"
        R"({"name":"playtime","value":"321"}],"time":0.0})"
        "\n"
        R"({"event":"arcade_step","params":[{"name":"step","value":1},{"name":"step_name","value":"a"},)"
        R"({"name":"level","value":2}],"time":0.0})"
        "\n");
    EXPECT_EQ(logging->Events().size(), 2u);
}

namespace {
// What the level controller does after each won level: the milestone of the level just won.
void WinLevel(Save& save, int levelWon) {
    // The record is created only when the save has none; replacing an existing one would forget
    // which milestones were already sent.
    if (!save.AppFlyerSendEventLevelArchive) save.AppFlyerSendEventLevelArchive.emplace();
    if (save.AppFlyerSendEventLevelArchive->CheckCanSend(levelWon))
        StaticSetting::SendEventLevelArchivedAppFlyer(levelWon);
}
// Keeps the sending order, so one comparison covers names, order and repeats.
std::vector<std::string> Names(const platform::RecordingAttribution& a) {
    std::vector<std::string> names;
    for (const auto& e : a.Events()) names.push_back(e.name);
    return names;
}
}  // namespace

TEST_F(AnalyticsBuilderTest, MilestonesGoOutOnceAndInOrder) {
    Save& save = gc_->_saveGame;
    // Of 150 wins only 2, 7, 14, 55 and 145 are milestones. Winning 2 and 145 again afterwards
    // adds nothing to the five names.
    for (int level = 1; level <= 150; ++level) WinLevel(save, level);
    WinLevel(save, 2);
    WinLevel(save, 145);
    EXPECT_EQ(Names(*attribution_),
              (std::vector<std::string>{"level_2_achieved", "level_7_achieved", "level_14_achieved",
                                        "level_55_achieved", "level_145_achieved"}));
    for (const auto& e : attribution_->Events()) EXPECT_TRUE(e.parameters.empty());
}

TEST_F(AnalyticsBuilderTest, AMilestoneWaitsForTheOneBefore) {
    Save& save = gc_->_saveGame;
    WinLevel(save, 2);
    WinLevel(save, 7);
    WinLevel(save, 55);  // 14 not sent yet
    // The refused milestone must stay unsent in the record; otherwise the second win of level 55
    // below could not send it.
    EXPECT_FALSE(*save.AppFlyerSendEventLevelArchive->LevelArchiveSendAndrois->Find(55));
    WinLevel(save, 14);
    WinLevel(save, 55);
    // The four are 2, 7, 14 and 55, the last one going out on its second win.
    EXPECT_EQ(Names(*attribution_).size(), 4u);

    // A record made for a player already past level 2 never sends: 7 waits for 2.
    Save late;
    // This run passes 7, 14, 55 and 145 without a win of level 2, so the total stays at the four
    // events sent before.
    for (int level = 5; level <= 200; ++level) WinLevel(late, level);
    EXPECT_EQ(Names(*attribution_).size(), 4u);
}
