// The shipped shop window (registry SHOP) and footer bar (registry FOOTER_BTN) over the shipped
// level canvas: both openers show the one window, and a shop the footer opened is the shop the
// cameras ask about.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/FooterBtnController.h"
#include "game/progression/NewShop/NewShopControllet.h"
#include "game/foundation/HeroSkinData.h"
#include "game/progression/NewShop/PageFaceShop.h"
#include "game/progression/NewShop/PageHeroSkinShop.h"
#include "tests/game/UI/CanvasFixture.h"

class ShopWindowTest : public CanvasTest {
protected:
    static engine::GameObject* ShopObject() {
        NewShopControllet* shop = NewShopControllet::Instance.get();
        return shop != nullptr ? shop->gameObject() : nullptr;
    }
    /// Skin 1 owned at level 1 with `blue` cards, every other skin, rifle and face as a new player has them.
    void Player(int money, int gold, int blue) {
        ::Save& save = gc_->GetSave();
        save.HeroSkinsData = engine::io::List<HeroSkinData>{};
        for (int id = 1; id <= 12; ++id) save.HeroSkinsData->push_back(HeroSkinData(id));
        save.HeroSkinsData->front().Open = true;
        save.Cards = CardsData{};
        save.Cards->_blue = blue;
        save.moneyGold = gold;
        gc_->MoneyGold() = gold;
        gc_->Money() = money;
        gc_->CurrSkinPers() = 1;
    }
    static engine::GameObject* At(const char* path) {
        engine::GameObject* shop = ShopObject();
        engine::Transform* t = shop != nullptr ? shop->transform()->Find(path) : nullptr;
        return t != nullptr ? t->gameObject() : nullptr;
    }
    static bool PageShown(const char* page) {
        engine::GameObject* shop = ShopObject();
        engine::Transform* t = shop != nullptr ? shop->transform()->Find(std::string("Pages/") + page) : nullptr;
        return t != nullptr && t->gameObject()->activeInHierarchy();
    }
};

TEST_F(ShopWindowTest, BothOpenersShowTheOneWindowAndTheCamerasSeeItOpen) {
    engine::GameObject::Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
    Canvas(6);
    gc_->Money() = 600;  // a face is affordable, no skin can level: the shop opens on FACE
    FooterBtnController* footer = EntitiesLocator::Instance()->footerController.get();
    ASSERT_NE(footer, nullptr) << "the canvas's registry made no footer bar";
    Step(0.1f);

    ASSERT_TRUE(harness_->Click("FOOTER_BTN(Clone)/Bar/View/Button_1"));
    Step(0.4f);  // the window's "open" fade
    engine::GameObject* window = ShopObject();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_TRUE(PageShown("FACE"));
    EXPECT_FALSE(PageShown("CHAR"));
    EXPECT_FALSE(PageShown("GUN"));
    EXPECT_TRUE(gc_->pause);
    // Opened by the footer, not by the lobby's button: the aiming cameras must still see it open,
    // or they would aim under the shop as soon as something clears the pause.
    EXPECT_TRUE(ui_->ShopIsActive());

    AndroidBackButton::Instance()->onPressBackEvent.Invoke();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(ui_->ShopIsActive());
    EXPECT_FALSE(gc_->pause);

    ui_->openShop();
    Step(0.4f);
    EXPECT_EQ(ShopObject(), window) << "the lobby's button made a second shop window";
    EXPECT_EQ(engine::Object::FindObjectsOfType<NewShopControllet>(true).size(), 1u);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_TRUE(ui_->ShopIsActive());
    EXPECT_TRUE(PageShown("FACE"));
}

