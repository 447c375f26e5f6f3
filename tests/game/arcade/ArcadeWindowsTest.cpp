// The sell window and the hero upgrade window through a scene load: rows from the inventory,
// slider openings and texts, row and sell-all sales, the upgrade rows, the speed cap and the
// campaign statistics a weapon purchase raises.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "engine/physics/Collider.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/ColliderToUpgrade.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"
#include "game/scripts/arcade/ui/HeroUpdateSlotUi.h"
#include "game/scripts/arcade/ui/HeroUpgradeWindowsUI.h"
#include "game/scripts/arcade/ui/SellResursWindowsUi.h"
#include "game/scripts/arcade/ui/SellSlotUi.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

using R = ResursTypeEnum;

// The argument must be a string literal, because the pieces are joined by the compiler and not at
// run time.
#define ROW_TEXT(n) R"({ "name": ")" n R"(", "components": [ { "type": "Text" } ] })"
// Prices per unit, by ResursType. The tests below rely on 2 for wood (type 1) and 5 for arcade
// money (type 4).
constexpr const char* kSceneHead = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting", "fields": {
      "SaleResursSetting": [ {"Count": 2, "ResursType": 1}, {"Count": 3, "ResursType": 2},
                             {"Count": 6, "ResursType": 3}, {"Count": 5, "ResursType": 4} ] } } ] },
  { "name": "builds" },
  )";
// Row and Filler are both 150 high and the layout adds 12, numbers the height check below uses.
// The templates sit under an inactive parent and the windows start inactive, so nothing shows
// until a test opens it.
constexpr const char* kSceneTail = R"(,
  { "name": "HUD", "components": [ { "type": "ArcadeMainUi", "fields": {
      "_heroUpdateWindows": {"ref": "UI/Upgrade", "component": "HeroUpgradeWindowsUI"} } } ] },
  { "name": "Zone_upgrade", "components": [ { "type": "ColliderToUpgrade" } ] },
  { "name": "Hero", "tag": "Hero", "components": [ { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "SphereCollider", "fields": { "radius": 0.4 } }, { "type": "HeroControllerArcade" } ] },
  { "name": "Templates", "active": false, "children": [
      { "name": "Row", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [900, 150] } },
                                       { "type": "SellSlotUi" } ],
        "children": [ { "name": "Icon", "components": [ { "type": "Image" } ] },
                      )" ROW_TEXT("Text_res") R"(, )" ROW_TEXT("Text_money") R"(, )" ROW_TEXT(
    "Text_toMoney") R"(,
                      { "name": "Slider", "components": [ { "type": "Slider", "fields": { "wholeNumbers": true } } ] },
                      { "name": "SELL_btn", "components": [ { "type": "Button" } ] },
                      { "name": "Icon_money" } ] },
      { "name": "Filler", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [900, 150] } } ] } ] },
  { "name": "UI", "children": [
  { "name": "Sell", "active": false, "components": [ { "type": "CanvasGroup" }, { "type": "SellResursWindowsUi", "fields": {
        "_slotObject": {"ref": "Templates/Row"}, "_slotEmpty": {"ref": "Templates/Filler"},
        "_slotsParent": {"ref": "UI/Sell/Content", "component": "RectTransform"},
        "_sellAllConfirmObj": {"ref": "UI/Sell/Confirm"} } } ],
    "children": [
      { "name": "Content", "components": [ { "type": "RectTransform" },
                                           { "type": "VerticalLayoutGroup", "fields": { "spacing": 12 } } ] },
      { "name": "Confirm", "active": false },
      { "name": "Image" } ] },
  { "name": "Upgrade", "active": false, "components": [ { "type": "CanvasGroup" }, { "type": "HeroUpgradeWindowsUI" } ],
    "children": [
      )"
                    R"({ "name": "Slot_Upgrade_1", "components": [ { "type": "HeroUpdateSlotUi" } ], "children": [
          )" ROW_TEXT("Text_param") R"(, )" ROW_TEXT("Text_nextParam") R"(, { "name": "Img" },
          { "name": "Btn_upgrade", "components": [ { "type": "Button" } ], "children": [ )" ROW_TEXT("Txt") R"( ] } ] },
      { "name": "Slot_Upgrade_2", "components": [ { "type": "HeroUpdateSlotUi" } ], "children": [
          )" ROW_TEXT("Text_param") R"(, )" ROW_TEXT("Text_nextParam") R"(, { "name": "Img" },
          { "name": "Btn_upgrade", "components": [ { "type": "Button" } ], "children": [ )" ROW_TEXT("Txt") R"( ] } ] },
      { "name": "Slot_Upgrade_3", "components": [ { "type": "HeroUpdateSlotUi" } ], "children": [
          )" ROW_TEXT("Text_param") R"(, )" ROW_TEXT("Text_nextParam") R"(, { "name": "Img" },
          { "name": "Btn_upgrade", "components": [ { "type": "Button" } ], "children": [ )" ROW_TEXT("Txt") R"( ] } ] },
      { "name": "Slot_Upgrade_4", "components": [ { "type": "HeroUpdateSlotUi" } ], "children": [
          )" ROW_TEXT("Text_param") R"(, )" ROW_TEXT("Text_nextParam") R"(, { "name": "Img" },
          { "name": "Btn_upgrade", "components": [ { "type": "Button" } ], "children": [ )" ROW_TEXT("Txt") R"( ] } ] },
      { "name": "FingerBackPack", "active": false }, { "name": "FingerTools", "active": false } ] } ] } ] })";
