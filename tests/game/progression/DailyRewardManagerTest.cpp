/*
 * Runs the daily reward calendar end to end: the service that decides when a claim is due, the
 * window that pays it, and the flight of icons into the backpack. They share the save file, the
 * LastClaimDate preference and the level controller's own copy of the save, so a test that pays
 * writes the file first, starts the service, copies the file into the controller and then opens a
 * window. Time stands still at UTC+03:00 and moves when a test sets it. One fixture covers the
 * service and bare windows; the one derived from it loads the shipped prefabs.
 */
#include "game/progression/dailyReward/DailyRewardManager.h"
#include "game/progression/dailyReward/DailyRewardUI.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/UI/UiImageBasedParticleSystem.h"
#include "game/progression/dailyReward/CanvasBackPack.h"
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
    // Example: 09:00 on 2 March becomes 06:00 UTC. The offset here has to match the one SetUp()
    // fixes, or local midnight would move.
    const DateTime local = *DateTime::FromParts(year, month, day, hour, minute);
    const std::int64_t utc = local.ticks() - engine::TimeSpan(0, 3, 0, 0).ticks;
    // The clock returns the same instant until the next call, so stepping the world does not move
    // the date.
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

    // Queues skin 5 and gun 2, of which the service is expected to remove the skin. HeroSkinsData
    // is indexed from 0, so skin 5 is entry 4.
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
                // The mark has to be in the file before SetClaimDay(): on the final day that call
                // leads to a new schedule, and a later write of s would put the old one back.
                ASSERT_TRUE(SaveFile::Write(s));
                m.SetClaimDay(d);
                return;
            }
        FAIL() << "no unclaimed day";
    }

    // Counts from 1 and gives 0 when all days are claimed. The save must already hold a schedule.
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
    // The same service picks up the new level, as CheckStartDailyLogic() goes by the save in the
    // file.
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
        // Claim() does not ask CanClaimToday(), so three days can be claimed on one date.
        Claim(*m);
        EXPECT_FALSE(m->CanClaimToday());
    }
    EXPECT_EQ(Prefs::GetString("LastClaimDate"), "2026-03-02T00:00:00.0000000+03:00");

    // 23:59 the same day: still nothing, in this run or the next.
    SetLocalNow(2026, 3, 2, 23, 59);
    EXPECT_FALSE(m->CanShowAttention());
    // Setting the flag again plays the part of a new start of the game without building a second
    // service.
    m->_canClaimOnStartGame = true;
    m->CheckStartDailyLogic();
    EXPECT_FALSE(m->CanClaimToday());

    // Friday: day 4, not day 7.
    SetLocalNow(2026, 3, 6, 0, 0);
    // Four days have passed since the last claim, yet the schedule goes on with day 4, as it
    // follows claims and not dates.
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
    // Ten days before the recorded claim: a date earlier than the last one must not count as a new
    // day.
    SetLocalNow(2026, 2, 20, 12, 0);
    m->_canClaimOnStartGame = true;
    m->CheckStartDailyLogic();
    EXPECT_FALSE(m->CanClaimToday());

    // Text that is no stored date counts as no claim at all, so the claim is due again and the
    // cause goes to the log.
    Prefs::SetString("LastClaimDate", "2 mars 2026");
    engine::LogCapture log;
    m->CheckStartDailyLogic();
    EXPECT_TRUE(m->CanClaimToday());
    EXPECT_TRUE(log.Contains("unreadable"));
}

// r is the base amount of the new schedule: multiMoney 5 gives 1000 and 30 gives 2000. With 1000
// the sixth day pays 2500 and the seventh 3000; with 2000 they pay 5000 and 6000.
TEST_F(DailyRewardTest, TheFinalDayInstallsTheRebalancedSecondSchedule) {
    struct Case {
        float multiMoney;
        int r;
    };
    for (auto [multi, r] : {Case{5, 1000}, Case{30, 2000}}) {
        WriteSave(7, false, multi);
        // The claim date of the previous round would otherwise still count as today's, as the
        // clock does not move between rounds.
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
        // Without this the next round's service would find an instance in place and destroy
        // itself.
        engine::Object::DestroyImmediate(m->gameObject());
    }
}

