/*
 * Checks LeagueController's season cycle: drawing a roster of bots, moving their scores with the
 * clock, ranking, paying by place, promoting, and keeping the season in an encrypted file. The
 * fixture fixes the local offset and replaces the UTC clock, so dates and progress are exact, and
 * it fills leaguesList before a test calls Init(), which draws scores from it. Tests then edit the
 * live season data through references and read the result back from the controller or from
 * storage. Since ranking reorders the roster in place, a player is looked up again after it and
 * not held by index.
 */
#include "game/progression/Leaderboard/LeagueController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Crypto.h"
#include "engine/io/JsonUtility.h"
#include "engine/io/Storage.h"
#include "engine/math/DateTime.h"
#include "platform/Services.h"
#include "tests/game/foundation/FoundationFixture.h"

using engine::DateTime;
using engine::io::Storage;

namespace {

class LeagueTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Season dates are written in local time with their offset, so the machine's own time zone
        // must not leak into the expected strings.
        DateTime::SetFixedLocalOffset(engine::TimeSpan(0, 3, 0, 0));
        SetLocalNow(2026, 3, 2, 23, 59);
        // Seven is the lowest level at which a season is kept; one below it, a win writes nothing.
        gc_->_saveGame.currLevel = 7;
        league_ = engine::GameObject::Create("League")->AddComponent<LeagueController>();
        league_->Awake();
        for (int i = 0; i < 5; ++i)
            league_->leaguesList.push_back(
                LeagueInfo{"league" + std::to_string(i), {}, 1000 * (i + 1), 3000 * (i + 1)});
    }
    // Clock and offset are static, shared by the whole test process, and would carry over into
    // later tests if they were left set.
    void TearDown() override {
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset({});
    }
    // Takes local wall time and installs the matching UTC clock by subtracting the fixed three
    // hours: 23:59 local becomes 20:59 UTC. The clock then stands still until it is set again.
    static void SetLocalNow(int year, int month, int day, int hour, int minute) {
        const std::int64_t utc =
            DateTime::FromParts(year, month, day, hour, minute)->ticks() - engine::TimeSpan(0, 3, 0, 0).ticks;
        DateTime::SetUtcClock([utc] { return utc; });
    }
    // A reference into the current season. Init(), UpdateLeague() and loading can replace that
    // data, so tests call this again afterwards.
    std::vector<PlayerInfo>& Roster() { return *league_->GetLeaderboardData()->playersList; }
    // Finds the player by flag because ranking moves the row; index 0 holds the player only in a
    // newly drawn roster.
    PlayerInfo& Me() {
        for (PlayerInfo& p : Roster())
            if (p.isMainPlayer) return p;
        throw std::logic_error("no player");
    }
    // Puts the player at `place` (0-based) by score.
    void PlacePlayer(int place) {
        int score = 100000;
        for (PlayerInfo& p : Roster())
            if (!p.isMainPlayer) p.score = p.startScore = p.endScore = p.zeroPoints = 0;
        int i = 0;
        for (PlayerInfo& p : Roster()) {
            if (p.isMainPlayer) continue;
            // Leaves a gap of one step for the player. For place 9, the first nine bots get 100000
            // down to 99920, the player 99910, and the next bot 99900, so no tie can blur the
            // place.
            p.score = score - 10 * (i < place ? i : i + 1);
            ++i;
        }
        Me().score = score - 10 * place;
    }

    LeagueController* league_ = nullptr;
};

