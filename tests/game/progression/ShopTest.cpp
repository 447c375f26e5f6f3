// The inventory shop: first tab, the hero page's level-up controls and level-ups, the perk
// popup and the footer, the tutorial's end, equips, faces and rifles, counters and the preview.
#include <string>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "game/progression/NewShop/ButtonHoldAndShowInfo.h"
#include "game/progression/NewShop/MoneyTextChecker.h"
#include "game/progression/NewShop/PopapHeroTwistLobby.h"
#include "game/progression/NewShop/TweenHpScaleAndColor.h"
#include "tests/game/progression/ShopFixture.h"

namespace {
engine::GameObject* Slot(PageHeroSkinShop* page, int id) { return page->Slot(id); }
}  // namespace

// FirstPage looks at the save: FACE comes first when a face can be bought and no skin can level,
// and CHAR in the other cases.
TEST_F(ShopTest, FirstTabIsFaceOnlyWhenNoSkinCanLevelAndAFaceIsAffordable) {
    struct Case {
        int money, gold, cards;
        BtnShopPage::PageTypeEnum first;
    };
    using P = BtnShopPage::PageTypeEnum;
    // The first face costs 500, so 600 money buys it. One gold with five cards pays for a
    // level-up, so CHAR wins in the second row although the face is still affordable. With nothing
    // at all, the last row falls back to CHAR.
    for (auto [money, gold, cards, first] :
         {Case{600, 0, 0, P::FACE}, Case{600, 1, 5, P::CHAR}, Case{0, 1, 5, P::CHAR}, Case{0, 0, 0, P::CHAR}}) {
        Save(5, money, gold, cards);
        EXPECT_EQ(NewShopControllet::FirstPage(), first) << money << " " << gold << " " << cards;
    }
    // Gold and cards are left at their defaults, so this matches the first row, now checked
    // through the real window and its three pages.
    Save(5, 600);
    NewShopControllet* shop = Shop();
    shop->OpenShop();
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_TRUE(shop->PageFace->gameObject()->activeSelf());
    EXPECT_FALSE(shop->PageHero->gameObject()->activeSelf());
    EXPECT_FALSE(shop->PageRiffle->gameObject()->activeSelf());
    EXPECT_EQ(NewShopControllet::FindOrCreateWindow(), shop->gameObject()) << "both openers get this window";
}

// Exactly one of bar, ads, money and max is true in each row. Too few cards shows the bar, enough
// cards without gold shows the ad button, enough of both shows the gold button, and level 10 shows
// Max whatever the player owns.
TEST_F(ShopTest, LevelUpControlsFollowCardsAndGold) {
    struct Case {
        int level, cards, gold;
        bool bar, ads, money, max;
        std::string barText;
        float barWidth;
    };
    // The inner bar narrows as cards come in: 212 wide at 0/5 and 44.8 at 4/5, a loss of 41.8 per
    // card.
    for (const Case& c :
         {Case{1, 4, 0, true, false, false, false, "4/5", 44.8f}, Case{1, 0, 0, true, false, false, false, "0/5", 212},
          Case{1, 5, 0, false, true, false, false, "", 0}, Case{1, 5, 1, false, false, true, false, "", 0},
          Case{10, 50, 500, false, false, false, true, "", 0}}) {
        Save(5, 0, c.gold, c.cards);
        // The level goes straight into the save data before the shop is built and opened, so the
        // page draws its slot from it.
        Skin(1).Level = c.level;
        NewShopControllet* shop = Shop();
        shop->OpenShop();
        engine::GameObject* slot = Slot(Hero(shop), 1);
        EXPECT_EQ(Active(slot, "Open/Bar"), c.bar) << c.level << " " << c.cards << " " << c.gold;
        EXPECT_EQ(Active(slot, "Open/Button_ads"), c.ads) << c.cards << " " << c.gold;
        EXPECT_EQ(Active(slot, "Open/Button_money"), c.money) << c.cards << " " << c.gold;
        EXPECT_EQ(Active(slot, "Open/Max"), c.max) << c.level;
        // Text and width are compared only while the bar is shown, so barText and barWidth in the
        // other rows have no effect.
        if (c.bar) {
            EXPECT_EQ(TextOf(slot, "Open/Bar/Text_count"), c.barText);
            EXPECT_FLOAT_EQ(Width(slot, "Open/Bar/Mask/Bar_in"), c.barWidth);
        }
        if (c.money) {
            EXPECT_EQ(TextOf(slot, "Open/Button_money/Mod_money/Text_count"), "1");
        }
        // The window is removed at once rather than at the end of a frame, so the next row does
        // not meet this row's shop.
        engine::Object::DestroyImmediate(shop->gameObject());
    }
}

