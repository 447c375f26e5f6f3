/*
 * Checks the lobby upgrade button: its price and label functions, and then a live button pressed
 * through ClickToBtn. The fixture writes one upgrade entry and an amount of gold into the
 * controller and save behind gc_, then builds a button around them. The tests press it, step
 * simulated time and read back the level, the gold, the labels and the ad funnel events. The save
 * entry and the button's fields have to be in place before the object is activated, and an ad's
 * reward is seen only after time has been stepped.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/Save.h"
#include "game/progression/NewUpgradeBtnUi.h"
#include "game/progression/UiLookup.h"
#include "tests/game/foundation/AdsFixture.h"

using Kind = NewUpgradeBtnUi::TypeUpgradeEnum;

// The rows pin the price rule at its edges. For rewBonus level 0 still costs 1, level 12 costs 12
// and level 30 stays at 12; fortuneCrit stops at 7, so level 20 costs the same as level 7. The
// kind none costs 0 at level 5.
TEST(LobbyUpgradeLabels, PricesAndLabelsByLevel) {
    struct Price {
        Kind kind;
        int level, gold;
    };
    for (const Price p : {Price{Kind::rewBonus, 0, 1}, Price{Kind::rewBonus, 1, 1}, Price{Kind::rewBonus, 12, 12},
                          Price{Kind::rewBonus, 30, 12}, Price{Kind::fortuneCrit, 7, 7},
                          Price{Kind::fortuneCrit, 20, 7}, Price{Kind::none, 5, 0}})
        EXPECT_EQ(StaticSetting::GetCostUpgradeLobby(p.level, p.kind), p.gold) << p.level;
    // The bonus grows in three slopes: 10 a level up to level 10, then 7 a level up to 20, then 5.
    // Level 20 gives 100 + 10 * 7 = 170, and level 25 gives 170 + 5 * 5 = 195. Go by the caption
    // here, not the enum name: fortuneCrit is the kind that shows BONUS REWARD.
    for (const auto& [level, bonus] : {std::pair{2, 20}, {10, 100}, {11, 107}, {20, 170}, {21, 175}, {25, 195}})
        EXPECT_EQ(NewUpgradeBtnUi::LevelLabel(Kind::fortuneCrit, level),
                  "BONUS REWARD <color=#00bb00>\n" + std::to_string(bonus) + " \u25B2</color>")
            << level;
    // The crit label fits 1 + 0.1 * (level - 1): level 2 gives 1.1 and level 11 gives 2, printed
    // without a trailing ".0".
    EXPECT_EQ(NewUpgradeBtnUi::LevelLabel(Kind::rewBonus, 2), "CRIT. CHANCE <color=#00bb00>\n1.1 \u25B2</color>");
    EXPECT_EQ(NewUpgradeBtnUi::LevelLabel(Kind::rewBonus, 11), "CRIT. CHANCE <color=#00bb00>\n2 \u25B2</color>");
    EXPECT_EQ(NewUpgradeBtnUi::KindName(Kind::fortuneCrit), "fortuneCrit");
}

class LobbyUpgradeTest : public AdsTest {
protected:
    // Returns an active button whose saved entry, gold and children are all set up. Gold and level
    // are independent, so a test picks them to make the first press affordable or not.
    NewUpgradeBtnUi* Button(Kind kind, int level, int gold, bool onlyOne = false) {
        Level();
        gc_->MoneyGold() = gold;
        auto& list = *gc_->GetSave().UpgradeSystemSaveData;
        // Drops whatever entry the save already holds for this kind, so the one pushed next is the
        // only match and its level is the one the button finds.
        std::erase_if(list, [kind](const UpgradeSystemDescription& d) { return d.TypeUpgrade == kind; });
        list.push_back(UpgradeSystemDescription(kind, level));
        engine::GameObject* o = engine::GameObject::Create("upgrade");
        // Kept inactive while components and fields are added; TypeUpgrade in particular must be
        // set before the activation below.
        o->SetActive(false);
        o->AddComponent<engine::Button>();
        NewUpgradeBtnUi* b = o->AddComponent<NewUpgradeBtnUi>();
        b->TypeUpgrade = kind;
        b->OnlyOneShowAds = onlyOne;
        // Each pair holds the address of a field, so the assignment through it fills the button's
        // own member.
        for (auto [field, name] : {std::pair{&b->InfoText, "info"}, {&b->LvlText, "lvl"}, {&b->CostText, "cost"}}) {
            engine::GameObject* label = engine::GameObject::Create(name);
            label->AddComponent<engine::Text>();
            *field = label;
        }
        b->MoneyBtn = engine::GameObject::Create("money");
        b->AdsBtn = engine::GameObject::Create("ads");
        o->SetActive(true);
        Step(0.02f);
        return b;
    }
    static std::string Info(NewUpgradeBtnUi* b) { return progression::Label(b->InfoText.get()); }
    // Counts the ads started so far. rfind with position 0 can match only at the very start of the
    // string, which makes it a prefix test.
    int Started() const {
        int n = 0;
        for (const auto& e : Funnel()) n += e.rfind("video_ads_started", 0) == 0;
        return n;
    }
};

// Walks one button through both ways of paying: level 5 costs 5 gold and leaves 0, then level 6
// costs 6 and can only be paid with an ad.
TEST_F(LobbyUpgradeTest, GoldPurchaseThenTheTwoSecondNoGoldGuardThenTheAd) {
    NewUpgradeBtnUi* b = Button(Kind::rewBonus, 5, 5);
    EXPECT_EQ(progression::Label(b->CostText.get()), "5");
    b->ClickToBtn();
    EXPECT_EQ(gc_->MoneyGold(), 0);
    EXPECT_EQ(b->_currLevel, 6);
    EXPECT_EQ(progression::Label(b->LvlText.get()), "LVL. 6");
    EXPECT_EQ(b->_currCost, 6);
    // The position moves to 1 with the gold purchase and is back at 0 after the ad purchase at the
    // end.
    EXPECT_EQ(gc_->GetSave().CritBonusUpgradeLogic->_currPositon, 1);
    EXPECT_TRUE(b->AdsBtn->activeSelf());
    EXPECT_FALSE(b->MoneyBtn->activeSelf());
    // This press comes right after the purchase, inside the two-second guard, so it shows the
    // message and starts no ad.
    b->ClickToBtn();
    EXPECT_EQ(Info(b), "NO GOLD");
    EXPECT_EQ(Started(), 0);
    // Just past the two seconds, so the next press may request the ad.
    Step(2.1f);
    b->ClickToBtn();
    b->ClickToBtn();  // during the request: nothing
    EXPECT_EQ(Started(), 1);
    Step(6);
    // Stops the test here if nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(Funnel().empty());
    EXPECT_NE(Funnel().back().find("@update_lobby_rewbonus"), std::string::npos);
    EXPECT_EQ(b->_currLevel, 7);
    EXPECT_EQ(gc_->GetSave().CritBonusUpgradeLogic->_currPositon, 0);
}

TEST_F(LobbyUpgradeTest, ShortAtTheStartRequestsTheAdAtOnceAndOnlyOneAdThenNoGold) {
    // With no gold from the start there has been no purchase to arm the guard, so the very first
    // press starts an ad.
    NewUpgradeBtnUi* b = Button(Kind::fortuneCrit, 3, 0, true);
    b->ClickToBtn();
    EXPECT_EQ(Started(), 1);
    Step(6);
    EXPECT_EQ(b->_currLevel, 4);
    EXPECT_EQ(Info(b), NewUpgradeBtnUi::LevelLabel(Kind::fortuneCrit, 4));
    // The gold face returns although there is still no gold: with OnlyOneShowAds set, the one ad
    // has been used up.
    EXPECT_TRUE(b->MoneyBtn->activeSelf());
    EXPECT_FALSE(b->AdsBtn->activeSelf());
    // Waits longer than the two-second guard, so the NO GOLD below comes from the spent ad and not
    // from the guard.
    Step(3);
    b->ClickToBtn();
    EXPECT_EQ(Info(b), "NO GOLD");
    EXPECT_EQ(Started(), 1);
}

TEST_F(LobbyUpgradeTest, ASaveWithoutTheKindGetsLevelOne) {
    Level();
    std::erase_if(*gc_->GetSave().UpgradeSystemSaveData,
                  [](const UpgradeSystemDescription& d) { return d.TypeUpgrade == Kind::fortuneCrit; });
    // Built by hand instead of with Button(), which would add the missing entry. No labels or
    // faces are assigned, so start-up also has to cope with those fields being empty.
    engine::GameObject* o = engine::GameObject::Create("upgrade");
    o->SetActive(false);
    NewUpgradeBtnUi* b = o->AddComponent<NewUpgradeBtnUi>();
    b->TypeUpgrade = Kind::fortuneCrit;
    o->SetActive(true);
    ASSERT_NE(b->_data(), nullptr);
    EXPECT_EQ(b->_data()->CurrLevel, 1);
}
