/*
 * Builds in code everything the shop tests press and read: a known save, the footer bar and the
 * shop window. Save fills the data behind gc_, Node grows object trees from slash-separated paths,
 * and Footer and Shop use it to lay out their children and wire components to them. Both builders
 * keep their root inactive until the wiring is done, so start-up code sees complete fields. Call
 * Save first, since the builders add no save data of their own. The names in the paths are part of
 * the contract with the pages, which look their children up by name.
 */
#pragma once
// A level controller with a full save (12 skins, 12 rifles, 8 faces), a footer bar built in
// code the way its template lays it out, and the shop's pages over children named as the
// window template names them. Skin assets are the shipped ones (skin 1 "Agent": blue cards,
// its health perk opens at level 2).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/CanvasMainFooter.h"
#include "game/UI/CanvasMainFooterButton.h"
#include "game/UI/FooterBtnController.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/FaceOpenedData.h"
#include "game/foundation/HeroRiffleData.h"
#include "game/foundation/HeroSkinData.h"
#include "game/progression/NewShop/NewShopControllet.h"
#include "game/progression/NewShop/PageFaceShop.h"
#include "game/progression/NewShop/PageHeroSkinShop.h"
#include "game/progression/NewShop/PageRiffleShop.h"
#include "game/progression/NewShop/ShopUi.h"
#include "tests/game/foundation/AdsFixture.h"

// Base for the shop tests. It keeps almost no state itself; the tests share data through gc_ and
// the objects the builders return.
class ShopTest : public AdsTest {
protected:
    /// The level controller at `level` with skin 1, rifle 1 and no face owned, nothing else.
    void Save(int level = 5, int money = 0, int gold = 0, int blueCards = 0) {
        // Comes first because everything after it writes through gc_.
        Level(false);
        gc_->CurrLevel() = level;
        gc_->Money() = money;
        // Gold is kept in two places, the controller here and the save's own field below, and both
        // are set to the same amount. The save type is written ::Save because plain Save names
        // this method inside the class.
        gc_->MoneyGold() = gold;
        ::Save& save = gc_->GetSave();
        save.moneyGold = gold;
        // Replaces the lists instead of adding to them, so a second call in one test starts clean
        // and no id appears twice.
        save.HeroSkinsData = engine::io::List<HeroSkinData>{};
        save.HeroRifflesData = engine::io::List<HeroRiffleData>{};
        save.FaceOpenData = engine::io::List<FaceOpenedData>{};
        // Ids run from 1 and are pushed in order, so id n sits at index n - 1. Skin() and the two
        // Open flags set below depend on that.
        for (int id = 1; id <= 12; ++id) {
            save.HeroSkinsData->push_back(HeroSkinData(id));
            save.HeroRifflesData->push_back(HeroRiffleData(id));
        }
        for (int id = 1; id <= 8; ++id) save.FaceOpenData->push_back(FaceOpenedData(id, false));
        (*save.HeroSkinsData)[0].Open = true;
        (*save.HeroRifflesData)[0].Open = true;
        // A fresh value clears the other card counts before the blue ones are set.
        save.Cards = CardsData{};
        save.Cards->_blue = blueCards;
        // These are ids, not indexes: 1 is the entry opened above at index 0.
        gc_->CurrSkinPers() = 1;
        gc_->CurrSkinRiffle() = 1;
        // -1 stands for no face.
        gc_->SwichFace(-1);
    }
    // Takes an id from 1 to 12 and needs Save to have run; any other id would index outside the
    // list.
    HeroSkinData& Skin(int id) { return (*gc_->GetSave().HeroSkinsData)[id - 1]; }