// Both ways raise the level by one. They differ in their side effects: the gold path spends gold,
// equips the skin and sends skin_use, while the ad path does none of these.
TEST_F(ShopTest, GoldLevelUpEquipsFirstAndAdLevelUpDoesNot) {
    Save(5, 0, 10, 0);
    Skin(2).Open = true;
    // All three card colours are filled so that cards cannot be what stops either level-up.
    gc_->GetSave().Cards->_yellow = 40;
    gc_->GetSave().Cards->_pink = 40;
    gc_->GetSave().Cards->_blue = 40;
    NewShopControllet* shop = Shop();
    shop->OpenShop();
    Hero(shop)->TryBuyForAds(2);
    EXPECT_EQ(Skin(2).Level, 2);
    EXPECT_EQ(gc_->CurrSkinPers(), 1);
    EXPECT_EQ(gc_->MoneyGold(), 10);
    EXPECT_TRUE(Events("skin_use").empty());

    // Going from level 2 to 3 costs two gold, so 10 becomes 8; the step from level 1 costs one.
    // The single skin_use event comes from the equip.
    Hero(shop)->TryBuyForMoney(2);
    EXPECT_EQ(Skin(2).Level, 3);
    EXPECT_EQ(gc_->CurrSkinPers(), 2);
    EXPECT_EQ(gc_->MoneyGold(), 8);
    const auto uses = Events("skin_use");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]["skin_type"], "hat");
    EXPECT_EQ(uses[0]["skin_name"], "ranger") << "skin 2's name, lower-cased by the event builder";
}

// Plenty of gold and cards rules out a shortage as the reason for refusal: level 10 is the top,
// and skin 3 is not owned.
TEST_F(ShopTest, TopLevelAndUnownedSkinsChangeNothing) {
    Save(5, 0, 1000, 100);
    Skin(1).Level = 10;
    NewShopControllet* shop = Shop();
    shop->OpenShop();
    Hero(shop)->TryBuyForMoney(1);
    Hero(shop)->TryBuyForAds(1);
    EXPECT_EQ(Skin(1).Level, 10);
    EXPECT_EQ(gc_->MoneyGold(), 1000);
    EXPECT_EQ(gc_->GetSave().Cards->_blue, 100);

    // Neither selecting nor buying works on an unowned skin. The empty event list below covers the
    // whole test, including the two refused purchases of skin 1.
    Hero(shop)->SwichSkin(3);
    Hero(shop)->TryBuyForMoney(3);
    EXPECT_EQ(gc_->CurrSkinPers(), 1);
    EXPECT_EQ(Skin(3).Level, 1);
    EXPECT_TRUE(Events("skin_use").empty());
}

TEST_F(ShopTest, PerkPopupHidesTheFooterAndClosingTheShopConfirmsIt) {
    Save(5, 0, 1, 5);
    FooterBtnController* footer = Footer();
    NewShopControllet* shop = Shop();
    // The footer is pointed at this window by hand, so its OpenShop shows the same object the test
    // inspects.
    footer->_shop = shop->gameObject();
    footer->OpenShop();
    ASSERT_TRUE(shop->gameObject()->activeSelf());
    // Five cards and one gold pay for exactly the step from level 1 to 2. That level opens skin
    // 1's first perk, which raises the popup and sets the footer's hidden flag.
    Hero(shop)->TryBuyForMoney(1);
    EXPECT_EQ(Skin(1).Level, 2);
    EXPECT_TRUE((*Skin(1).Perks)[0].Open);
    EXPECT_TRUE(Hero(shop)->PerkPopupOpen());
    EXPECT_TRUE(Hero(shop)->_perkOpenPopup->activeSelf());
    EXPECT_TRUE(gc_->FooterHididng);

    PressBack();  // closes the shop with the popup still up
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_FALSE(Hero(shop)->PerkPopupOpen());
    // The flag is read after 0.6 s because the footer needs time to slide back. If closing the
    // shop left the popup unconfirmed, the footer would stay hidden and the tabs would be out of
    // reach.
    harness_->StepSeconds(0.6f);
    EXPECT_FALSE(gc_->FooterHididng) << "the footer slid back and takes clicks again";
    footer->OpenShop();
    EXPECT_EQ(footer->_currTypeTap, FooterBtnController::TypeBtnEnum::shop);
}