#undef ROW_TEXT

using Quest = QuestData::QuestTypeEnum;

// Each test calls Enter itself instead of relying on SetUp, because the money and the quest list
// have to be chosen before the scene runs.
class ArcadeWindows : public ArcadeSceneTest {
protected:
    void Enter(int money, std::vector<QuestDataSetting> quests = {}) {
        Install();
        Save save;
        save.money = money;
        // The campaign save carries the money and the arcade save the rest. Both are written
        // before the load, since the scene takes its starting values from them.
        ASSERT_TRUE(SaveFile::Write(save));
        ASSERT_TRUE(ArcadeSaveBridge::Write(Visited()));
        ASSERT_TRUE(
            harness_->LoadSceneText(std::string(kSceneHead) + kArcadeQuestObjects + kSceneTail, "level_arcade_1"));
        // The list replaces whatever the controller loaded with; the default is empty, so tests
        // that name no quest run without one.
        QuestController::Instance->_questsDataSettingStart = std::move(quests);
        Step(1);
    }
    static ArcadeGameController& Hub() { return *ArcadeGameController::Instance; }
    // Paths are relative to the UI object and go through its transform, which also finds windows
    // that are still inactive.
    static engine::GameObject* Find(std::string_view path) {
        return engine::GameObject::Find("UI")->transform()->Find(path)->gameObject();
    }
    static SellResursWindowsUi& Sell() { return *Find("Sell")->GetComponent<SellResursWindowsUi>(); }
    static HeroUpgradeWindowsUI& Upgrade() { return *Find("Upgrade")->GetComponent<HeroUpgradeWindowsUI>(); }
    static engine::Transform& Content() { return *Sell()._slotsParent; }
    static std::vector<SellSlotUi*> Rows() {
        std::vector<SellSlotUi*> rows;
        // Fillers are children of the same parent but have no SellSlotUi, so they drop out here.
        // Closing the window destroys the rows, so the pointers are good only while it stays open.
        for (int i = 0; i < Content().childCount(); ++i)
            if (auto* s = Content().GetChild(i)->gameObject()->GetComponent<SellSlotUi>()) rows.push_back(s);
        return rows;
    }
    /// Holds exactly `count` of `kind`.
    static void Hold(R kind, int count) {
        // SetResurse adds, so the old stock is spent first: with 30 held, Hold(kind, 25) goes to 0
        // and then up to 25.
        Hub().SpendResurse(kind, Hub().GetResurse(kind), false, false);
        Hub().SetResurse(kind, count, false);
    }
    static std::string Text(SellSlotUi& row, const char* child) {
        return row.transform()->Find(child)->gameObject()->GetComponent<engine::Text>()->text;
    }
    // Slots are numbered from 1 and the upgrade list from 0, so slot i shows list entry i - 1.
    static engine::Transform& Slot(int i) { return *Upgrade().transform()->Find("Slot_Upgrade_" + std::to_string(i)); }
    static std::string SlotText(int i, const char* child) {
        return Slot(i).Find(child)->gameObject()->GetComponent<engine::Text>()->text;
    }
    static engine::Button& SlotButton(int i) {
        return *Slot(i).Find("Btn_upgrade")->gameObject()->GetComponent<engine::Button>();
    }
};

}  // namespace