TEST_F(ShopWindowTest, TheShippedPagesDrawTheirSlots) {
    Canvas(6);
    gc_->Money() = 499;
    ui_->openShop();
    Step(0.4f);
    engine::GameObject* window = ShopObject();
    ASSERT_NE(window, nullptr);
    engine::Transform* pages = window->transform()->Find("Pages");
    ASSERT_NE(pages, nullptr);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_NE(pages->Find("CHAR/List/Slot_iventory_" + std::to_string(n) + "/Open/Button_money"), nullptr) << n;
        EXPECT_NE(pages->Find("GUN/List/Slot_iventory_" + std::to_string(n) + "/Open/Dmg/Text_dmg"), nullptr) << n;
    }
    for (int n = 1; n <= 8; ++n)
        EXPECT_NE(pages->Find("FACE/List/Slot_iventory_face_" + std::to_string(n) + "/Select"), nullptr) << n;
    // At 499 money the first face's price shows and the buy button is not interactable.
    ASSERT_TRUE(harness_->Click("SHOP(Clone)/Tabs/Tab_face"));
    EXPECT_TRUE(PageShown("FACE"));
    engine::Transform* unlock = pages->Find("FACE/Button_unlock");
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->Find("Text_value")->GetComponent<engine::Text>()->text, "500");
    EXPECT_FALSE(unlock->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(unlock->Find("Mask_flash")->gameObject()->activeSelf());
}

TEST_F(ShopWindowTest, TheFaceMarkComesBackAtEveryOpeningWhileAFaceIsAffordable) {
    Canvas(6);
    Player(600, 1, 5);  // skin 1 can level: the shop opens on CHAR with the FACE mark up
    ui_->openShop();
    EXPECT_TRUE(PageShown("CHAR"));
    EXPECT_TRUE(At("Tabs/Tab_face/Attention")->activeSelf());
    EXPECT_FALSE(At("Tabs/Tab_gun/Attention")->activeSelf());
    ASSERT_TRUE(harness_->Click("SHOP(Clone)/Tabs/Tab_face"));
    EXPECT_FALSE(At("Tabs/Tab_face/Attention")->activeSelf()) << "the face page clears it when shown";
    NewShopControllet::Instance->CloseShop();
    ui_->openShop();
    EXPECT_TRUE(At("Tabs/Tab_face/Attention")->activeSelf());
    NewShopControllet::Instance->CloseShop();
    gc_->Money() = 499;
    ui_->openShop();
    EXPECT_FALSE(At("Tabs/Tab_face/Attention")->activeSelf());
}

TEST_F(ShopWindowTest, ALevelUpOpeningTwoPerksOpensBothAndThePopupShowsTheFirst) {
    Canvas(6);
    Player(0, 1, 5);
    // Skin 2 ("Ranger", blue cards) with both of its perks opening at level 2.
    HeroSkinData& ranger = (*gc_->GetSave().HeroSkinsData)[1];
    ranger.Open = true;
    ASSERT_EQ(ranger.Perks->size(), 2u);
    for (PerkDataSave& perk : *ranger.Perks) {
        perk.OnLevelOpening = 2;
        perk.Open = false;
    }
    ui_->openShop();
    ASSERT_TRUE(harness_->Click("SHOP(Clone)/Pages/CHAR/List/Slot_iventory_2/Open/Button_money"));
    EXPECT_EQ(ranger.Level, 2);
    EXPECT_TRUE((*ranger.Perks)[0].Open);
    EXPECT_TRUE((*ranger.Perks)[1].Open);
    EXPECT_EQ(gc_->CurrSkinPers(), 2) << "a gold level-up equips the skin first";
    ASSERT_TRUE(At("Popup")->activeSelf());
    EXPECT_EQ(At("Popup/Perk_popup/Text_perk")->GetComponent<engine::Text>()->text, "More damage per shot");
    EXPECT_TRUE(At("Fx/SlotOpen")->GetComponent<engine::ParticleSystem>()->isPlaying()) << "on the levelled slot";
    ASSERT_TRUE(harness_->Click("SHOP(Clone)/Popup/Perk_popup/Button_free"));
    EXPECT_FALSE(At("Popup")->activeSelf());
    engine::GameObject* burst = At("Fx/PerkOpen");
    EXPECT_TRUE(burst->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(burst->transform()->position(), At("Pages/CHAR/Perks/Prk_1")->transform()->position())
        << "the effect plays on the first opened perk's icon";
    EXPECT_FALSE(NewShopControllet::Instance->PageHero->PerkPopupOpen());
}