// Rebalance() fills an amount of 0 on some days only: the configured 4321 stays, and the second
// day keeps its 0 because it is not among the days that get an amount.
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
    // The controller works on its own copy of the save, which is why each side could overwrite
    // what the other wrote.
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
    // The mark goes to the file through the controller, then the service records the day. When the
    // controller saves again below, its copy is older than the service's last write and still must
    // not undo it.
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
    // The repeated call stands for a second press; the money rises by 500 and not by 1000.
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
    // Days 1 to 6 are marked by hand, which leaves the final day, the one with the skin, as the
    // current one.
    for (std::size_t i = 0; i < 6; ++i) (*s.DailyRewardsDate->Days)[i].IsClaimed = true;
    ASSERT_TRUE(SaveFile::Write(s));
    gc_->_saveGame = s;
    // Makes a claim due although the date has not changed since the first one.
    m->SetCanClaimInBtnLobby();
    auto* final = engine::GameObject::Create("Window3")->AddComponent<DailyRewardUI>();
    final->LoadAllReward();
    final->ClaimCurrReward();
    EXPECT_TRUE(m->ShowPopapRewardHero);
    final->BackBtn();
    EXPECT_FALSE(final->Closed());
    m->ShowPopapRewardHero = false;
    // 40 steps of 0.02 s are 0.8 s, which covers the half second between the end of the bundle
    // window and the payment.
    for (int i = 0; i < 40; ++i) engine::World::Step(0.02f);
    EXPECT_TRUE(final->Closed());
    EXPECT_EQ(gc_->Money(), money + 500 + 3000);
}

TEST_F(DailyRewardTest, AnEditedDayNeverTakesMoneyAndHoldsGoldAtTheLimit) {
    WriteSave(7);
    DailyRewardManager* m = NewService();
    m->CheckStartDailyLogic();
    gc_->_saveGame = SaveFile::Load();
    const int money = gc_->Money();
    // Only 10 below the limit, so adding 500 would overflow an int; the sum has to stop at the
    // limit.
    gc_->MoneyGold() = std::numeric_limits<int>::max() - 10;
    (*gc_->_saveGame.DailyRewardsDate->Days)[0].Rewards =
        engine::io::List<OneReward>{OneReward{-300, RewardType::Money}, OneReward{500, RewardType::Gold}};
    engine::LogCapture log;
    auto* window = engine::GameObject::Create("Window")->AddComponent<DailyRewardUI>();
    window->LoadAllReward();
    window->ClaimCurrReward();
    EXPECT_EQ(gc_->Money(), money) << "a reward below 0 is refused";
    EXPECT_EQ(gc_->MoneyGold(), std::numeric_limits<int>::max());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "daily reward of -300"), 1);
}

// The shipped window and backpack: day 1 claimed yesterday, day 2 due with `reward`.
struct FlownDay {
    int icons = 0;           // icons launched
    std::string startLabel;  // the backpack slot's text as it slides in
    std::string endLabel;    // and after the flight
    bool closed = false;     // the window closed itself
    std::string slotText;    // day 2's "Text_count"
};