TEST(ArcadeSellSlot, SliderOpensAtATenthOfTheStockAndAtLeastOne) {
    struct Case {
        int held, value;
    };
    // A tenth rounded down, but at least 1 while something is held: 19 gives 1, 25 gives 2, 30
    // gives 3. Zero or negative stock gives 0.
    for (auto [held, value] : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{5, 1}, Case{19, 1}, Case{25, 2}, Case{30, 3}})
        EXPECT_EQ(SellSlotUi::StartValue(held), value) << held;
    // Fillers top the rows up to the second argument, 8 - 1 = 7, and the result never drops below
    // zero when there are more rows than that.
    EXPECT_EQ(SellResursWindowsUi::FillerRows(1, 8), 7);
    EXPECT_EQ(SellResursWindowsUi::FillerRows(4, 8), 4);
    EXPECT_EQ(SellResursWindowsUi::FillerRows(9, 8), 0);
}

TEST_F(ArcadeWindows, RowsFollowTheSellableStockAndFillersMakeUpEight) {
    Enter(0);
    Hold(R::arcadeMoney, 7);
    Sell().Open();
    ASSERT_EQ(Rows().size(), 1u) << "arcade money alone";
    EXPECT_EQ(Content().childCount(), 8) << "one row and seven fillers";
    // The slider opens at 1 of the 7 units, and one unit of arcade money sells for 5.
    EXPECT_EQ(Text(*Rows()[0], "Text_money"), "+5");
    // Each of the eight rows counts with its own spacing, the last one too: (12 + 150) * 8 = 1296.
    EXPECT_FLOAT_EQ(Sell()._slotData->rect().height, (12 + 150) * 8.0f);
    EXPECT_TRUE(Find("Sell")->activeSelf());

    Sell().HideWindows();
    // Closing takes a moment, so the window is still active right after HideWindows and the test
    // has to let time pass.
    StepSeconds(0.3f);
    EXPECT_FALSE(Find("Sell")->activeSelf());
    // The next Open builds its rows anew; any left behind would appear twice.
    EXPECT_EQ(Content().childCount(), 0) << "closing destroys every row";

    // The 7 arcade money from the first half are still held, which is why four rows are expected
    // and not three.
    Hold(R::wood, 5);
    Hold(R::rock, 25);
    Hold(R::woodBoard, 30);
    Hub().SetResurse(R::mainMoney, 40, false);
    Sell().Open();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u) << "campaign money is never a row";
    EXPECT_EQ(Content().childCount(), 8);
    std::vector<int> opening;
    for (SellSlotUi* r : rows) opening.push_back(static_cast<int>(r->_slider->value()));
    // 5 / 10 and 7 / 10 round down to 0 and are lifted to 1, while 25 and 30 give 2 and 3. The
    // list also fixes the order of the rows.
    EXPECT_EQ(opening, (std::vector<int>{1, 2, 3, 1})) << "wood 5, rock 25, boards 30, arcade money 7";
}

