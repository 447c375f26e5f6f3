#include "game/progression/dailyReward/DailyRewardManager.h"
#include "game/progression/dailyReward/DailyRewardUI.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Storage.h"
#include "engine/math/DateTime.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"
#include "tests/game/foundation/FoundationFixture.h"

using engine::DateTime;
using engine::io::Prefs;

namespace {

// Local time at UTC+03:00, as the device's clock would give it.
void SetLocalNow(int year, int month, int day, int hour, int minute) {
    const DateTime local = *DateTime::FromParts(year, month, day, hour, minute);
    const std::int64_t utc = local.ticks() - engine::TimeSpan(0, 3, 0, 0).ticks;
    DateTime::SetUtcClock([utc] { return utc; });
}

class DailyRewardTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Resources::SetContentRoot(std::filesystem::path(SNIPER_SOURCE_DIR) / "content");
        DateTime::SetFixedLocalOffset(engine::TimeSpan(0, 3, 0, 0));
        SetLocalNow(2026, 3, 2, 9, 0);  // a Monday
    }
    void TearDown() override {
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset({});
    }

    void WriteSave(int level, bool skin5Owned = false, float multiMoney = 5) {
        Save s;
        AddSkinAndRifleRecords(s);
        s.currLevel = level;
        s.multiMoney = multiMoney;
        (*s.HeroSkinsData)[4].Open = skin5Owned;
        s.QueueEquips->Add(5, EquipForQueue::EquipTypeEnum::SKIN, 1, 0);
        s.QueueEquips->Add(2, EquipForQueue::EquipTypeEnum::GUN, 1, 0);
        ASSERT_TRUE(SaveFile::Write(s));
    }

    DailyRewardManager* NewService() {
        auto* m = engine::GameObject::Create("DailyReward")->AddComponent<DailyRewardManager>();
        m->Awake();
        return m;
    }

    // Claims the first unclaimed day as the window does: marked in the file, then recorded.
    void Claim(DailyRewardManager& m) {
        Save s = SaveFile::Load();
        for (OneDayRewards& d : *s.DailyRewardsDate->Days)
            if (!d.IsClaimed) {
                d.IsClaimed = true;
                if (d.IsFinalReward) (*s.HeroSkinsData)[4].Open = true;
                ASSERT_TRUE(SaveFile::Write(s));
                m.SetClaimDay(d);
                return;
            }
        FAIL() << "no unclaimed day";
    }

    static int FirstUnclaimed() {
        const Save s = SaveFile::Load();
        int i = 1;
        for (const OneDayRewards& d : *s.DailyRewardsDate->Days) {
            if (!d.IsClaimed) return i;
            ++i;
        }
        return 0;
    }
};

TEST_F(DailyRewardTest, ActiveFromLevelSevenWithAClaimDueAtOnce) {
    WriteSave(6);
    DailyRewardManager* m = NewService();
    m->CheckStartDailyLogic();
    EXPECT_FALSE(m->CanClaimToday());
    EXPECT_FALSE(m->CanShowBtnLobby(6));
    EXPECT_FALSE(SaveFile::Load().DailyRewardsDate->Days);

    WriteSave(7);
    m->CheckStartDailyLogic();
    EXPECT_TRUE(m->CanClaimToday());
    EXPECT_TRUE(m->CanShowBtnLobby(7));
    const Save s = SaveFile::Load();
    ASSERT_TRUE(s.DailyRewardsDate->Days);
    EXPECT_EQ(s.DailyRewardsDate->Days->size(), 7u);
    EXPECT_EQ((*s.DailyRewardsDate->Days)[0].Rewards->front().Amount, 500);
    // Skin 5 is the daily reward's own: out of the equipment queue, the rifle stays.
    ASSERT_EQ(s.QueueEquips->Queue->size(), 1u);
    EXPECT_EQ(s.QueueEquips->Queue->front().Id, 2);
    EXPECT_EQ(Prefs::GetString("LastClaimDate"), "0001-01-01T00:00:00.0000000");
}

