#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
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
    for (auto [left, text] :
         {Case{TimeSpan(2, 5, 10, 0), "Season ends in: 53h 10m"}, Case{TimeSpan(0, 0, 0, 30), "Season ends in: 0h 1m"},
          Case{TimeSpan(0, 0, 59, 59), "Season ends in: 0h 59m"}, Case{TimeSpan(0, 0, 0, 0), "Season end"},
          Case{TimeSpan(0, 0, -5, 0), "Season end"}})
        EXPECT_EQ(LeaderBoard::TimerText(left), text) << left.ticks;
}

TEST(LeaderBoardTexts, NameFilter) {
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
    for (auto [place, target] : {Case{0, 0}, Case{1, 0}, Case{5, 630}, Case{14, 2052}, Case{15, 2160}, Case{19, 2160}})
        EXPECT_FLOAT_EQ(LeaderBoard::ScrollTarget(place, 20, 3160, 1000), target) << place;
    EXPECT_FLOAT_EQ(LeaderBoard::ScrollTarget(12, 20, 800, 1000), 0);  // no taller than the view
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
        for (PlayerInfo& p : *league_->GetLeaderboardData()->playersList) p.score = p.isMainPlayer ? 99999 : 10;
        popup_ = engine::GameObject::Create("PopUp")->AddComponent<LeaderboardPopUp>();
        popup_->ClosePopUpCallback = [this] { ++closes_; };
    }
    LeagueController* league_ = nullptr;
    LeaderboardPopUp* popup_ = nullptr;
    int closes_ = 0;
};

TEST_F(SeasonPopUpTest, OneClaimOneCloseOneNewSeason) {
    const int money = gc_->Money(), gold = gc_->MoneyGold();
    popup_->Claim();
    popup_->Claim();
    popup_->GetReward(3);
    for (int i = 0; i < 40; ++i) engine::World::Step(0.02f);
    popup_->Close();
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(gc_->Money(), money + 5 * 140);
    EXPECT_EQ(gc_->MoneyGold(), gold + 20);
    EXPECT_EQ(league_->GetLeaderboardData()->league, 1);  // promoted once
    EXPECT_EQ(LeaderboardPopUp::MoveToText(9, 10), "Move to the next league");
    EXPECT_EQ(LeaderboardPopUp::MoveToText(10, 10), "You did not move to the next league");
}

}  // namespace