TEST_F(ArcadeWindows, SliderTextsAndARowSale) {
    Enter(0);
    Hold(R::wood, 25);
    Sell().Open();
    ASSERT_EQ(Rows().size(), 1u);
    SellSlotUi& row = *Rows()[0];
    // The slider already stands at 2, yet this text shows all 25; the chosen amount is taken off
    // only once the slider moves.
    EXPECT_EQ(Text(row, "Text_res"), "25") << "the whole stock right after opening";
    EXPECT_EQ(Text(row, "Text_toMoney"), "2");
    EXPECT_EQ(Text(row, "Text_money"), "+4");

    // 25 - 10 = 15 would remain, and 10 wood at 2 each bring 20.
    row._slider->setValue(10);
    EXPECT_EQ(Text(row, "Text_res"), "15") << "what would remain";
    EXPECT_EQ(Text(row, "Text_money"), "+20");
    // Zero is a valid slider position, but there is nothing to sell: the text loses its plus sign
    // and the button goes off.
    row._slider->setValue(0);
    EXPECT_EQ(Text(row, "Text_money"), "0");
    EXPECT_FALSE(row._sellBtn->interactable());

    row._slider->setValue(10);
    const int money = Hub().GetResurse(R::mainMoney);
    row._sellBtn->onClick.Invoke();
    EXPECT_EQ(Hub().GetResurse(R::wood), 15);
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), money + 20);
    // The row is not rebuilt by a sale. Its slider takes the new stock of 15 as its maximum and
    // goes back to 15 / 10 = 1, and the stock text is whole again as after opening.
    EXPECT_EQ(row._slider->maxValue(), 15);
    EXPECT_EQ(row._slider->value(), 1) << "reset to a tenth of what is left";
    EXPECT_EQ(Text(row, "Text_res"), "15");
    EXPECT_TRUE(row._sellBtn->interactable());
}

TEST_F(ArcadeWindows, SellAllSellsEveryRowAndSoldOutRowsGiveNothing) {
    Enter(0);
    Hold(R::wood, 5);
    Hold(R::arcadeMoney, 3);
    Sell().Open();
    ASSERT_EQ(Rows().size(), 2u);
    // The slider opens at 1, so it is moved to the full 5 to sell the row out. The row stays in
    // the window afterwards, with its button off.
    Rows()[0]->_slider->setValue(5);
    Rows()[0]->SellResurs();
    ASSERT_EQ(Hub().GetResurse(R::wood), 0);
    EXPECT_FALSE(Rows()[0]->_sellBtn->interactable()) << "a sold-out row";

    // Read after the wood sale, so the difference below comes from sell-all alone.
    const int money = Hub().GetResurse(R::mainMoney);
    Sell().OpenSellAllConfirm();
    EXPECT_TRUE(Find("Sell/Confirm")->activeSelf());
    Sell().SellAll();
    EXPECT_EQ(Hub().GetResurse(R::arcadeMoney), 0);
    // Sell-all takes the whole stock and not the slider's amount: the arcade money slider stands
    // at 1, yet 3 units are sold for 3 * 5 = 15. The sold-out wood row adds nothing.
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), money + 15);
    StepSeconds(0.3f);
    EXPECT_FALSE(Find("Sell/Confirm")->activeSelf());
}

TEST_F(ArcadeWindows, ANewSaveShowsFourRowsAtTheFirstPrice) {
    Enter(1000);
    Upgrade().Open();
    EXPECT_TRUE(Find("Upgrade")->activeSelf());
    const ArcadeSetting& tuning = *ArcadeSetting::Instanse;
    const auto& list = Hub().HeroUpgrade();
    ASSERT_EQ(list.size(), 4u);
    for (int i = 1; i <= 4; ++i) {
        // The expected texts are asked from the tuning, so new prices or values do not break this
        // test. The second argument of GetValueUpgrade is the number of levels ahead: 0 for now, 1
        // for after the purchase.
        const HeroUpgradeData& data = list[i - 1];
        EXPECT_EQ(data.Level, 1) << i;
        EXPECT_EQ(SlotText(i, "Btn_upgrade/Txt"), std::to_string(tuning.GetCostUpgrade(data))) << i;
        EXPECT_EQ(SlotText(i, "Text_param"), tuning.GetValueUpgrade(data, 0)) << i;
        EXPECT_EQ(SlotText(i, "Text_nextParam"), tuning.GetValueUpgrade(data, 1)) << i;
        // The 1000 money has to cover the first price of every row; a dearer tuning would need a
        // richer save here.
        EXPECT_TRUE(SlotButton(i).interactable()) << i;
    }
}