// The tutorial has two endings. With a perk, it goes on through the popup and a last helper
// button; without one, the level-up itself ends it.
TEST_F(ShopTest, GuidedLevelUpEndsTheTutorialWithOrWithoutAPerk) {
    for (bool perk : {true, false}) {
        Save(5, 0, 0, 2);
        // Moving the first perk to level 3 means that reaching level 2 opens nothing, so no popup
        // appears in the second pass.
        if (!perk) (*Skin(1).Perks)[0].OnLevelOpening = 3;
        FooterBtnController* footer = Footer();
        NewShopControllet* shop = Shop();
        footer->_shop = shop->gameObject();
        // The flag must be set before the footer opens the shop, since that call does the topping
        // up: here from 2 cards to 5 and from 0 gold to 1.
        gc_->NewShopTutorStart = true;
        footer->OpenShop();
        // The tutorial tops the player up to exactly one level-up.
        EXPECT_EQ(gc_->GetSave().Cards->_blue, 5) << perk;
        EXPECT_EQ(gc_->MoneyGold(), 1) << perk;
        ASSERT_TRUE(footer->CharUpgradeTutor->activeSelf());
        // Pressing the guide's own button buys the level-up and uses up the whole top-up, leaving
        // no gold and no cards.
        footer->CharUpgradeTutor->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(Skin(1).Level, 2);
        EXPECT_EQ(gc_->MoneyGold(), 0);
        EXPECT_EQ(gc_->GetSave().Cards->_blue, 0);
        if (perk) {
            EXPECT_TRUE(gc_->NewShopTutorStart) << "until the popup is confirmed";
            shopui::Child(Hero(shop)->_perkOpenPopup.get(), "Perk_popup/Button_free")
                ->GetComponent<engine::Button>()
                ->Press();
            // The helper button is up 2.1 s after the popup is confirmed. Pressing it closes the
            // shop and clears the tutorial flag.
            harness_->StepSeconds(2.1f);
            ASSERT_TRUE(footer->TutorHelper->activeSelf());
            footer->TutorHelper->GetComponent<engine::Button>()->Press();
            EXPECT_FALSE(shop->gameObject()->activeSelf());
        }
        EXPECT_FALSE(gc_->NewShopTutorStart) << perk;
        // Both objects go before the second pass, which builds its own footer and shop.
        engine::Object::DestroyImmediate(footer->gameObject());
        engine::Object::DestroyImmediate(shop->gameObject());
    }
}

TEST_F(ShopTest, FacesOpenInOrderAndTheWornOneComesOff) {
    // One short of the first price, to test the boundary: the price shows, the button is disabled,
    // and a direct call to TryUnlockNext takes nothing.
    Save(6, 499);
    NewShopControllet* shop = Shop();
    shop->OpenShop();
    PageFaceShop* faces = shop->PageFace.get();
    faces->RefreshFaceData();
    EXPECT_EQ(TextOf(faces->gameObject(), "Button_unlock/Text_value"), "500");
    EXPECT_FALSE(faces->_unlockBtn->interactable());
    EXPECT_FALSE(Active(faces->gameObject(), "Button_unlock/Mask_flash"));
    faces->TryUnlockNext();
    EXPECT_EQ(gc_->Money(), 499);

    gc_->Money() = 600;
    // Money was changed without telling the page, so it has to be refreshed before the button
    // state is read.
    faces->RefreshFaceData();
    EXPECT_TRUE(faces->_unlockBtn->interactable());
    // Buying costs 500 of the 600, opens face 0, puts it on at once and moves the button to the
    // next price, 1500.
    faces->TryUnlockNext();
    EXPECT_EQ(gc_->Money(), 100);
    EXPECT_TRUE((*gc_->GetSave().FaceOpenData)[0].Open);
    EXPECT_EQ(gc_->CurrFace(), 0);
    EXPECT_EQ(TextOf(faces->gameObject(), "Button_unlock/Text_value"), "1500");
    const auto spend = Events("soft_currency");
    ASSERT_FALSE(spend.empty());
    // The two numberings differ: the spending event uses the index from 0, while the skin events
    // count from 1. Both names here mean the same face.
    EXPECT_EQ(spend.back()["item_id"], "face_0");
    EXPECT_EQ(Events("skin_unlock").back()["skin_name"], "face_1");
    EXPECT_EQ(Events("skin_use").back()["skin_name"], "face_1");

    faces->SwichFaceOrDisable(3);  // not open
    EXPECT_EQ(gc_->CurrFace(), 0);
    // Choosing the face already worn takes it off. CurrFace then holds -1, and the event reports
    // face_disable instead of a face number.
    faces->SwichFaceOrDisable(0);
    EXPECT_EQ(gc_->CurrFace(), -1);
    EXPECT_EQ(Events("skin_use").back()["skin_name"], "face_disable");

    for (auto& face : *gc_->GetSave().FaceOpenData) face.Open = true;
    faces->RefreshFaceData();
    EXPECT_FALSE(Active(faces->gameObject(), "Button_unlock"));
    EXPECT_FALSE(Active(faces->gameObject(), "Button_free"));
    // With every face open there is nothing left to unlock, so a late ad reward must neither open
    // nor put on a face.
    faces->UnlockForAds();
    EXPECT_EQ(gc_->CurrFace(), -1);
}

