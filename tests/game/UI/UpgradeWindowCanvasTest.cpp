// The shipped canvas's upgrade window: the guided first damage purchase through the overlay's
// copy of the buy button, then the close and its event.
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "game/UI/AndroidBackButton.h"
#include "game/foundation/Save.h"
#include "game/progression/TutorialBlockWindow.h"
#include "game/progression/UpdateUI.h"
#include "tests/game/UI/CanvasFixture.h"

// Adds the Escape key to the canvas fixture, so the tests can close windows as a player does with
// the device's back key.
class UpgradeCanvasTest : public CanvasTest {
protected:
    // Press and release get a frame each. Without the frame after the release, a second Back()
    // could follow while the key still counts as held, and would not be a new press.
    void Back() {
        harness_->Key(engine::KeyCode::Escape, true);
        harness_->StepFrames(1);
        harness_->Key(engine::KeyCode::Escape, false);
        harness_->StepFrames(1);
    }
};

TEST_F(UpgradeCanvasTest, GuidedFirstDamagePurchaseThroughTheOverlayThenTheClose) {
    Canvas(2);
    // 140 covers the first price of 100 and leaves 40, well short of the next price of 850.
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
    // Click takes a full path, so the copy is found through its runtime name; the check below pins
    // that name before the tap relies on it.
    const std::string copy = "Canvas/UPDATE_window/Tutor_damage/" + overlay->cloneBtn->gameObject()->name();
    EXPECT_EQ(copy, "Canvas/UPDATE_window/Tutor_damage/UP_Button(Clone)");
    ASSERT_TRUE(harness_->Click(copy));
    EXPECT_EQ(gc_->Money(), 40);
    EXPECT_EQ(gc_->HeroDamageLevel(), 2);
    EXPECT_FALSE(ActiveAt("UPDATE_window/Tutor_damage"));
    // Money and HeroDamageLevel are checked straight after the tap, DamageLevelExp and the shown
    // price only after this step.
    Step(2);
    EXPECT_EQ(gc_->DamageLevelExp(), 2);
    EXPECT_EQ(TextAt("UPDATE_window/UPDATE_damage/UP_Button/MONEY_Text"), "850");
    EXPECT_EQ(*gc_->CurrCostUpdate, "850");
    // This is 700 although the purchase took 100, so the string must not be read as the sum last
    // paid.
    EXPECT_EQ(*gc_->LastCostUpdate, "700");

    ASSERT_TRUE(harness_->Click("Canvas/UPDATE_window/CLOSE_Button"));
    const auto spent = Events("soft_currency");
    ASSERT_FALSE(spent.empty());
    EXPECT_EQ(spent.back()["item_id"], "updatedamage");
    const auto events = Events("upgrade_window");
    // Stops here unless there is exactly one event, which also keeps events[0] valid in the lines
    // below.
    ASSERT_EQ(events.size(), 1u);
    // The event carries the level after the purchase (damage 1 to 2) with the 100 paid, while
    // health, not bought, is reported at level 1.
    EXPECT_EQ(events[0]["upgrade_4"], "damage_2");
    EXPECT_EQ(events[0]["upgrade_4_value"], "100");
    EXPECT_EQ(events[0]["upgrade_1"], "health_1");
}