TEST_F(ArcadeWindows, TheSpeedRowSellsAtFiveAndShowsMaxFromSix) {
    // Enough money that a button turned off can only mean the cap, not the price.
    Enter(100000);
    std::size_t speed = 0;
    // A reference to the controller's own list, so the level set below is what the window shows
    // and what the purchase raises.
    auto& list = Hub().HeroUpgrade();
    while (list[speed].Type != UpgrateType::Speed) ++speed;
    // The row is looked up by type, so the test does not depend on where speed stands in the list.
    const int row = static_cast<int>(speed) + 1;
    // Set before Open, so that the rows are filled with level 5, the last one that can still be
    // bought from.
    list[speed].Level = 5;
    Upgrade().Open();
    EXPECT_TRUE(SlotButton(row).interactable());
    SlotButton(row).onClick.Invoke();
    EXPECT_EQ(list[speed].Level, 6);
    EXPECT_EQ(SlotText(row, "Btn_upgrade/Txt"), "MAX");
    EXPECT_EQ(SlotText(row, "Text_nextParam"), "");
    EXPECT_FALSE(Slot(row).Find("Img")->gameObject()->activeSelf());
    EXPECT_FALSE(SlotButton(row).interactable());
    // Goes round the button, which is off by now, so the method has to check the cap itself.
    Slot(row).gameObject()->GetComponent<HeroUpdateSlotUi>()->Upgrade();
    EXPECT_EQ(list[speed].Level, 6) << "a call from code does not pass the cap either";
}

TEST_F(ArcadeWindows, APurchaseLeavingTooLittleTurnsEveryDearerRowOff) {
    Enter(0);
    const ArcadeSetting& tuning = *ArcadeSetting::Instanse;
    const auto& list = Hub().HeroUpgrade();
    const int weapon = tuning.GetCostUpgrade(list[0]);
    // After the purchase the weapon row asks for its second level, so that price competes with the
    // three other rows for the cheapest.
    int cheapestAfter = tuning.GetCostUpgrade(HeroUpgradeData(UpgrateType::Weapon, 2));
    for (std::size_t i = 1; i < 4; ++i) cheapestAfter = std::min(cheapestAfter, tuning.GetCostUpgrade(list[i]));
    // One unit short of the cheapest follow-up. For example, if the weapon cost 100 and the
    // cheapest row afterwards 120, 219 would be held and 119 left, too little for all four rows.
    Hold(R::mainMoney, weapon + cheapestAfter - 1);
    Upgrade().Open();
    EXPECT_TRUE(SlotButton(1).interactable());
    SlotButton(1).onClick.Invoke();
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), cheapestAfter - 1);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(SlotButton(i).interactable()) << i;
}

TEST_F(ArcadeWindows, ThreeWeaponPurchasesRaiseTheCampaignStatisticsOneStepEach) {
    Enter(100000);
    // The test presses slot 1 and reads entry 0, so it first makes sure that this is the weapon.
    ASSERT_EQ(Hub().HeroUpgrade()[0].Type, UpgrateType::Weapon);
    Upgrade().Open();
    for (int i = 0; i < 3; ++i) SlotButton(1).onClick.Invoke();
    // Three purchases from level 1 reach 4, and the three campaign statistics below follow the
    // same count.
    EXPECT_EQ(Hub().HeroUpgrade()[0].Level, 4);
    const Save& main = Hub().saveMainGame;
    EXPECT_EQ(main.aimSpeedLevel, 4);
    EXPECT_EQ(main.heroHealthLevel, 4);
    EXPECT_EQ(main.heroDamageLevel, 4);
    EXPECT_FLOAT_EQ(main.reloadSpeed, 2.6f) << "the campaign's reload speed stops at 2.6";
    // Read back from the file and not from memory, so a purchase that only changed saveMainGame
    // would fail here.
    const auto stored = SaveFile::TryLoad();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->heroDamageLevel, 4) << "the campaign file is written at the purchase";
}