TEST_F(ShopTest, RiflePageShowsLookFiguresAndEquipsOwnedRiflesOnly) {
    Save(6);
    (*gc_->GetSave().HeroRifflesData)[0]._idCurcle = 13;
    (*gc_->GetSave().HeroRifflesData)[1].Open = true;
    gc_->AimSpeedLevel() = 0;
    NewShopControllet* shop = Shop();
    // The page is picked and the window activated directly, because OpenShop would choose its own
    // first tab.
    shop->ClickPage(BtnShopPage::PageTypeEnum::GUN);
    shop->gameObject()->SetActive(true);
    engine::GameObject* page = shop->PageRiffle->gameObject();
    engine::GameObject* slot = shopui::Child(page, "List/Slot_iventory_1");
    EXPECT_EQ(TextOf(slot, "Open/Dmg/Text_dmg"), "325");
    EXPECT_FLOAT_EQ(Width(slot, "Open/Bull_bar_base/Bull_bar"), 90);
    EXPECT_EQ(TextOf(page, "Stat/critical/Text_value"), "+6<voffset=0.23em><size=70%>% </size></voffset>");
    EXPECT_EQ(TextOf(page, "Stat/stable/Text_value"), "+1.00");
    EXPECT_EQ(TextOf(page, "Info/aim/Text"), "88%");
    // Two aim levels raise the figure from 88% to 112%, 24 points. The page shows the new value
    // after RefrashRiffleData.
    gc_->AimSpeedLevel() = 2;
    shop->RefrashRiffleData();
    EXPECT_EQ(TextOf(page, "Info/aim/Text"), "112%");

    // Rifle 3 is not owned and rifle 1 is already in use, so neither call sends an event. Ids
    // count from 1, so SwichSkin(2) picks the entry at index 1 that was opened above.
    shop->PageRiffle->SwichSkin(3);
    EXPECT_EQ(gc_->CurrSkinRiffle(), 1);
    shop->PageRiffle->SwichSkin(1);
    EXPECT_TRUE(Events("skin_use").empty());
    shop->PageRiffle->SwichSkin(2);
    EXPECT_EQ(gc_->CurrSkinRiffle(), 2);
    ASSERT_EQ(Events("skin_use").size(), 1u);
    EXPECT_EQ(Events("skin_use")[0]["skin_type"], "rifle");
}

// A second change during a running count must move the target, not start another count or stop at
// 150.
TEST_F(ShopTest, CounterCountsOnceToTheLatestValue) {
    Save(5, 100);
    engine::GameObject* label = Node(engine::GameObject::Create("Counter"), "Text", true);
    auto* counter = label->AddComponent<MoneyTextChecker>();
    EXPECT_EQ(counter->_textUI->text, "100");
    gc_->Money() = 150;
    // Two frames let the label notice 150, so the change to 300 arrives while it is counting.
    harness_->StepFrames(2);
    gc_->Money() = 300;
    harness_->StepSeconds(0.3f);
    EXPECT_TRUE(counter->_playEffect);
    harness_->StepSeconds(0.75f);
    EXPECT_FALSE(counter->_playEffect);
    EXPECT_EQ(counter->_lastCount, 300);
    EXPECT_EQ(counter->_textUI->text, "300");
}