TEST_F(UpgradeCanvasTest, TheBackKeyClosesTheOfferThenTheUpgradeWindow) {
    engine::GameObject::Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
    Canvas(3);
    gc_->heroDamageLevel = 4;
    // 10 is too little for the damage upgrade, so the tap on its button opens the NOT_MONEY window
    // instead of buying.
    gc_->Money() = 10;
    gc_->LevelWIN() = true;
    ui_->openUpdateWindows();
    Step(0.1f);
    // With damage already at level 4 the guide's overlay is gone, so the tap goes to the real
    // button and not to a copy.
    EXPECT_EQ(At("UPDATE_window/Tutor_damage"), nullptr);
    ASSERT_TRUE(harness_->Click("Canvas/UPDATE_window/UPDATE_damage/UP_Button"));
    EXPECT_TRUE(ActiveAt("UPDATE_window/NOT_MONEY_window"));
    // One press closes one layer: the offer goes first and the upgrade window under it must stay
    // open until the second press.
    Back();
    EXPECT_FALSE(ActiveAt("UPDATE_window/NOT_MONEY_window"));
    EXPECT_TRUE(ActiveAt("UPDATE_window"));
    Back();
    EXPECT_FALSE(ActiveAt("UPDATE_window"));
    // Leaving by the back key reports the window just as the close button does, and closing the
    // offer adds no second event.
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
    // The stored position counts from zero while the label counts from one, so position 1 is shown
    // as "LVL. 2".
    EXPECT_EQ(gc_->GetSave().CritBonusUpgradeLogic->_currPositon, 1);
    // Both upgrades write to the same Info text, and each takes one gold here: 5 to 4, then 4 to
    // 3.
    ASSERT_TRUE(harness_->Click("Canvas/Upgrades/Upgrade_bonus"));
    EXPECT_EQ(TextAt("Upgrades/Info/Text"), "BONUS REWARD <color=#00bb00>\n20 \u25B2</color>");
    EXPECT_EQ(gc_->MoneyGold(), 3);
}

TEST_F(UpgradeCanvasTest, TheLobbyBadgeShowsWhenTheDamageUpgradeIsAffordable) {
    for (const auto& [money, badge] : {std::pair{1000, true}, std::pair{100, false}}) {
        Canvas(7);
        gc_->Money() = money;
        // The money is set after the canvas is built, so the badge has to be worked out again
        // before it is read.
        ui_->CheckAttapmtUpdate();
        Step(0.05f);
        EXPECT_EQ(ActiveAt("Buttons/LeftButtons/Button_updata/Attention_shop"), badge) << money;
        // Each pass builds its own canvas and controller. The old pair is destroyed and given a
        // step to go, so that lookups in the next pass do not meet it.
        engine::Object::Destroy(ui_->gameObject());
        engine::Object::Destroy(gc_->gameObject());
        Step(0.02f);
    }
}

TEST_F(UpgradeCanvasTest, ThePreviewShowsTheHeroInHisSkinAndRifleThroughTheLayer14Camera) {
    Canvas(2);
    gc_->LevelWIN() = true;
    ui_->openUpdateWindows();
    Step(0.1f);
    auto* window = At("UPDATE_window")->GetComponent<UpdateUI>();
    ASSERT_TRUE(window->hatConteyner && window->riffleConteyner && window->clothMesh);
    // The dressed hat and rifle (every direct child of the rifle too) are on the preview's layer.
    ASSERT_EQ(window->hatConteyner->transform()->childCount(), 1);
    EXPECT_EQ(window->hatConteyner->transform()->GetChild(0)->gameObject()->layer(), UpdateUI::PreviewLayer);
    ASSERT_EQ(window->riffleConteyner->transform()->childCount(), 1);
    engine::Transform* gun = window->riffleConteyner->transform()->GetChild(0);
    EXPECT_EQ(gun->gameObject()->layer(), UpdateUI::PreviewLayer);
    for (engine::Transform* part : gun->children()) EXPECT_EQ(part->gameObject()->layer(), UpdateUI::PreviewLayer);
    EXPECT_EQ(window->clothMesh->gameObject()->layer(), UpdateUI::PreviewLayer);

    auto* camera = At("UPDATE_window/Preview/Preview_camera")->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The mask holds one bit per layer: for layer 14 it is 1 << 14 = 16384, and a camera with that
    // mask alone draws no other layer.
    EXPECT_EQ(camera->cullingMask, 1 << UpdateUI::PreviewLayer);
    auto* picture = At("UPDATE_window/Preview_frame/Picture")->GetComponent<engine::RawImage>();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(camera->targetTexture);
    // Camera and picture must share one texture object, or the window would show an image nobody
    // draws; the count below proves the camera has rendered into it.
    EXPECT_EQ(picture->renderTexture.get(), camera->targetTexture.get());
    EXPECT_GT(camera->targetTexture->renderCount, 0);
    // The world's camera leaves the preview to its own: it stands far below every level.
    EXPECT_LT(camera->transform()->position().y, -1000);
}
