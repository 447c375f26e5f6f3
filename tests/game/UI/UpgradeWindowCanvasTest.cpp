// The shipped canvas's upgrade window: the guided first damage purchase through the overlay's
// copy of the buy button, then the close and its event.
#include "game/UI/AndroidBackButton.h"
#include "game/foundation/Save.h"
#include "game/progression/TutorialBlockWindow.h"
#include "game/progression/UpdateUI.h"
#include "tests/game/UI/CanvasFixture.h"

class UpgradeCanvasTest : public CanvasTest {
protected:
    void Back() {
        harness_->Key(engine::KeyCode::Escape, true);
        harness_->StepFrames(1);
        harness_->Key(engine::KeyCode::Escape, false);
        harness_->StepFrames(1);
    }
};

TEST_F(UpgradeCanvasTest, GuidedFirstDamagePurchaseThroughTheOverlayThenTheClose) {
    Canvas(2);
    gc_->Money() = 140;
    gc_->LevelWIN() = true;
    ui_->openUpdateWindows();
    Step(0.1f);
    auto* window = At("UPDATE_window")->GetComponent<UpdateUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Built());
    EXPECT_TRUE(window->isTutorBtn);
    EXPECT_EQ(TextAt("UPDATE_window/UPDATE_damage/UP_Button/MONEY_Text"), "100");
    EXPECT_EQ(TextAt("UPDATE_window/UPDATE_damage/UPGRADE_Text"), "BASE DAMAGE (1)");
    EXPECT_FALSE(ActiveAt("UPDATE_window/UPDATE_heal"));

    auto* overlay = At("UPDATE_window/Tutor_damage")->GetComponent<TutorialBlockWindow>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->cloneBtn);
    const std::string copy = "Canvas/UPDATE_window/Tutor_damage/" + overlay->cloneBtn->gameObject()->name();
    EXPECT_EQ(copy, "Canvas/UPDATE_window/Tutor_damage/UP_Button(Clone)");
    ASSERT_TRUE(harness_->Click(copy));
    EXPECT_EQ(gc_->Money(), 40);
    EXPECT_EQ(gc_->HeroDamageLevel(), 2);
    EXPECT_FALSE(ActiveAt("UPDATE_window/Tutor_damage"));
    Step(2);
    EXPECT_EQ(gc_->DamageLevelExp(), 2);
    EXPECT_EQ(TextAt("UPDATE_window/UPDATE_damage/UP_Button/MONEY_Text"), "850");
    EXPECT_EQ(*gc_->CurrCostUpdate, "850");
    EXPECT_EQ(*gc_->LastCostUpdate, "700");

    ASSERT_TRUE(harness_->Click("Canvas/UPDATE_window/CLOSE_Button"));
    const auto spent = Events("soft_currency");
    ASSERT_FALSE(spent.empty());
    EXPECT_EQ(spent.back()["item_id"], "updatedamage");
    const auto events = Events("upgrade_window");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["upgrade_4"], "damage_2");
    EXPECT_EQ(events[0]["upgrade_4_value"], "100");
    EXPECT_EQ(events[0]["upgrade_1"], "health_1");
}

TEST_F(UpgradeCanvasTest, TheBackKeyClosesTheOfferThenTheUpgradeWindow) {
    engine::GameObject::Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
    Canvas(3);
    gc_->heroDamageLevel = 4;
    gc_->Money() = 10;
    gc_->LevelWIN() = true;
    ui_->openUpdateWindows();
    Step(0.1f);
    EXPECT_EQ(At("UPDATE_window/Tutor_damage"), nullptr);
    ASSERT_TRUE(harness_->Click("Canvas/UPDATE_window/UPDATE_damage/UP_Button"));
    EXPECT_TRUE(ActiveAt("UPDATE_window/NOT_MONEY_window"));
    Back();
    EXPECT_FALSE(ActiveAt("UPDATE_window/NOT_MONEY_window"));
    EXPECT_TRUE(ActiveAt("UPDATE_window"));
    Back();
    EXPECT_FALSE(ActiveAt("UPDATE_window"));
    EXPECT_EQ(Events("upgrade_window").size(), 1u);
}

TEST_F(UpgradeCanvasTest, LobbyUpgradeButtonsOfTheShippedCanvas) {
    Canvas(6);  // at 5 the shop tutorial's overlay covers the lobby
    gc_->MoneyGold() = 5;
    At("Upgrades")->SetActive(true);
    Step(0.05f);
    EXPECT_EQ(TextAt("Upgrades/Upgrade_crit/Money/COST_Text"), "1");
    ASSERT_TRUE(harness_->Click("Canvas/Upgrades/Upgrade_crit"));
    EXPECT_EQ(gc_->MoneyGold(), 4);
    EXPECT_EQ(TextAt("Upgrades/Upgrade_crit/LVL_Text"), "LVL. 2");
    EXPECT_EQ(TextAt("Upgrades/Info/Text"), "CRIT. CHANCE <color=#00bb00>\n1.1 \u25B2</color>");
    EXPECT_EQ(gc_->GetSave().CritBonusUpgradeLogic->_currPositon, 1);
    ASSERT_TRUE(harness_->Click("Canvas/Upgrades/Upgrade_bonus"));
    EXPECT_EQ(TextAt("Upgrades/Info/Text"), "BONUS REWARD <color=#00bb00>\n20 \u25B2</color>");
    EXPECT_EQ(gc_->MoneyGold(), 3);
}

TEST_F(UpgradeCanvasTest, TheLobbyBadgeShowsWhenTheDamageUpgradeIsAffordable) {
    for (const auto& [money, badge] : {std::pair{1000, true}, std::pair{100, false}}) {
        Canvas(7);
        gc_->Money() = money;
        ui_->CheckAttapmtUpdate();
        Step(0.05f);
        EXPECT_EQ(ActiveAt("Buttons/LeftButtons/Button_updata/Attention_shop"), badge) << money;
        engine::Object::Destroy(ui_->gameObject());
        engine::Object::Destroy(gc_->gameObject());
        Step(0.02f);
    }
}