TEST_F(ShopTest, HoldShowsTheInfoReleaseHidesItLaterAndAGoneComponentIsSkipped) {
    Save(5);
    engine::GameObject* button = engine::GameObject::Create("Button");
    button->AddComponent<engine::Button>();
    engine::GameObject* holder = engine::GameObject::Create("Hold");
    engine::GameObject* info = engine::GameObject::Create("Info");
    auto* hold = holder->AddComponent<ButtonHoldAndShowInfo>();
    hold->targetButton = button->GetComponent<engine::Button>();
    hold->_info = info;
    // The component adds the EventTrigger to the button in Start, so the lookup below needs this
    // frame first.
    harness_->StepFrames(1);  // Start: the button's trigger entries
    EXPECT_FALSE(info->activeSelf());
    auto* trigger = button->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    engine::PointerEventData e;
    trigger->OnPointerDown(e);
    EXPECT_TRUE(info->activeSelf());
    trigger->OnPointerUp(e);
    harness_->StepSeconds(1.9f);
    EXPECT_TRUE(info->activeSelf()) << "hidden 2 s after the release";
    // The two waits add up to 2.1 s, just past the delay; the first ends just before it.
    harness_->StepSeconds(0.2f);
    EXPECT_FALSE(info->activeSelf());
    // The component goes, the button stays: its entries now do nothing.
    engine::Object::DestroyImmediate(holder);
    // The entries live on the button's trigger and outlast the component that added them, so they
    // must check that it still exists. Info is a separate object and can still be read.
    trigger->OnPointerDown(e);
    trigger->OnPointerUp(e);
    EXPECT_FALSE(info->activeSelf());
}

TEST_F(ShopTest, HealthFigureCountsOverOneSecondAndAHalf) {
    Save(5);
    engine::GameObject* figure = Node(engine::GameObject::Create("info"), "info_hp");
    // The label is made before the component, because the animation is played without a frame in
    // between.
    Node(figure, "text_hp", true);
    auto* tween = figure->AddComponent<TweenHpScaleAndColor>();
    tween->PlayUpgradeAnim(0, 5);
    EXPECT_EQ(tween->text->text, "+0");
    harness_->StepSeconds(0.6f);
    EXPECT_NE(tween->text->text, "+5");
    harness_->StepSeconds(0.7f);
    EXPECT_EQ(tween->text->text, "+5");
}

TEST_F(ShopTest, TurntableSpinsFourteenTurnsThenSnapsAndDragsHalfADegreePerUnit) {
    Save(5);
    engine::GameObject* preview = engine::GameObject::Create("Preview");
    auto* twist = preview->AddComponent<PopapHeroTwistLobby>();
    harness_->StepFrames(1);
    twist->TwistX(1080);
    EXPECT_NEAR(preview->transform()->localEulerAngles().y, 180, 0.1f) << "-540° is -180° mod 360";
    // The drag is undone first, so the spin starts from the resting rotation and its angle can be
    // read directly.
    preview->transform()->setLocalRotation(twist->_currRotation);
    twist->TwistSwich();
    // There is one more turn than frames stepped: 14 × 25° = 350°.
    harness_->StepFrames(13);
    EXPECT_TRUE(twist->_startTwistSwich);
    EXPECT_NEAR(preview->transform()->localEulerAngles().y, 350, 0.1f) << "fourteen turns of 25°";
    // Another 25° would overshoot the full circle, so the spin ends by setting the stored rotation
    // exactly.
    harness_->StepFrames(2);
    EXPECT_FALSE(twist->_startTwistSwich);
    EXPECT_NEAR(engine::Quaternion::Angle(preview->transform()->localRotation(), twist->_currRotation), 0, 0.01f);
}

TEST_F(ShopTest, CloseControlOfAShopOpenedFromTheFooterClosesTheTab) {
    Save(5);
    FooterBtnController* footer = Footer();
    NewShopControllet* shop = Shop();
    footer->_shop = shop->gameObject();
    footer->OpenShop();
    ASSERT_TRUE(gc_->pause);
    // Closing from the shop's own control must also reset the footer: the pause is lifted and the
    // scope tab, button 2, is selected again.
    shop->CloseShop();
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_FALSE(gc_->pause);
    EXPECT_EQ(footer->_currTypeTap, FooterBtnController::TypeBtnEnum::scope);
    EXPECT_EQ(footer->FooterView()->currentSelectedBtnId, 2);
    // A listener left behind would let a later back press act on a shop that is already closed.
    EXPECT_EQ(AndroidBackButton::Instance()->onPressBackEvent.size(), 0u);
}