TEST_F(LeagueTest, ANewSeasonHasItsRosterDatesAndDrawnScores) {
    // Fixes the random draws so that a failure can be repeated; the checks below are ranges and
    // hold for more than this seed.
    engine::Random::SeedScope seed(11);
    league_->Init();
    const LeaderboardData& d = *league_->GetLeaderboardData();
    ASSERT_EQ(d.playersList->size(), 20u);
    EXPECT_EQ(d.league, 0);
    EXPECT_EQ(d.xValue, 140);
    EXPECT_EQ(d.lastKnownPlace, -1);
    EXPECT_TRUE(std::regex_match(*d.playerName, std::regex("Player[0-9]{7}"))) << *d.playerName;
    EXPECT_EQ(*d.seasonStartDate, "2026-03-02T23:59:00.0000000+03:00");
    // The end is midnight three calendar days after the start date, not 72 hours later: a season
    // begun at 23:59 lasts two days and one minute.
    EXPECT_EQ(*d.seasonEndDate, "2026-03-05T00:00:00.0000000+03:00");

    int silent = 0;
    for (std::size_t i = 0; i < 20; ++i) {
        const PlayerInfo& p = (*d.playersList)[i];
        EXPECT_EQ(p.isMainPlayer, i == 0);
        if (i >= 1 && i <= 10) {
            EXPECT_FLOAT_EQ(p.skillMultiplier, 0.1f * static_cast<float>(i));
            // Skill places the bot within the league's span, and the end score then varies by five
            // percent. Bot 5 has skill 0.5 and base 2000, so it ends between 1900 and 2100.
            const float base = std::nearbyint(1000 + std::clamp(p.skillMultiplier, 0.f, 1.f) * 2000);
            EXPECT_GE(p.endScore, std::floor(0.95 * base)) << i;
            EXPECT_LE(p.endScore, std::ceil(1.05 * base)) << i;
        }
        if (i > 10) {
            EXPECT_EQ(p.skillMultiplier, 0);
            if (p.zeroPoints) {
                ++silent;
                EXPECT_EQ(p.endScore, 0);
            } else {
                EXPECT_GE(p.endScore, 140);
                EXPECT_LT(p.endScore, 1000);
            }
            // Bots 11 to 17 are silent in every draw, while 18 and 19 may be either, hence at
            // least seven silent ones below.
            if (i <= 17) {
                EXPECT_TRUE(p.zeroPoints) << i;
            }
        }
        if (i > 0 && !p.zeroPoints) {
            // A bot starts at 85 percent of its end score, so one ending at 2000 starts at 1700.
            // No time has passed yet, so its score equals the start.
            EXPECT_EQ(p.startScore, static_cast<int>(std::nearbyint(p.endScore * 0.85f))) << i;
            EXPECT_EQ(p.score, p.startScore) << i;
        }
    }
    EXPECT_GE(silent, 7);
    // Bot names are unique in the run.
    std::set<std::string> names(league_->usedPlayerNames.begin(), league_->usedPlayerNames.end());
    EXPECT_EQ(names.size(), 19u);
}

TEST_F(LeagueTest, BotsMoveFromStartToEndScoreByTheMinute) {
    engine::Random::SeedScope seed(3);
    // Starting at midnight makes the season exactly three days long, so the minutes below turn
    // into round fractions: 1080 of 4320 is a quarter.
    SetLocalNow(2026, 3, 2, 0, 0);
    league_->Init();  // a season of exactly 3 days: 4320 minutes
    // A copy, since updating the scores may reorder the roster; the bot is found again by name in
    // each case.
    const PlayerInfo bot = Roster()[5];
    struct Case {
        int minutes;
        float progress;
    };
    for (auto [minutes, progress] : {Case{0, 0.f}, Case{1080, 0.25f}, Case{4320, 1.f}, Case{9000, 1.f}}) {
        // Back to the season's start before each case, so the minutes count from there and do not
        // add up.
        SetLocalNow(2026, 3, 2, 0, 0);
        // The time is computed while the old clock is still installed and captured as a plain
        // number. A lambda calling UtcNow() itself would call itself once installed.
        DateTime::SetUtcClock([t = DateTime::UtcNow().AddMinutes(minutes).ticks()] { return t; });
        league_->UpdatePlayersScores(0, -1);
        const PlayerInfo& now =
            *std::find_if(Roster().begin(), Roster().end(), [&](const PlayerInfo& p) { return p.name == bot.name; });
        // A straight line from start to end: between 1700 and 2000, a quarter of the season gives
        // 1775. Past the end, 9000 minutes still give the end score.
        EXPECT_EQ(now.score, bot.startScore + static_cast<int>(std::nearbyint(
                                                  progress * static_cast<float>(bot.endScore - bot.startScore))))
            << minutes;
    }
    league_->UpdatePlayersScores(250, 999);
    EXPECT_EQ(Me().score, 250);
    EXPECT_EQ(league_->GetLeaderboardData()->xValue, 140);  // the season's value stays
}

