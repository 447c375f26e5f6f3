// The random-draw shop panels, placed by this fixture only: prices, draws, bad cell names, faces.
#include <string>

#include "game/progression/NewShop/UIShopChar.h"
#include "game/progression/NewShop/UIShopFace.h"
#include "game/progression/NewShop/UIShopRiffle.h"
#include "tests/game/progression/ShopFixture.h"

// Adds two things to the shop fixture: ownership flags set by count, and a small panel tree to
// draw from. A test calls Save, then Flags, then Make, because the panel works out its price from
// the flags when it is activated.
class RandomDrawTest : public ShopTest {
protected:
    // Opens the first `skins` and `rifles` flags and closes the rest: Flags(0, 4) owns rifles 0 to
    // 3 and no skin. Neither count may exceed 12, as the index is not checked.
    void Flags(int skins, int rifles) {
        gc_->OpenSkinPers() = std::vector<bool>(12, false);
        gc_->OpenSkinPersThreeSlot() = std::vector<bool>(6, false);
        gc_->OpenSkinRiffle() = std::vector<bool>(12, false);
        gc_->OpenSkinRiffleThreeSlot() = std::vector<bool>(6, false);
        for (int i = 0; i < skins; ++i) (*gc_->OpenSkinPers())[i] = true;
        for (int i = 0; i < rifles; ++i) (*gc_->OpenSkinRiffle())[i] = true;
    }
    /// A panel under a "Shop" parent with three pages of cells (page 1: 0..5, page 2: 6..11,
    /// page 3: 12..17), each with "Open" and "Selection".
    template <class Panel>
    Panel* Make(const std::string& prefix) {
        engine::GameObject* shop = engine::GameObject::Create("Shop");
        // The attention mark and the close button are siblings of the panel, under its parent; the
        // draw test reaches the close button that way.
        Node(shop, "Attention_face");
        Node(shop, "Button_close")->AddComponent<engine::Button>();
        engine::GameObject* root = Node(shop, "Panel");
        // Inactive until the three page fields are assigned.
        root->SetActive(false);
        for (int i = 0; i < 18; ++i) {
            // Integer division gives the page: cell 5 is 5 / 6 + 1 = 1, cell 6 is on page 2 and
            // cell 17 on page 3.
            const std::string page = "Page_" + std::to_string(i / 6 + 1);
            for (const char* child : {"Open", "Selection"})
                Node(root, page + "/" + prefix + std::to_string(i) + "/" + child)->SetActive(false);
        }
        auto* panel = root->AddComponent<Panel>();
        panel->listItem_1 = shopui::Child(root, "Page_1");
        panel->listItem_2 = shopui::Child(root, "Page_2");
        panel->listItem_3 = shopui::Child(root, "Page_3");
        // Only page 1 stays active, so the draws below choose among cells 0 to 5.
        panel->listItem_2->SetActive(false);
        panel->listItem_3->SetActive(false);
        root->SetActive(true);
        return panel;
    }
};

TEST_F(RandomDrawTest, PriceGrowsWithOwnedItemsUpToItsCap) {
    struct Case {
        int owned, skinPrice, riflePrice;
    };
    // Both prices start at 800; a skin adds 50 for each one owned and a rifle adds 100. Three
    // owned give 950 and 1100, and all twelve give 1400 and 2000.
    for (auto [owned, skinPrice, riflePrice] : {Case{0, 800, 800}, Case{3, 950, 1100}, Case{12, 1400, 2000}}) {
        Save(5);
        Flags(owned, owned);
        EXPECT_EQ(Make<UIShopChar>("Cell_char_")->_costNextOpen, skinPrice) << owned;
        EXPECT_EQ(Make<UIShopRiffle>("Cell_trail_")->_costNextOpen, riflePrice) << owned;
    }
}