    /// The object at `path` under `root`, made (with a rectangle) where missing; the last one
    /// gets a Text when `text`.
    static engine::GameObject* Node(engine::GameObject* root, std::string_view path, bool text = false) {
        engine::GameObject* at = root;
        size_t start = 0;
        // Handles one name per round. For "Open/Bar" the first round takes 0 to 4, "Open", and the
        // next starts at 5 and takes "Bar". Without a further slash, find gives npos and min cuts
        // it to the path's length, so start then passes the end and the loop stops.
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string name(path.substr(start, end - start));
            engine::Transform* next = at->transform()->Find(name);
            // Existing parts are reused, so paths with a common beginning share their parents and
            // asking for the same path again returns the same object.
            if (next == nullptr) {
                engine::GameObject* made = engine::GameObject::Create(name, at->transform());
                made->AddComponent<engine::RectTransform>();
                next = made->transform();
            }
            at = next->gameObject();
            start = end + 1;
        }
        // The check keeps a repeated call from adding a second Text.
        if (text && at->GetComponent<engine::Text>() == nullptr) at->AddComponent<engine::Text>();
        return at;
    }
    static std::string TextOf(engine::GameObject* root, std::string_view path) {
        return shopui::GetText(shopui::Child(root, path));
    }
    // A missing object counts as inactive, so a false result does not prove that the path exists.
    // Only the object's own flag is read, not whether its parents are active.
    static bool Active(engine::GameObject* root, std::string_view path) {
        engine::GameObject* o = shopui::Child(root, path);
        return o != nullptr && o->activeSelf();
    }
    // Gives -1 for a missing object, which cannot be mistaken for a width of 0. An object that is
    // found must have a RectTransform.
    static float Width(engine::GameObject* root, std::string_view path) {
        engine::GameObject* o = shopui::Child(root, path);
        return o != nullptr ? o->GetComponent<engine::RectTransform>()->sizeDelta().x : -1;
    }

    /// The footer bar: five buttons 200 wide (position 0 a spacer no tab names), a lock template.
    FooterBtnController* Footer() {
        engine::GameObject* root = engine::GameObject::Create("FOOTER_BTN");
        // Held inactive until the buttons and overlays below are connected.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>()->setAnchoredPosition({0, 100});
        engine::GameObject* view = Node(root, "View");
        auto* footer = view->AddComponent<CanvasMainFooter>();
        // Kept in a member so a test can refer to the template the footer was given.
        lockTemplate_ = engine::GameObject::Create("Lock");
        lockTemplate_->AddComponent<engine::RectTransform>();
        lockTemplate_->AddComponent<engine::Image>();
        lockTemplate_->SetActive(false);
        footer->lockedImagePrefab = lockTemplate_;
        // The order of creation is the position: Tab and TabRect ask for a button by this number,
        // 0 to 4.
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* b = Node(view, "Button_" + std::to_string(i));
            // Node has already added the rectangle, so GetComponent finds one.
            b->GetComponent<engine::RectTransform>()->setSizeDelta({200, 150});
            b->AddComponent<engine::Image>();
            auto* button = b->AddComponent<engine::Button>();
            auto* tab = b->AddComponent<CanvasMainFooterButton>();
            tab->button = button;
            tab->mainIcon = Node(b, "Icon")->GetComponent<engine::RectTransform>();
            tab->nameLabel = Node(b, "Name", true);
            footer->buttons.emplace_back(tab);
        }
        auto* controller = root->AddComponent<FooterBtnController>();
        controller->_footer = footer;
        // The overlays are made here, each with its own Button and closed, before the three
        // lookups below search for them by name.
        for (const char* overlay : {"TutorHelper", "TutorShop", "CharUpgradeTutor"}) {
            engine::GameObject* o = Node(root, overlay);
            o->AddComponent<engine::Button>();
            o->SetActive(false);
        }
        controller->TutorHelper = shopui::Child(root, "TutorHelper");
        controller->TutorShop = shopui::Child(root, "TutorShop");
        controller->CharUpgradeTutor = shopui::Child(root, "CharUpgradeTutor");
        root->SetActive(true);
        // One frame has to pass so that the Start methods have run before the caller sees the
        // footer.
        harness_->StepFrames(1);  // Start
        return controller;
    }
    // Relies on the enum's values being the button positions in the footer.
    static CanvasMainFooterButton* Tab(FooterBtnController* f, FooterBtnController::TypeBtnEnum t) {
        return f->FooterView()->GetBtnById(static_cast<int>(t));
    }
    static engine::RectTransform* TabRect(FooterBtnController* f, int i) {
        return f->FooterView()->GetBtnById(i)->GetComponent<engine::RectTransform>();
    }
    // Fires the back event directly, without going through key input. An AndroidBackButton
    // instance must exist by then.
    static void PressBack() { AndroidBackButton::Instance()->onPressBackEvent.Invoke(); }

    /// The shop window: a root with the three pages, their tabs and the slots the pages draw.
    NewShopControllet* Shop() {
        engine::GameObject* root = engine::GameObject::Create("SHOP");
        // Held inactive while the tree grows, so no page starts with its children or fields
        // missing.
        root->SetActive(false);
        root->AddComponent<engine::CanvasGroup>();
        auto* shop = root->AddComponent<NewShopControllet>();
        engine::GameObject* hero = Node(root, "CHAR");
        engine::GameObject* rifle = Node(root, "GUN");
        engine::GameObject* face = Node(root, "FACE");
        for (int c = 1; c <= 3; ++c) Node(hero, "Mod_money_" + std::to_string(c) + "/Text_count", true);
        // Twelve slots on both the hero and the rifle page, matching the ids 1 to 12 that Save
        // fills in. The same slot name is used twice without a clash because each page has its own
        // List.
        for (int n = 1; n <= 12; ++n) {
            engine::GameObject* slot = Node(hero, "List/Slot_iventory_" + std::to_string(n));
            for (const char* p : {"Open/Text_lvl", "Open/Bar/Text_count", "Open/Button_money/Mod_money/Text_count"})
                Node(slot, p, true);
            // "Open/Bar" already exists from the text loop above, so the mask goes into the same
            // bar beside its count.
            for (const char* p : {"Open/Button_ads", "Open/Max", "Open/Bar/Mask/Bar_in", "Close", "Select"})
                Node(slot, p);
            engine::GameObject* gun = Node(rifle, "List/Slot_iventory_" + std::to_string(n));
            for (const char* p : {"Open/Text_lvl", "Open/Dmg/Text_dmg"}) Node(gun, p, true);
            for (const char* p : {"Open/Bull_bar_base/Bull_bar", "Close", "Select"}) Node(gun, p);
        }
        // Eight face slots, one for each face id in the save.
        for (int n = 1; n <= 8; ++n)
            for (const char* p : {"Open", "Select"})
                Node(face, "List/Slot_iventory_face_" + std::to_string(n) + "/" + p);
        Node(face, "Button_unlock/Text_value", true);
        Node(face, "Button_unlock/Mask_flash");
        // The button object already exists, made as the parent of the two paths above; this only
        // adds its component.
        Node(face, "Button_unlock")->AddComponent<engine::Button>();
        Node(face, "Button_free");
        // The Info block has six values while the Stat block below has only four, without aim and
        // reload.
        for (const char* p : {"damage", "critical", "stable", "aim", "reload", "bullet"})
            Node(rifle, std::string("Info/") + p + "/Text", true);
        for (const char* p : {"damage", "critical", "stable", "bullet"})
            Node(rifle, std::string("Stat/") + p + "/Text_value", true);
        Node(hero, "Info/info_hp/text_hp", true);
        Node(hero, "Stat/heals/Text_value", true);
        Node(hero, "Stat/Perk_1/Text_name", true);
        Node(hero, "Stat/Perk_1/Text_value", true);
        Node(hero, "Popup/Perk_popup/Text_perk", true);
        Node(hero, "Popup/Perk_popup/Button_free")->AddComponent<engine::Button>();
        // Closed only after its children are in place; the hero page gets it as its perk popup
        // further down.
        Node(hero, "Popup")->SetActive(false);

        // Pages are added once their trees are complete, because the Child lookups that follow
        // find only what already exists.
        auto* heroPage = hero->AddComponent<PageHeroSkinShop>();
        heroPage->listItem = shopui::Child(hero, "List");
        heroPage->_infoHeroHp = shopui::Child(hero, "Info");
        heroPage->_statHero = shopui::Child(hero, "Stat");
        heroPage->_perkOpenPopup = shopui::Child(hero, "Popup");
        // Made at this point with Node, not looked up, as nothing above created it.
        heroPage->_perkCont = Node(hero, "Perks");
        auto* riflePage = rifle->AddComponent<PageRiffleShop>();
        riflePage->listItem = shopui::Child(rifle, "List");
        riflePage->_infoRifle = shopui::Child(rifle, "Info");
        riflePage->_riffleStat = shopui::Child(rifle, "Stat");
        auto* facePage = face->AddComponent<PageFaceShop>();
        facePage->listItem = shopui::Child(face, "List");
        shop->PageHero = heroPage;
        shop->PageRiffle = riflePage;
        shop->PageFace = facePage;
        // Each tab gets its page type, and the type decides which page object it controls: CHAR
        // the hero, FACE the face, and the remaining GUN the rifle.
        for (auto [name, type] : {std::pair{"Tab_char", BtnShopPage::PageTypeEnum::CHAR},
                                  std::pair{"Tab_face", BtnShopPage::PageTypeEnum::FACE},
                                  std::pair{"Tab_gun", BtnShopPage::PageTypeEnum::GUN}}) {
            engine::GameObject* tabObject = Node(root, name);
            auto* button = tabObject->AddComponent<engine::Button>();
            // Two clearly different colours, so a test can tell a tab that can be pressed from one
            // that is disabled.
            button->colors.normalColor = engine::Color::white();
            button->colors.disabledColor = engine::Color{0.5f, 0.5f, 0.5f, 1};
            auto* tab = tabObject->AddComponent<BtnShopPage>();
            tab->_pageType = type;
            tab->_myPage = type == BtnShopPage::PageTypeEnum::CHAR   ? hero
                           : type == BtnShopPage::PageTypeEnum::FACE ? face
                                                                     : rifle;
            // The list holds a reference to the tab together with its type, so the type set on the
            // tab and the one stored here must agree.
            shop->_allBtnPage.push_back({engine::Ref<BtnShopPage>(tab), type});
        }
        // Switched on once so the components wake up with everything wired, then off again. The
        // caller gets a closed window and opens it itself.
        root->SetActive(true);
        root->SetActive(false);
        return shop;
    }
    PageHeroSkinShop* Hero(NewShopControllet* s) const { return s->PageHero.get(); }

    // Null until Footer() has been called.
    engine::GameObject* lockTemplate_ = nullptr;
};