class DailyWindowTest : public DailyRewardTest {
protected:
    engine::GameObject* Child(const std::string& path) const {
        engine::Transform* t = window_->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    // A missing object or button counts as not interactable, so a true result also proves that the
    // button exists.
    static bool Interactable(engine::GameObject* go) {
        auto* b = go != nullptr ? go->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->interactable();
    }

    // Day 1 claimed on 03-02; the window opens on 03-03 at `hour` with day 2 set to `reward`.
    void Open(OneReward reward, int hour = 9) {
        WriteSave(7);
        service_ = NewService();
        service_->CheckStartDailyLogic();
        // Day 1 is claimed before the clock moves, so that 3 March is a new day and the second
        // claim is due.
        Claim(*service_);
        SetLocalNow(2026, 3, 3, hour, 0);
        Save s = SaveFile::Load();
        (*s.DailyRewardsDate->Days)[1].Rewards = engine::io::List<OneReward>{reward};
        s.Cards->SetCart(CardsData::CardTypeEnum::blue, 4);
        s.Cards->SetCart(CardsData::CardTypeEnum::pink, 1);
        ASSERT_TRUE(SaveFile::Write(s));
        // The controller gets the save only after the day and the cards were changed, or it would
        // pay the configured reward instead.
        gc_->_saveGame = s;
        gc_->Money() = 1000;
        backpack_ = engine::Object::Instantiate(
                        engine::Resources::Load<engine::GameObject>("prebaf/NEW_WINDOWS_UI/Canvas_Backpack").get())
                        ->GetComponent<CanvasBackPack>();
        backpack_->gameObject()->SetActive(false);
        engine::GameObject* canvas = engine::Object::Instantiate(
            engine::Resources::Load<engine::GameObject>("prebaf/UI/DAYLY_REW_Canvas").get());
        window_ = canvas->transform()->Find("DailyReward")->gameObject()->GetComponent<DailyRewardUI>();
        // One step lets the new window run its start, which reads the calendar; LoadAllReward() is
        // not called by hand here.
        engine::World::Step(0.02f);
    }

    FlownDay Fly(OneReward reward, const char* slot) {
        Open(reward);
        FlownDay out;
        out.slotText = Child("Slot_dayRew_2/Text_count")->GetComponent<engine::Text>()->text;
        window_->ClaimCurrReward();
        auto* label = backpack_->GetContainerTo(slot)->GetComponentInChildren<engine::Text>();
        out.startLabel = label->text;
        // The label steps once an arriving icon.
        std::string last = out.startLabel;
        // At most 300 steps, or 6 s, so a window that never closes ends the loop and shows as
        // closed being false.
        for (int i = 0; i < 300 && !window_->Closed(); ++i) {
            engine::World::Step(0.02f);
            // Icons are counted by changes of the text: 250 money in ten icons gives ten changes
            // between 1000 and 1250.
            if (label->text != last) ++out.icons, last = label->text;
        }
        out.endLabel = label->text;
        out.closed = window_->Closed();
        for (int i = 0; i < 100; ++i) engine::World::Step(0.02f);  // the backpack slides out
        return out;
    }

    DailyRewardManager* service_ = nullptr;
    CanvasBackPack* backpack_ = nullptr;
    DailyRewardUI* window_ = nullptr;
};

TEST_F(DailyWindowTest, TheCalendarMarksClaimedAndCurrentDays) {
    Open({500, RewardType::Money});
    EXPECT_EQ(window_->_currReward, 1);
    EXPECT_TRUE(Child("Slot_dayRew_1/Btn_close")->activeSelf());
    // The same child marks two states: on a claimed day it is visible but cannot be pressed, on
    // the current day it can. On the day after that it is hidden.
    EXPECT_FALSE(Interactable(Child("Slot_dayRew_1/Btn_close")));
    EXPECT_TRUE(Child("Slot_dayRew_2/Btn_close")->activeSelf());
    EXPECT_TRUE(Interactable(Child("Slot_dayRew_2/Btn_close")));
    EXPECT_FALSE(Child("Slot_dayRew_3/Btn_close")->activeSelf());
    EXPECT_TRUE(Child("CLAIM_Button")->activeSelf());
    EXPECT_FALSE(Child("CLOSE_Button")->activeSelf());
    // Schedule 0's final day has the skin: its slot shows money and gold.
    EXPECT_TRUE(Child("Slot_7_newHero")->activeSelf());
    EXPECT_FALSE(Child("Slot_7")->activeSelf());
    EXPECT_EQ(Child("Slot_7_newHero/Text_count_1")->GetComponent<engine::Text>()->text, "3000");
    EXPECT_EQ(Child("Slot_7_newHero/Text_count_2")->GetComponent<engine::Text>()->text, "20");
}

TEST_F(DailyWindowTest, WithNoClaimDueOnlyCloseAndTheTimeToMidnight) {
    // Open() is not used, as it moves the clock to the next day and makes a claim due.
    WriteSave(7);
    service_ = NewService();
    service_->CheckStartDailyLogic();
    Claim(*service_);
    SetLocalNow(2026, 3, 2, 16, 54);  // 7 h 6 min to midnight, less the seconds below
    // The capture is evaluated once, while the old clock is still set, so the new clock stands at
    // 16:54:30. That leaves 7 h 5 min 30 s to midnight, shown as 07h 05m with the seconds cut off.
    DateTime::SetUtcClock(
        [t = DateTime::Now().ToUniversalTime().ticks() + 30 * engine::TimeSpan::TicksPerSecond] { return t; });
    gc_->_saveGame = SaveFile::Load();
    engine::GameObject* canvas =
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("prebaf/UI/DAYLY_REW_Canvas").get());
    window_ = canvas->transform()->Find("DailyReward")->gameObject()->GetComponent<DailyRewardUI>();
    engine::World::Step(0.02f);
    EXPECT_FALSE(Child("CLAIM_Button")->activeSelf());
    EXPECT_TRUE(Child("CLOSE_Button")->activeSelf());
    EXPECT_FALSE(Child("Header/headerStandart")->activeSelf());
    EXPECT_TRUE(Child("Next_reward")->activeSelf());
    EXPECT_EQ(Child("Next_reward/timeText")->GetComponent<engine::Text>()->text, "07h 05m");
    EXPECT_FALSE(Child("Slot_dayRew_2/Btn_close")->activeSelf());
    // Its close button's binding closes it.
    Child("CLOSE_Button")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(window_->Closed());
}