TEST_F(ArcadeWindows, AnUpgradeQuestShowsItsFingerAndCountsThePurchaseByName) {
    // The quest asks for one level of the upgrade named "BackPack", and the finger shown is the
    // one carrying that name.
    Enter(100000, {ArcadeQuestEntry("q", Quest::UPGRADE_LEVEL, 1, "BackPack")});
    // Checked first because the finger and the completion below mean nothing unless this quest is
    // the running one.
    ASSERT_EQ(QuestController::Instance->GetCurrentTypeQuest(), Quest::UPGRADE_LEVEL);
    Upgrade().Open();
    EXPECT_TRUE(Find("Upgrade/FingerBackPack")->activeSelf());
    EXPECT_FALSE(Find("Upgrade/FingerTools")->activeSelf());
    SlotButton(1).onClick.Invoke();  // Weapon: another name
    // The name has to match as well as the kind of action, so a weapon level leaves the quest
    // open.
    EXPECT_FALSE(QuestController::Instance->GetCurrentQuestIsComplited());
    EXPECT_FALSE(Find("Upgrade/FingerBackPack")->activeSelf()) << "any purchase hides the fingers";
    SlotButton(2).onClick.Invoke();  // BackPack
    EXPECT_TRUE(QuestController::Instance->GetCurrentQuestIsComplited());
}

TEST_F(ArcadeWindows, ARowSaleCountsItsUnitsForASellQuestOfItsKind) {
    // The goal of 5 is above the 3 units sold, so the quest stays current and its progress can
    // still be read.
    Enter(0, {ArcadeQuestEntry("q", Quest::SELL_RESURS, 0, "", ResursDataSave(R::wood, 5))});
    Hold(R::wood, 30);
    Hold(R::rock, 30);
    Sell().Open();
    ASSERT_EQ(Rows().size(), 2u);
    // Rows follow the stock order, wood first and rock second. Both open at 30 / 10 = 3, so a
    // progress of 6 would mean the rock had been counted too.
    Rows()[1]->SellResurs();  // rock: another kind
    Rows()[0]->SellResurs();  // 3 wood
    EXPECT_EQ(QuestController::Progress(*QuestController::Instance->CurrentQuest()).first, 3);
}

// The shipped windows in the HUD canvas of "level_arcade_1": what a player meets at the wagon and
// in the upgrade house.
namespace {
// Unlike ArcadeWindows, this fixture loads the shipped scene, so it also proves that the
// references inside the windows are set there.
class ArcadeWindowsContent : public ArcadeSceneTest {
protected:
    void Enter() {
        Install();
        Save save;
        save.money = 5000;
        save.currLevel = 16;
        ASSERT_TRUE(SaveFile::Write(save));
        SaveArcade arcade = Visited();
        // 25 wood makes the slider open at 2, and the few arcade money add a second row.
        arcade.Wood = 25;
        arcade.ArcadeMoney = 3;
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        ASSERT_NO_FATAL_FAILURE(LoadShippedScene());
        ASSERT_TRUE(ArcadeMainUi::Instanse);
        // The first quest's camera flight holds every button until it is back.
        for (int i = 0; i < 100 && ArcadeGameController::Instance->StopAllClickToUi; ++i) StepSeconds(0.1f);
        // The loop gives up after 100 * 0.1 = 10 seconds, so a flight that does not end fails here
        // instead of hanging the test.
        ASSERT_FALSE(ArcadeGameController::Instance->StopAllClickToUi);
    }
};
}  // namespace