TEST_F(RandomDrawTest, DrawAmongTwoTakesTwentyPicksAndChargesTheStartPrice) {
    Save(5, 5000);
    // Four owned rifles make the price 800 + 4 * 100 = 1200 and leave cells 4 and 5 as the two
    // candidates on page 1.
    Flags(0, 4);
    auto* panel = Make<UIShopRiffle>("Cell_trail_");
    ASSERT_EQ(panel->_costNextOpen, 1200);
    const int before = gc_->Money();
    panel->buyRandom();
    ASSERT_TRUE(panel->_randomAlreadyStart);
    EXPECT_EQ(panel->listTmp.size(), 2u);
    // The window cannot be closed while a draw is running.
    EXPECT_FALSE(shopui::Child(panel->transform()->parent()->gameObject(), "Button_close")
                     ->GetComponent<engine::Button>()
                     ->interactable());
    panel->buyRandom();  // ignored during the draw
    // The draw lasts about two seconds: still running at 1.9, finished at 2.1. Money is untouched
    // until it ends.
    harness_->StepSeconds(1.9f);
    EXPECT_TRUE(panel->_randomAlreadyStart);
    EXPECT_EQ(gc_->Money(), before);
    harness_->StepSeconds(0.2f);
    EXPECT_FALSE(panel->_randomAlreadyStart);
    // The charge is the price from when the draw began, 1200, although the next one already costs
    // 1300. The unlock event carries the same 1200.
    EXPECT_EQ(gc_->Money(), before - 1200);
    int owned = 0;
    for (bool f : *gc_->OpenSkinRiffle()) owned += f ? 1 : 0;
    EXPECT_EQ(owned, 5);
    EXPECT_TRUE(gc_->CurrSkinRiffle() == 4 || gc_->CurrSkinRiffle() == 5);
    EXPECT_EQ(panel->_costNextOpen, 1300);
    const auto unlock = Events("skin_unlock");
    ASSERT_EQ(unlock.size(), 1u);
    EXPECT_EQ(unlock[0]["unlock_type"], "random_1200");
}

TEST_F(RandomDrawTest, FullyOwnedPageAndBadCellNamesSellNothing) {
    Save(5, 5000);
    // Owns cells 0 to 5, the whole visible page, so there is nothing to draw even with money to
    // spare.
    Flags(6, 0);
    auto* panel = Make<UIShopChar>("Cell_char_");
    panel->buyRandom();
    EXPECT_EQ(gc_->Money(), 5000);
    EXPECT_FALSE(panel->_randomAlreadyStart);

    // A cell whose name gives no index is skipped, not bought into some other flag.
    Flags(5, 0);
    // With cells 0 to 4 owned, cell 5 was the only candidate left. Renaming it leaves none, and
    // the money must stay at 5000.
    shopui::Child(panel->listItem_1.get(), "Cell_char_5")->setName("Cell_char_x");
    panel->openAccessSkin();
    panel->buyRandom();
    EXPECT_EQ(gc_->Money(), 5000);
    // The whole number after the prefix is read, 17 and not 7; a name without one gives nullopt,
    // not 0, which would be a real cell.
    EXPECT_EQ(UIShopDrawPanel::CellIndex("Cell_char_17"), 17);
    EXPECT_EQ(UIShopDrawPanel::CellIndex("Cell_char_3"), 3);
    EXPECT_EQ(UIShopDrawPanel::CellIndex("Cell_char_x"), std::nullopt);
}

TEST_F(RandomDrawTest, SixFacesInOrder) {
    // One short of the first face's price of 500, to test the boundary from below.
    Save(5, 499);
    gc_->OpenSkinFace() = std::vector<bool>(6, false);
    engine::GameObject* root = engine::GameObject::Create("Faces");
    root->SetActive(false);
    for (int p = 0; p < 6; ++p)
        for (const char* c : {"Open", "Selection"}) Node(root, "List/Cell_char_" + std::to_string(p) + "/" + c);
    Node(root, "Button_unlock_random/txt_VALUE", true);
    // Node finds the button object already made by the line above and returns it.
    Node(root, "Button_unlock_random")->AddComponent<engine::Button>();
    Node(root, "Attention_unlock");
    Node(root, "Button_lock");
    auto* faces = root->AddComponent<UIShopFace>();
    faces->listItem_1 = shopui::Child(root, "List");
    root->SetActive(true);
    EXPECT_FALSE(UIShopFace::CanBay());
    EXPECT_TRUE(faces->_lockBtn->activeSelf());
    EXPECT_EQ(TextOf(root, "Button_unlock_random/txt_VALUE"), "500");
    // The money is written straight into the controller, so the panel is refreshed by hand before
    // the purchase.
    gc_->Money() = 500;
    EXPECT_TRUE(UIShopFace::CanBay());
    faces->RefreshFaceData();
    faces->TryUnlockNext();
    EXPECT_TRUE((*gc_->OpenSkinFace())[0]);
    EXPECT_EQ(gc_->CurrFace(), 0);
    EXPECT_EQ(gc_->Money(), 0);
    // The price shown moves from 500 for the first face to 1500 for the second.
    EXPECT_EQ(TextOf(root, "Button_unlock_random/txt_VALUE"), "1500");
    // Choosing the face already worn takes it off: the current face becomes -1, and the event
    // names "face_disable".
    faces->SwichFaceOrDisable(0);
    EXPECT_EQ(gc_->CurrFace(), -1);
    EXPECT_EQ(Events("skin_use").back()["skin_name"], "face_disable");
}