TEST_F(LeagueTest, RewardsByPlace) {
    league_->Init();
    struct Case {
        int place;
        int money;
        int gold;
    };
    // With the season value at 140, the places pay five, three, two and one times that amount.
    // Gold stops after place 9, and a place of -1 is paid like the last ones.
    for (auto [place, money, gold] : {Case{0, 700, 20}, Case{1, 420, 12}, Case{2, 420, 12}, Case{3, 280, 5},
                                      Case{9, 280, 5}, Case{10, 140, 0}, Case{19, 140, 0}, Case{-1, 140, 0}}) {
        const RewardsForPlace r = league_->GetRewardForPlace(place);
        // Where no gold is due the item is left out altogether, so callers cannot count on a
        // second entry.
        ASSERT_EQ(r.rewardItems.size(), gold > 0 ? 2u : 1u) << place;
        EXPECT_EQ(r.rewardItems[0].rewardType, RewardTypes::dollars);
        EXPECT_EQ(r.rewardItems[0].amount, money) << place;
        if (gold > 0) {
            EXPECT_EQ(r.rewardItems[1].amount, gold) << place;
        }
    }
}

TEST_F(LeagueTest, AnEditedSeasonValueNeverTakesMoneyAndHoldsAtTheLimit) {
    league_->Init();
    struct Case {
        int xValue;
        std::size_t items;
        int money;
        int warnings;
    };
    // The first place multiplies by five. A negative value drops the money item and logs one
    // warning; a billion would make five billion, beyond a 32-bit int, so the amount stops at
    // 2147483647.
    for (auto [xValue, items, money, warnings] : {Case{-500, 1u, 0, 1}, Case{1'000'000'000, 2u, 2147483647, 0}}) {
        engine::LogCapture log;
        league_->GetLeaderboardData()->xValue = xValue;
        const RewardsForPlace r = league_->GetRewardForPlace(0);
        ASSERT_EQ(r.rewardItems.size(), items) << xValue;
        // Taken from the back because gold is the only item in the negative case and the second
        // one in the other.
        EXPECT_EQ(r.rewardItems.back().rewardType, RewardTypes::gold) << "the place's gold is still paid";
        if (items == 2) {
            EXPECT_EQ(r.rewardItems[0].amount, money) << xValue;
        }
        EXPECT_EQ(log.Count(engine::LogType::Warning, "xValue " + std::to_string(xValue)), warnings) << xValue;
    }
}

TEST_F(LeagueTest, TheFirstTenMoveUpAndTheTopLeagueStays) {
    struct Case {
        int league;
        int place;
        int next;
    };
    // Place 9 is the last that promotes and 10 the first that stays. Last place in league 2 does
    // not move down, and league 4, the highest of the five, has nowhere further to go.
    for (auto [from, place, next] : {Case{0, 0, 1}, Case{0, 9, 1}, Case{0, 10, 0}, Case{2, 19, 2}, Case{4, 0, 4}}) {
        league_->Init();
        league_->GetLeaderboardData()->league = from;
        PlacePlayer(place);
        ASSERT_EQ(league_->GetPlayerPlaceInLegue(), place);
        const std::string name = *league_->GetLeaderboardData()->playerName;
        league_->UpdateLeague();
        const LeaderboardData& d = *league_->GetLeaderboardData();
        EXPECT_EQ(d.league, next) << from << " " << place;
        EXPECT_EQ(*d.playerName, name);
        // The new season starts the player from zero with no known place, while the name carries
        // over.
        EXPECT_EQ(Me().score, 0);
        EXPECT_EQ(d.lastKnownPlace, -1);
        league_->ClearLeaguedata();
    }
}

TEST_F(LeagueTest, EqualScoresKeepTheirOrder) {
    league_->Init();
    for (PlayerInfo& p : Roster()) p.score = 500;
    const std::vector<PlayerInfo> before = Roster();
    // Asked three times because ranking sorts the live roster: an unstable sort could shuffle
    // equal rows a little more on each call.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(league_->GetPlayerPlaceInLegue(), 0);
    EXPECT_EQ(Roster(), before);

    // Mixed scores, ties among them and a negative one: the order a stable sort gives.
    const int scores[] = {300, 500, 300, 0, 500, -20, 300, 7, 500, 0, 300, 2000000000, -20, 7, 500, 1, 300, 0, 9, 500};
    for (std::size_t i = 0; i < Roster().size(); ++i) Roster()[i].score = scores[i % std::size(scores)];
    std::vector<PlayerInfo> expected = Roster();
    std::stable_sort(expected.begin(), expected.end(),
                     [](const PlayerInfo& a, const PlayerInfo& b) { return a.score > b.score; });
    const auto mine =
        std::find_if(expected.begin(), expected.end(), [](const PlayerInfo& p) { return p.isMainPlayer; });
    // The player holds the first 300. One score of two billion and five of 500 stand above it, so
    // the expected place is 6.
    EXPECT_EQ(league_->GetPlayerPlaceInLegue(), mine - expected.begin());
    EXPECT_EQ(Roster(), expected);
}

TEST_F(LeagueTest, BelowLevelSevenAWinWritesNothing) {
    gc_->_saveGame.currLevel = 6;
    league_->UpdatePlayersScores(500, 140);
    EXPECT_FALSE(Storage::Exists("leaderboard"));
}

TEST_F(LeagueTest, AvatarsFollowTheSkinAndTheLevel) {
    gc_->_saveGame.currSkinPers = 12;
    EXPECT_EQ(league_->GetMainPlayerAvatar().avatarId, 12);
    EXPECT_EQ(league_->GetMainPlayerAvatar().backId, 1);
    gc_->_saveGame.currSkinPers = 3;
    EXPECT_EQ(league_->GetMainPlayerAvatar().backId, 2);
    engine::Random::SeedScope seed(5);
    for (int i = 0; i < 200; ++i) {
        // Membership is all that is checked, so an id that never comes up does not fail the test;
        // 200 draws make a forbidden one likely to show.
        const PlayersAvatars a = league_->GetAvatar();  // level 7: at most 9.8, below 10
        EXPECT_TRUE(a.avatarId == 1 || a.avatarId == 2 || a.avatarId == 6) << a.avatarId;
    }
    gc_->_saveGame.currLevel = 20;  // c from 12 to 28: rows up to minimum level 21
    for (int i = 0; i < 200; ++i) {
        const PlayersAvatars a = league_->GetAvatar();
        EXPECT_TRUE(std::set<int>({1, 2, 6, 12, 3, 4}).count(a.avatarId)) << a.avatarId;
    }
}

TEST_F(LeagueTest, TheFileIsTheEncryptedJsonWithThePaddedKey) {
    engine::LogCapture log;
    league_->Init();
    const std::string text = *Storage::ReadText("leaderboard");
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const std::string key = platform::Services::settings().keys.leagueKey;
    ASSERT_EQ(key.size(), 22u);
    // Ten spaces bring the 22-character key to 32 bytes, the key length of AES-256. Changing the
    // padding, the mode or the IV would make existing saves unreadable.
    const auto plain = engine::io::Aes::DecryptCbc(engine::io::ToBytes(key + std::string(10, ' ')),
                                                   LeagueController::kFileIv, engine::io::Base64::Decode(text).value());
    ASSERT_TRUE(plain);
    EXPECT_EQ(engine::io::ToText(plain.value()), engine::io::JsonUtility::ToJson(*league_->GetLeaderboardData()));
    // Pins the field order as well: the comparison above uses the same serializer on both sides
    // and would not notice a reordering.
    EXPECT_EQ(engine::io::ToText(plain.value()).rfind("{\"playersList\":[{\"name\":", 0), 0u);

    auto* again = engine::GameObject::Create("League2")->AddComponent<LeagueController>();
    again->Awake();
    again->LoadLeaderboardData();
    // A second controller shares no memory with the first, so equality shows that everything
    // needed comes back from the file.
    EXPECT_EQ(*again->GetLeaderboardData(), *league_->GetLeaderboardData());
    EXPECT_FALSE(log.Contains(key));
}

TEST_F(LeagueTest, ADamagedFileIsSetAsideAndANewSeasonStarts) {
    struct Case {
        std::string name;
        std::function<void(LeagueController&)> damage;
    };
    // Each lambda damages the stored text at a different stage: decoding, decryption, or length.
    // They return void, as ASSERT_TRUE requires, and a failed assertion leaves only the lambda.
    const std::vector<Case> cases = {
        {"not base64", [](LeagueController&) { ASSERT_TRUE(Storage::WriteText("leaderboard", "%%%")); }},
        {"another key",
         [](LeagueController& l) {
             LeagueController other;
             // The same length as the real key, so padding still yields a valid key and the
             // failure has to come from the contents.
             other.encryptionKey = "AnotherKeyOf22Letters!";
             ASSERT_TRUE(Storage::WriteText("leaderboard", other.Encode(*l.GetLeaderboardData())));
         }},
        {"truncated", [](LeagueController&) {
             const std::string t = *Storage::ReadText("leaderboard");
             // Eight Base64 characters carry four to six bytes here, so the text still decodes but
             // no longer fills whole 16-byte cipher blocks.
             ASSERT_TRUE(Storage::WriteText("leaderboard", t.substr(0, t.size() - 8)));
         }}};
    for (const Case& c : cases) {
        league_->Init();
        // A non-zero league is saved first, so finding league 0 after the reload proves that a new
        // season was drawn.
        league_->GetLeaderboardData()->league = 3;
        league_->SaveLeaderboardData();
        const std::string oldName = *league_->GetLeaderboardData()->playerName;
        c.damage(*league_);
        const std::string damaged = *Storage::ReadText("leaderboard");
        engine::LogCapture log;
        league_->Init();
        EXPECT_EQ(league_->GetLeaderboardData()->league, 0) << c.name;
        EXPECT_NE(*league_->GetLeaderboardData()->playerName, oldName) << c.name;
        // The newest damaged file takes the plain name in every pass, so the earlier ones must
        // have been moved on before it was written.
        EXPECT_EQ(Storage::ReadText("leaderboard.bad"), damaged) << c.name;
        EXPECT_TRUE(log.Contains("Failed to load players list: ")) << c.name;
        EXPECT_FALSE(log.Contains(platform::Services::settings().keys.leagueKey)) << c.name;
    }
    EXPECT_TRUE(Storage::Exists("leaderboard.bad.2"));  // three kept
}

TEST_F(LeagueTest, AFileThatCannotBeReadIsNotWrittenOver) {
    // A directory in the file's place exists but cannot be read as text. The stored data is then
    // unknown, not damaged, so it is neither set aside nor replaced.
    std::filesystem::create_directories(engine::io::Storage::DataFolder() / "leaderboard");
    engine::LogCapture log;
    league_->Init();
    EXPECT_TRUE(std::filesystem::is_directory(engine::io::Storage::DataFolder() / "leaderboard"));
    EXPECT_EQ(league_->GetLeaderboardData()->playersList->size(), 20u);  // the run plays on in memory
    EXPECT_FALSE(Storage::Exists("leaderboard.bad"));
}

TEST_F(LeagueTest, SeasonEndAndDeveloperOperations) {
    league_->Init();
    EXPECT_FALSE(league_->CheckIfSeasonEnds());
    SetLocalNow(2026, 3, 5, 0, 1);
    EXPECT_TRUE(league_->CheckIfSeasonEnds());
    // The clock returns to mid-season, so the next check passes only if SetDebugSeasonEndTime()
    // moved the end itself.
    SetLocalNow(2026, 3, 3, 12, 0);
    league_->SetDebugSeasonEndTime();
    EXPECT_TRUE(league_->CheckIfSeasonEnds());
    league_->GetLeaderboardData()->seasonEndDate = "garbage";
    // An unreadable date gives the minimum time, which lies before any clock value, and the score
    // update below still has to work with it.
    EXPECT_EQ(league_->GetSeasonEndTime(), DateTime::MinValue());
    league_->UpdatePlayersScores(50000, -1);
    EXPECT_EQ(Me().score, 50000);
    league_->SaveLastKnownPlace();
    // With 50000 the player is above every bot, since league 0 draws no more than 3150, so the
    // saved place is 0.
    EXPECT_EQ(league_->GetLastKwonPlace(), 0);
    league_->ResetAll();
    EXPECT_EQ(Me().score, 0);
}

}  // namespace