TEST_F(ArcadeWindowsContent, TheSellWindowListsTheGoodsSellsARowAndCloses) {
    Enter();
    SellResursWindowsUi* sell = ArcadeMainUi::Instanse->_sellResursWindows.get();
    // Asserted because everything below goes through this pointer; an unset reference should fail
    // the test, not crash it.
    ASSERT_NE(sell, nullptr) << "the HUD holds the sell window";
    ArcadeMainUi::Instanse->ShowSellBackPack();
    ASSERT_TRUE(sell->gameObject()->activeSelf());
    std::vector<SellSlotUi*> rows;
    engine::Transform& content = *sell->_slotsParent;
    for (int i = 0; i < content.childCount(); ++i)
        if (auto* s = content.GetChild(i)->gameObject()->GetComponent<SellSlotUi>()) rows.push_back(s);
    ASSERT_EQ(rows.size(), 2u) << "wood and arcade money";
    EXPECT_EQ(content.childCount(), 8);
    EXPECT_EQ(rows[0]->_slider->value(), 2);
    // The text references are tested before the first of them is read on the next line.
    ASSERT_TRUE(rows[0]->_textResHave && rows[0]->_textCountToSell && rows[0]->_textCountResursChoice);
    EXPECT_EQ(rows[0]->_textResHave->text, "25");
    const int money = ArcadeGameController::Instance->GetResurse(R::mainMoney);
    rows[0]->_sellBtn->onClick.Invoke();
    // The opening amount of 2 is sold untouched: 25 - 2 = 23. The price comes from the shipped
    // tuning, so changing it there does not break this check.
    EXPECT_EQ(ArcadeGameController::Instance->GetResurse(R::wood), 23);
    EXPECT_EQ(ArcadeGameController::Instance->GetResurse(R::mainMoney),
              money + 2 * ArcadeSetting::Instanse->GetCostResurs(R::wood));
    sell->HideWindows();
    StepSeconds(0.5f);
    EXPECT_FALSE(sell->gameObject()->activeSelf());
    EXPECT_EQ(content.childCount(), 0);
}

TEST_F(ArcadeWindowsContent, TheUpgradeWindowShowsFourRowsAndBuys) {
    Enter();
    HeroUpgradeWindowsUI* upgrade = ArcadeMainUi::Instanse->_heroUpdateWindows.get();
    ASSERT_NE(upgrade, nullptr) << "the HUD holds the upgrade window";
    upgrade->Open();
    ASSERT_TRUE(upgrade->gameObject()->activeSelf());
    for (int i = 1; i <= 4; ++i) {
        auto* row = upgrade->transform()
                        ->Find("Slot_Upgrade_" + std::to_string(i))
                        ->gameObject()
                        ->GetComponent<HeroUpdateSlotUi>();
        ASSERT_NE(row, nullptr) << i;
        // A row whose references are unset would still be found, so they are checked before the
        // button is used.
        ASSERT_TRUE(row->_currData && row->_nextData && row->_upgradeBtn) << i;
        EXPECT_TRUE(row->_upgradeBtn->interactable()) << i;
    }
    auto& first =
        *upgrade->transform()->Find("Slot_Upgrade_1/Btn_upgrade")->gameObject()->GetComponent<engine::Button>();
    first.onClick.Invoke();
    // One purchase raises entry 0, the one behind slot 1, from level 1 to 2.
    EXPECT_EQ(ArcadeGameController::Instance->HeroUpgrade()[0].Level, 2);
    upgrade->Hide();
    StepSeconds(0.5f);
    EXPECT_FALSE(upgrade->gameObject()->activeSelf());
}

TEST_F(ArcadeWindows, TheUpgradeZoneOpensTheWindowOnceAStandingHeroIsInAndClosesItWhenHeLeaves) {
    Enter(1000);
    HeroControllerArcade& hero = *HeroControllerArcade::instance;
    auto& zone = *engine::GameObject::Find("Zone_upgrade")->GetComponent<ColliderToUpgrade>();
    engine::Collider& body = *hero.gameObject()->GetComponent<engine::Collider>();
    // Set by hand in place of the hero's own movement, so the test decides when he counts as
    // standing.
    hero._canSpendResurs = false;
    zone.OnTriggerStay(body);
    EXPECT_FALSE(Find("Upgrade")->activeSelf()) << "not while walking";
    hero._canSpendResurs = true;
    // The window opens on a later stay of the same visit: the zone asks on each stay whether the
    // hero is standing, so he does not have to leave and come back in after stopping.
    zone.OnTriggerStay(body);
    EXPECT_TRUE(Find("Upgrade")->activeSelf());
    EXPECT_TRUE(zone._showing);
    // Leaving starts the closing, and the step after it gives the window time to become inactive.
    zone.OnTriggerExit(body);
    StepSeconds(0.3f);
    EXPECT_FALSE(Find("Upgrade")->activeSelf());
    EXPECT_FALSE(zone._showing);
}