// The 250 money share ten icons, while the smaller amounts, 3 gold and 2 cards, get one icon for
// each unit.
TEST_F(DailyWindowTest, EachRewardFliesAtMostTenIconsAndTheLabelEndsAtTheTotal) {
    struct Case {
        OneReward reward;
        const char* slot;
        int icons;
        const char* start;
        const char* end;
    };
    // Money starts at 1000 and the cards at 4 blue + 1 pink; their label counts the day's amount in, as the flight
    // stands for it, while 2 of each colour are paid.
    for (const Case& c :
         {Case{{250, RewardType::Money}, "money_1", 10, "1000", "1250"},
          Case{{3, RewardType::Gold}, "gold", 3, "0", "3"}, Case{{2, RewardType::Card}, "card", 2, "5", "7"}}) {
        SCOPED_TRACE(c.slot);
        const FlownDay day = Fly(c.reward, c.slot);
        EXPECT_EQ(day.slotText, std::to_string(c.reward.Amount));
        EXPECT_EQ(day.icons, c.icons);
        EXPECT_EQ(day.startLabel, c.start);
        EXPECT_EQ(day.endLabel, c.end);
        EXPECT_TRUE(day.closed);
        EXPECT_FALSE(backpack_->gameObject()->activeSelf()) << "the backpack slid out";
        if (c.reward.Type == RewardType::Card) {
            const Save saved = SaveFile::Load();
            const CardsData& cards = *saved.Cards;
            EXPECT_EQ(cards.GetCartCount(CardsData::CardTypeEnum::blue), 6);
            EXPECT_EQ(cards.GetCartCount(CardsData::CardTypeEnum::yellow), 2);
            EXPECT_EQ(cards.GetCartCount(CardsData::CardTypeEnum::pink), 3);
        }
        // A fresh world and fixture for the next case, since the claim has used up the day and
        // changed the totals.
        engine::World::Reset();
        SetUp();
    }
}

TEST_F(DailyWindowTest, TheSkinDayPaysTheRestHalfASecondAfterTheBundleWindowGrantedTheSkin) {
    Open({500, RewardType::Money});
    Save s = SaveFile::Load();
    for (std::size_t i = 0; i < 6; ++i) (*s.DailyRewardsDate->Days)[i].IsClaimed = true;
    ASSERT_TRUE(SaveFile::Write(s));
    gc_->_saveGame = s;
    // The window from Open() has already taken day 2 as current, so it is removed and a new one
    // reads the changed save.
    engine::Object::Destroy(window_->transform()->parent()->gameObject());
    engine::GameObject* canvas =
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("prebaf/UI/DAYLY_REW_Canvas").get());
    window_ = canvas->transform()->Find("DailyReward")->gameObject()->GetComponent<DailyRewardUI>();
    engine::World::Step(0.02f);
    ASSERT_EQ(window_->_currReward, 6);
    const int money = gc_->Money(), gold = gc_->MoneyGold();
    window_->ClaimCurrReward();
    EXPECT_TRUE(service_->ShowPopapRewardHero);
    // A full second passes with the flag up, twice the delay, so the payment waits for the flag
    // and not for time alone.
    for (int i = 0; i < 50; ++i) engine::World::Step(0.02f);
    EXPECT_EQ(gc_->Money(), money) << "nothing is paid while the bundle window is up";
    service_->ShowPopapRewardHero = false;  // the bundle window granted skin 5
    // 20 steps are 0.4 s, still under the half second; 10 more make 0.6 s and the reward is paid.
    for (int i = 0; i < 20; ++i) engine::World::Step(0.02f);
    EXPECT_EQ(gc_->Money(), money);
    for (int i = 0; i < 10; ++i) engine::World::Step(0.02f);
    EXPECT_EQ(gc_->Money(), money + 3000);
    EXPECT_EQ(gc_->MoneyGold(), gold + 20);
    EXPECT_TRUE(backpack_->GetContainerTo("money_1")->activeSelf());
    EXPECT_TRUE(backpack_->GetContainerTo("gold")->activeSelf());
    EXPECT_FALSE(backpack_->GetContainerTo("card")->activeSelf());
    for (int i = 0; i < 300 && !window_->Closed(); ++i) engine::World::Step(0.02f);
    EXPECT_TRUE(window_->Closed());
    // The next calendar is installed at once.
    const Save after = SaveFile::Load();
    // The file had six marks and the claim made the seventh; none left means that a new schedule
    // has replaced the old one.
    EXPECT_TRUE(std::none_of(after.DailyRewardsDate->Days->begin(), after.DailyRewardsDate->Days->end(),
                             [](const OneDayRewards& d) { return d.IsClaimed; }));
}

TEST(DailyRewardTexts, TimeToTheNextClaim) {
    // Seconds are dropped, not rounded, and a negative span shows as zero.
    EXPECT_EQ(DailyRewardUI::TimeText(engine::TimeSpan(0, 7, 5, 30)), "07h 05m");
    EXPECT_EQ(DailyRewardUI::TimeText(engine::TimeSpan(0, 0, 0, 0)), "00h 00m");
    EXPECT_EQ(DailyRewardUI::TimeText(engine::TimeSpan(0, -1, 0, 0)), "00h 00m");
}

}  // namespace
