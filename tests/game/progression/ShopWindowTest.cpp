// The shipped shop window (registry SHOP) and footer bar (registry FOOTER_BTN) over the shipped
// level canvas: both openers show the one window, and a shop the footer opened is the shop the
// cameras ask about.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/FooterBtnController.h"
#include "game/progression/NewShop/NewShopControllet.h"
#include "game/progression/NewShop/PageFaceShop.h"
#include "tests/game/UI/CanvasFixture.h"

class ShopWindowTest : public CanvasTest {
protected:
    static engine::GameObject* ShopObject() {
        NewShopControllet* shop = NewShopControllet::Instance.get();
        return shop != nullptr ? shop->gameObject() : nullptr;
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
