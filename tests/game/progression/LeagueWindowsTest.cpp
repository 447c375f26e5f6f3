/*
 * Tests the league's table and season popup on three levels: the static text, scroll and shade
 * helpers with plain values, the popup component alone, and both windows inside the shipped
 * canvas. The canvas tests set scores or league on LeagueController first and then activate a
 * window, because the table and popup fill themselves from the controller on activation. After
 * that, clicks and fixed 0.02-second steps carry the timers and animations. Payouts land in gc_,
 * promotions and names in the controller, and closing is counted through ClosePopUpCallback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/math/DateTime.h"
#include "game/progression/Leaderboard/LeaderBoard.h"
#include "game/progression/Leaderboard/LeaderboardPopUp.h"
#include "game/progression/Leaderboard/LeagueController.h"
#include "tests/game/foundation/FoundationFixture.h"

using engine::TimeSpan;

namespace {

TEST(LeaderBoardTexts, TimerText) {
    struct Case {
        TimeSpan left;
        std::string_view text;
    };
    // Days are folded into hours, so 2 days and 5 hours read 53h. Seconds are cut off, except that
    // a last partial minute shows as 1m, so the text never reads 0h 0m while time is left.
    for (auto [left, text] :
         {Case{TimeSpan(2, 5, 10, 0), "Season ends in: 53h 10m"}, Case{TimeSpan(0, 0, 0, 30), "Season ends in: 0h 1m"},
          Case{TimeSpan(0, 0, 59, 59), "Season ends in: 0h 59m"}, Case{TimeSpan(0, 0, 0, 0), "Season end"},
          Case{TimeSpan(0, 0, -5, 0), "Season end"}})
        EXPECT_EQ(LeaderBoard::TimerText(left), text) << left.ticks;
}

TEST(LeaderBoardTexts, NameFilter) {
    // Letters and digits of the basic alphabet stay; the hyphen, space, accented letter and signs
    // go. The result is cut at 14 characters, so the fifteenth letter of the next case is lost.
    EXPECT_EQ(LeaderBoard::FilterName("Ann-Marie 2"), "AnnMarie2");
    EXPECT_EQ(LeaderBoard::FilterName("abcdefghijklmno"), "abcdefghijklmn");
    EXPECT_EQ(LeaderBoard::FilterName("Zoë_#1"), "Zo1");
    EXPECT_EQ(LeaderBoard::FilterName(""), "");
}

TEST(LeaderBoardTexts, ScrollTarget) {
    // 20 rows of 158 in a 1000-unit view: content 3160.
    struct Case {
        int place;
        float target;
    };
    // The values fit place * 158 - 160, held between 0 and 3160 - 1000. Place 5 gives 630, place 1
    // would give -2 and stays at 0, and place 15 would give 2210 and stops at 2160.
    for (auto [place, target] : {Case{0, 0}, Case{1, 0}, Case{5, 630}, Case{14, 2052}, Case{15, 2160}, Case{19, 2160}})
        EXPECT_FLOAT_EQ(LeaderBoard::ScrollTarget(place, 20, 3160, 1000), target) << place;
    // Here content minus view is negative, and the target must still be 0.
    EXPECT_FLOAT_EQ(LeaderBoard::ScrollTarget(12, 20, 800, 1000), 0);  // no taller than the view
}

TEST(LeaderBoardTexts, AnEdgeShadeGivesWayWhileTheRowIsUnderIt) {
    struct Case {
        float alpha, playerY, shadeY, from, to;
        float after;
    };
    // The top shade's window is -0.07..+0.03 around it; 0.1 s at 2 a second.
    for (auto c : {Case{1, 0.90f, 0.92f, -0.07f, 0.03f, 0.8f}, Case{0.1f, 0.90f, 0.92f, -0.07f, 0.03f, 0},
                   Case{0.5f, 0.80f, 0.92f, -0.07f, 0.03f, 0.7f}, Case{0.95f, 0.5f, 0.92f, -0.07f, 0.03f, 1},
                   Case{1, 0.12f, 0.08f, -0.01f, 0.10f, 0.8f}, Case{1, 0.07f, 0.08f, -0.01f, 0.10f, 1}})
        EXPECT_NEAR(LeaderBoard::ShadeAlpha(c.alpha, c.playerY, c.shadeY, c.from, c.to, 0.1f), c.after, 1e-5)
            << c.playerY << " under " << c.shadeY;
}

class SeasonPopUpTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        gc_->_saveGame.currLevel = 7;
        league_ = engine::GameObject::Create("League")->AddComponent<LeagueController>();
        league_->Awake();
        for (int i = 0; i < 5; ++i) league_->leaguesList.push_back(LeagueInfo{"l", {}, 1000, 3000});
        league_->Init();
        // Puts the player first by a wide margin, so the expected reward is the first place's and
        // the season ends in a promotion.
        for (PlayerInfo& p : *league_->GetLeaderboardData()->playersList) p.score = p.isMainPlayer ? 99999 : 10;
        popup_ = engine::GameObject::Create("PopUp")->AddComponent<LeaderboardPopUp>();
        // The popup reports its closing only through this callback, so the counter reveals a
        // double close.
        popup_->ClosePopUpCallback = [this] { ++closes_; };
    }
    LeagueController* league_ = nullptr;
    LeaderboardPopUp* popup_ = nullptr;
    int closes_ = 0;
};

TEST_F(SeasonPopUpTest, OneClaimOneCloseOneNewSeason) {
    const int money = gc_->Money(), gold = gc_->MoneyGold();
    // A second claim, a tripled reward and a later Close() all compete with the first claim. Only
    // that one may count, otherwise money, gold or the league would advance twice.
    popup_->Claim();
    popup_->Claim();
    popup_->GetReward(3);
    for (int i = 0; i < 40; ++i) engine::World::Step(0.02f);
    popup_->Close();
    EXPECT_EQ(closes_, 1);
    // First place pays five times the season value of 140, so 700, and 20 gold. A tripled payment
    // slipping through would show up here.
    EXPECT_EQ(gc_->Money(), money + 5 * 140);
    EXPECT_EQ(gc_->MoneyGold(), gold + 20);
    EXPECT_EQ(league_->GetLeaderboardData()->league, 1);  // promoted once
    // The place is zero-based and compared with the number of promoted places, so 9 of 10 still
    // moves up and 10 does not.
    EXPECT_EQ(LeaderboardPopUp::MoveToText(9, 10), "Move to the next league");
    EXPECT_EQ(LeaderboardPopUp::MoveToText(10, 10), "You did not move to the next league");
}

}  // namespace

namespace {

// The shipped league canvas: the table as child 0, the popup as child 1.
class LeagueCanvasTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Set before the prefab is loaded, because the canvas comes from the project's content
        // folder and not from test data.
        engine::Resources::SetContentRoot(std::filesystem::path(SNIPER_SOURCE_DIR) / "content");
        gc_->_saveGame.currLevel = 7;
        league_ = engine::GameObject::Create("League")->AddComponent<LeagueController>();
        league_->Awake();
        for (int i = 0; i < 5; ++i) league_->leaguesList.push_back(LeagueInfo{"l" + std::to_string(i), {}, 1000, 3000});
        league_->Init();
        canvas_ = engine::Object::Instantiate(
            engine::Resources::Load<engine::GameObject>("prebaf/UI/Leaderboard/LeaderboardCanvasPrefab").get());
        table_ = canvas_->transform()->GetChild(0)->gameObject()->GetComponent<LeaderBoard>();
        popup_ = canvas_->transform()->GetChild(1)->gameObject()->GetComponent<LeaderboardPopUp>();
        // A changed child order in the prefab would leave these null, and the ASSERT stops the
        // test before it dereferences them.
        ASSERT_NE(table_, nullptr);
        ASSERT_NE(popup_, nullptr);
        popup_->ClosePopUpCallback = [this] { ++closes_; };
    }
    // The player at `place`: ten bots above when the place is 10, none when it is 0.
    void PlayerAt(int place) {
        int above = 0;
        for (PlayerInfo& p : *league_->GetLeaderboardData()->playersList)
            p.score = p.isMainPlayer ? 50 : above++ < place ? 100 : 10;
    }
    engine::GameObject* At(const std::string& path) const {
        engine::Transform* t = canvas_->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    static std::string TextOf(engine::Transform* t) { return t->gameObject()->GetComponent<engine::Text>()->text; }
    // Hands the event straight to the row's trigger, without a pointer position or raycast, so it
    // works for rows scrolled out of view.
    static void Click(engine::Transform* t) {
        engine::PointerEventData e;
        t->gameObject()->GetComponent<engine::EventTrigger>()->OnPointerClick(e);
    }

    LeagueController* league_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
    LeaderBoard* table_ = nullptr;
    LeaderboardPopUp* popup_ = nullptr;
    int closes_ = 0;
};

TEST_F(LeagueCanvasTest, TheTableBuildsTwentyRowsInTheirGroupsWithChestsAndTheEditableName) {
    PlayerAt(10);
    table_->gameObject()->SetActive(true);
    engine::Transform* top = table_->groupTop.get();
    engine::Transform* middle = table_->groupMiddle.get();
    // Ten promoted rows plus the divider. New rows have to be inserted above the divider, or it
    // would no longer separate the groups.
    ASSERT_EQ(top->childCount(), 11);
    EXPECT_EQ(top->GetChild(10), table_->groupTopBottom.get()) << "the divider stays last";
    ASSERT_EQ(middle->childCount(), 10);
    EXPECT_EQ(TextOf(top->GetChild(0)->GetChild(1)), "1");
    EXPECT_EQ(TextOf(middle->GetChild(9)->GetChild(1)), "20");
    const auto chest = [](engine::Transform* row) {
        return row->GetChild(5)->gameObject()->GetComponent<engine::Image>()->sprite.get();
    };
    // Three chest tiers: the first place, the second and third, then the fourth. Row indexes are
    // zero-based, while the shown numbers start at 1.
    EXPECT_EQ(chest(top->GetChild(0)), table_->settings[0].chestImage.get());
    EXPECT_EQ(chest(top->GetChild(2)), table_->settings[1].chestImage.get());
    EXPECT_EQ(chest(top->GetChild(3)), table_->settings[2].chestImage.get());
    // The player's row, eleventh: highlighted, named, its chest's bubble shows money only.
    engine::Transform* mine = middle->GetChild(0);
    EXPECT_EQ(table_->playerRect.get(), mine);
    EXPECT_EQ(mine->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Image>()->color.a, 1);
    EXPECT_EQ(TextOf(mine->GetChild(3)), *league_->GetLeaderboardData()->playerName);
    Click(mine->GetChild(5));
    EXPECT_TRUE(table_->isRewardOpen);
    EXPECT_TRUE(table_->rewardPopUp->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(table_->rewardPopUp->GetChild(2)->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(table_->rewardPopUp->GetChild(1)->GetChild(1)), "140");
    // Clicked while the bubble is still open for the other row: it must take over the new reward
    // and bring the gold part back.
    Click(top->GetChild(0)->GetChild(5));  // the first place: money and gold
    EXPECT_EQ(TextOf(table_->rewardPopUp->GetChild(1)->GetChild(1)), "700");
    EXPECT_EQ(TextOf(table_->rewardPopUp->GetChild(2)->GetChild(1)), "20");

    // A tap on the name edits it; the input filters as the player types and the end saves.
    for (int i = 0; i < 30; ++i) engine::World::Step(0.02f);  // the scroll stands still
    Click(mine->GetChild(3));
    engine::InputField* input = table_->nameInputField.get();
    ASSERT_TRUE(input->gameObject()->activeSelf());
    // One input field serves the table and is moved into the player's row for editing.
    EXPECT_EQ(input->transform()->parent(), mine);
    input->setText("Ann-Marie 2");
    EXPECT_EQ(input->text(), "AnnMarie2");
    input->DeactivateInputField();
    EXPECT_FALSE(input->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(mine->GetChild(3)), "AnnMarie2");
    // Reads the season back from storage, so the name below can only be right if ending the edit
    // had saved it.
    league_->LoadLeaderboardData();
    EXPECT_EQ(*league_->GetLeaderboardData()->playerName, "AnnMarie2");
}

TEST_F(LeagueCanvasTest, TheHeaderTipOpensItselfOnceAndAnyPressClosesItOnceItStands) {
    const auto step = [](float seconds) {
        // Rounds to the nearest whole number of frames, since a float quotient may land just under
        // it and truncation would lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02f)); ++i) engine::World::Step(0.02f);
    };
    const auto press = [&] {
        engine::Input::FeedMouse(engine::Input::FingerEvent::Down, {10, 10});
        step(0.02f);
        engine::Input::FeedMouse(engine::Input::FingerEvent::Up, {10, 10});
        step(0.02f);
    };
    table_->gameObject()->SetActive(true);
    auto* header = table_->GetComponentInChildren<HeaderTutorTip>();
    ASSERT_NE(header, nullptr);
    engine::GameObject* tip = header->tip.get();
    // Stops just short of the 1.3-second delay; the next 0.2 seconds cross it.
    step(1.2f);
    EXPECT_FALSE(tip->activeSelf());
    step(0.2f);
    EXPECT_TRUE(tip->activeSelf()) << "opened by itself after 1.3 s";
    // The shown mark is kept in Prefs and not in the canvas, which is why the second canvas below
    // does not open its tip by itself.
    EXPECT_EQ(engine::io::Prefs::GetInt(HeaderTutorTip::kShownKey, 0), 1);
    press();  // while it grows: ignored
    step(0.4f);
    EXPECT_TRUE(tip->activeSelf());
    // Full scale means the growing is over, and from then on a press is accepted as a close.
    EXPECT_FLOAT_EQ(tip->transform()->localScale().x, 1);
    press();
    step(0.3f);
    EXPECT_FALSE(tip->activeSelf()) << "a press closes the standing tip";

    // A new canvas: the tip waits for its button.
    engine::Object::Destroy(canvas_);
    step(0.02f);
    canvas_ = engine::Object::Instantiate(
        engine::Resources::Load<engine::GameObject>("prebaf/UI/Leaderboard/LeaderboardCanvasPrefab").get());
    canvas_->transform()->GetChild(0)->gameObject()->SetActive(true);
    header = canvas_->GetComponentInChildren<HeaderTutorTip>();
    // Well past the 1.3 seconds after which the first canvas opened its tip.
    step(2);
    EXPECT_FALSE(header->tip->activeSelf());
    header->button->onClick.Invoke();
    step(0.5f);
    EXPECT_TRUE(header->tip->activeSelf());
}

TEST_F(LeagueCanvasTest, InTheHighestLeagueEveryRowStandsInTheMiddleGroup) {
    // League 4 is the last of the five, so there is no promotion zone to show. It is set before
    // activation because the rows are grouped while the table is built.
    league_->GetLeaderboardData()->league = 4;
    table_->gameObject()->SetActive(true);
    EXPECT_FALSE(table_->groupTop->gameObject()->activeSelf());
    EXPECT_EQ(table_->groupMiddle->childCount(), 20);
    EXPECT_EQ(table_->groupTop->childCount(), 1) << "the divider stays where it is";
}

TEST_F(LeagueCanvasTest, TheTimerHandsOverAtTheSeasonsEnd) {
    table_->gameObject()->SetActive(true);
    engine::World::Step(0.02f);
    EXPECT_EQ(table_->seasonTimer->text.rfind("Season ends in: ", 0), 0u) << table_->seasonTimer->text;
    // An end equal to the start has already passed, so the season is over without touching the
    // clock. The 1.2 seconds of steps below give the timer time to notice.
    league_->GetLeaderboardData()->seasonEndDate = league_->GetLeaderboardData()->seasonStartDate;
    for (int i = 0; i < 60; ++i) engine::World::Step(0.02f);
    EXPECT_EQ(table_->seasonTimer->text, "Season end");
    EXPECT_FALSE(table_->gameObject()->activeSelf());
}

TEST_F(LeagueCanvasTest, FromTheEleventhPlaceThePopupPaysMoneyOnlyMovedToTheMiddle) {
    PlayerAt(10);
    auto* money = dynamic_cast<engine::RectTransform*>(popup_->reward1->transform()->parent());
    // Read before activation, which shifts the money by kMoneyShift when there is no gold beside
    // it.
    const float x = money->anchoredPosition().x;
    popup_->gameObject()->SetActive(true);
    EXPECT_TRUE(money->gameObject()->activeSelf());
    EXPECT_FALSE(popup_->reward2->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(money->anchoredPosition().x, x - LeaderboardPopUp::kMoneyShift);
    EXPECT_EQ(popup_->reward1->text, "+140");
    EXPECT_EQ(popup_->moveTo->text, "You did not move to the next league");
    // Without a promotion the next league is the current one, so both pictures must be the same.
    EXPECT_EQ(popup_->nextLeagueImage->sprite, popup_->currentLeagueImage->sprite);
    EXPECT_EQ(popup_->chestImage->sprite, popup_->chests[2]);
    // The plain claim through its button pays once; the close follows the money by 0.3 s.
    const int cash = gc_->Money();
    popup_->claim->onClick.Invoke();
    popup_->claim->onClick.Invoke();
    // Money arrives with the click itself, before any step, and the second click adds nothing.
    EXPECT_EQ(gc_->Money(), cash + 140);
    // Twelve steps are 0.24 seconds, just under the 0.3-second delay; the six after them reach
    // 0.36 and pass it.
    for (int i = 0; i < 12; ++i) engine::World::Step(0.02f);
    EXPECT_EQ(closes_, 0);
    for (int i = 0; i < 6; ++i) engine::World::Step(0.02f);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(gc_->Money(), cash + 140);
}

TEST_F(LeagueCanvasTest, TheFirstPlaceTripledPaysFifteenRewardUnitsAndSixtyGold) {
    PlayerAt(0);
    popup_->gameObject()->SetActive(true);
    EXPECT_EQ(popup_->reward1->text, "+700");
    EXPECT_EQ(popup_->reward2->text, "+20");
    EXPECT_EQ(popup_->moveTo->text, "Move to the next league");
    const int cash = gc_->Money(), gold = gc_->MoneyGold();
    // Takes the multiplier directly: five units times three times 140 makes 2100 money, and 20
    // gold becomes 60. The promotion is not multiplied and stays at one league.
    popup_->GetReward(3);
    for (int i = 0; i < 30; ++i) engine::World::Step(0.02f);
    EXPECT_EQ(gc_->Money(), cash + 15 * 140);
    EXPECT_EQ(gc_->MoneyGold(), gold + 60);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(league_->GetLeaderboardData()->league, 1);
}

}  // namespace