TEST_F(DailyRewardTest, MissedDaysCostNothingAndTheDayTurnsAtLocalMidnight) {
    WriteSave(7);
    DailyRewardManager* m = NewService();
    m->CheckStartDailyLogic();
    for (int i = 0; i < 3; ++i) {
        Claim(*m);
        EXPECT_FALSE(m->CanClaimToday());
    }
    EXPECT_EQ(Prefs::GetString("LastClaimDate"), "2026-03-02T00:00:00.0000000+03:00");

    // 23:59 the same day: still nothing, in this run or the next.
    SetLocalNow(2026, 3, 2, 23, 59);
    EXPECT_FALSE(m->CanShowAttention());
    m->_canClaimOnStartGame = true;
    m->CheckStartDailyLogic();
    EXPECT_FALSE(m->CanClaimToday());

    // Friday: day 4, not day 7.
    SetLocalNow(2026, 3, 6, 0, 0);
    EXPECT_TRUE(m->CanShowAttention());
    m->CheckStartDailyLogic();
    EXPECT_TRUE(m->CanClaimToday());
    EXPECT_EQ(FirstUnclaimed(), 4);
}

TEST_F(DailyRewardTest, AClockSetBackOrAnUnreadableDateCostsNoClaim) {
    WriteSave(7);
    DailyRewardManager* m = NewService();
    m->CheckStartDailyLogic();
    Claim(*m);
    SetLocalNow(2026, 2, 20, 12, 0);
    m->_canClaimOnStartGame = true;
    m->CheckStartDailyLogic();
    EXPECT_FALSE(m->CanClaimToday());

    Prefs::SetString("LastClaimDate", "2 mars 2026");
    engine::LogCapture log;
    m->CheckStartDailyLogic();
    EXPECT_TRUE(m->CanClaimToday());
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST_F(DailyRewardTest, TheFinalDayInstallsTheRebalancedSecondSchedule) {
    struct Case {
        float multiMoney;
        int r;
    };
    for (auto [multi, r] : {Case{5, 1000}, Case{30, 2000}}) {
        WriteSave(7, false, multi);
        Prefs::DeleteKey("LastClaimDate");
        DailyRewardManager* m = NewService();
        m->CheckStartDailyLogic();
        for (int i = 0; i < 7; ++i) Claim(*m);
        const Save s = SaveFile::Load();
        const auto& days = *s.DailyRewardsDate->Days;
        EXPECT_FALSE(days[0].IsClaimed) << multi;
        EXPECT_EQ(days[0].Rewards->front().Amount, r) << multi;
        EXPECT_EQ(days[3].Rewards->front().Amount, 1000) << multi;  // configured, kept
        EXPECT_EQ(days[5].Rewards->front().Amount, r * 5 / 2) << multi;
        EXPECT_EQ(days[6].Rewards->front().Amount, 3 * r) << multi;
        EXPECT_EQ((*days[6].Rewards)[2].Type, RewardType::Card) << multi;
        EXPECT_FALSE(m->CanClaimToday());
        engine::Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(DailyRewardTest, RebalanceKeepsConfiguredAmounts) {
    DailyRewardsDate c;
    c.Days.emplace();
    for (int i = 0; i < 7; ++i) {
        OneDayRewards d;
        d.Rewards->push_back(OneReward{i == 5 ? 4321 : 0, RewardType::Money});
        c.Days->push_back(d);
    }
    DailyRewardManager::Rebalance(c, 5);
    EXPECT_EQ((*c.Days)[0].Rewards->front().Amount, 1000);
    EXPECT_EQ((*c.Days)[1].Rewards->front().Amount, 0);
    EXPECT_EQ((*c.Days)[5].Rewards->front().Amount, 4321);
    EXPECT_EQ((*c.Days)[6].Rewards->front().Amount, 3000);
}

TEST_F(DailyRewardTest, ASecondServiceDestroysItself) {
    WriteSave(7);
    DailyRewardManager* first = NewService();
    DailyRewardManager* second = NewService();
    EXPECT_EQ(DailyRewardManager::Instance(), first);
    (void)second;
    second->Start();  // its start logic does not run
    EXPECT_EQ(SaveFile::Load().DailyRewardsDate->Days, std::nullopt);
}

TEST_F(DailyRewardTest, TheLevelControllerAndTheServiceKeepEachOthersChanges) {
    WriteSave(7);
    gc_->_saveGame = SaveFile::Load();
    gc_->CurrLevel() = 7;
    gc_->_saveGame.DailyRewardsDate = DailyRewardsDate{};  // as a save from before the calendar
    DailyRewardManager* m = NewService();
    gc_->TryToShowDailyReward();
    ASSERT_TRUE(gc_->GetSave().DailyRewardsDate->Days);
    EXPECT_EQ(gc_->GetSave().QueueEquips->Queue->size(), 1u);
    EXPECT_TRUE(m->CanClaimToday());

    // A win the controller has not saved yet, then the claim as the window makes it.
    gc_->CurrLevel() = 8;
    (*gc_->GetSave().DailyRewardsDate->Days)[0].IsClaimed = true;
    gc_->saveGame();
    m->SetClaimDay((*gc_->GetSave().DailyRewardsDate->Days)[0]);
    m->CheckRebalansReward();  // a later service write
    gc_->CurrLevel() = 9;
    gc_->saveGame();

    const Save s = SaveFile::Load();
    EXPECT_EQ(s.currLevel, 9);
    EXPECT_TRUE((*s.DailyRewardsDate->Days)[0].IsClaimed);
    ASSERT_EQ(s.QueueEquips->Queue->size(), 1u);
    EXPECT_EQ(s.QueueEquips->Queue->front().Id, 2);
}

TEST_F(DailyRewardTest, TheWindowPaysTheDayOnceAndTheBackKeyWaitsForAClaim) {
    WriteSave(7);
    DailyRewardManager* m = NewService();
    m->CheckStartDailyLogic();
    gc_->_saveGame = SaveFile::Load();
    const int money = gc_->Money();
    auto* window = engine::GameObject::Create("Window")->AddComponent<DailyRewardUI>();
    window->LoadAllReward();
    EXPECT_EQ(window->_currReward, 0);
    window->ClaimCurrReward();
    window->ClaimCurrReward();
    EXPECT_EQ(gc_->Money(), money + 500);
    EXPECT_TRUE((*SaveFile::Load().DailyRewardsDate->Days)[0].IsClaimed);
    EXPECT_FALSE(m->CanClaimToday());

    // A window opened again the same day: nothing to claim, the time to midnight.
    auto* again = engine::GameObject::Create("Window2")->AddComponent<DailyRewardUI>();
    again->LoadAllReward();
    again->ClaimCurrReward();
    EXPECT_EQ(gc_->Money(), money + 500);
    again->BackBtn();
    EXPECT_TRUE(again->Closed());

    // The final day's skin: the back key waits while the bundle window grants it.
    Save s = SaveFile::Load();
    for (std::size_t i = 0; i < 6; ++i) (*s.DailyRewardsDate->Days)[i].IsClaimed = true;
    ASSERT_TRUE(SaveFile::Write(s));
    gc_->_saveGame = s;
    m->SetCanClaimInBtnLobby();
    auto* final = engine::GameObject::Create("Window3")->AddComponent<DailyRewardUI>();
    final->LoadAllReward();
    final->ClaimCurrReward();
    EXPECT_TRUE(m->ShowPopapRewardHero);
    final->BackBtn();
    EXPECT_FALSE(final->Closed());
    m->ShowPopapRewardHero = false;
    for (int i = 0; i < 40; ++i) engine::World::Step(0.02f);
    EXPECT_TRUE(final->Closed());
    EXPECT_EQ(gc_->Money(), money + 500 + 3000);
}

TEST(DailyRewardTexts, TimeToTheNextClaim) {
    EXPECT_EQ(DailyRewardUI::TimeText(engine::TimeSpan(0, 7, 5, 30)), "07h 05m");
    EXPECT_EQ(DailyRewardUI::TimeText(engine::TimeSpan(0, 0, 0, 0)), "00h 00m");
    EXPECT_EQ(DailyRewardUI::TimeText(engine::TimeSpan(0, -1, 0, 0)), "00h 00m");
}

}  // namespace
