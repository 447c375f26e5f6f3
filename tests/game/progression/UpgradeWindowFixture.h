/*
 * Builds an upgrade window by hand, node by node, so that tests can drive UpdateUI and read back
 * what it shows. Window() must come first: it starts the level, assembles the tree under an
 * inactive root, wires the component's fields and stores the result in window_. Open() then
 * activates the root and steps the game briefly. At(), TextAt() and Fill() look nodes up by paths
 * relative to that root, so they depend on window_ and on the names given here.
 */
#pragma once
// The upgrade window built in code over the ad fixture's level controller: the four panels with
// the child names the window looks for, the stats panel, the bullet button and the offer window.
#include <filesystem>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveFile.h"
#include "game/progression/UiLookup.h"
#include "game/progression/UpdateUI.h"
#include "tests/game/foundation/AdsFixture.h"

class UpgradeWindowTest : public AdsTest {
protected:
    engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = engine::GameObject::Create(name);
        if (parent != nullptr) o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    engine::GameObject* TextNode(const std::string& name, engine::GameObject* parent, const std::string& text = "") {
        engine::GameObject* o = Node(name, parent);
        o->AddComponent<engine::Text>()->text = text;
        return o;
    }
    // `money` decides which button the panel gets: true gives UP_Button with a price text of
    // "500", false gives FREE_Button and a LOCK node with its own text. A path to the other kind
    // of button finds nothing in that panel.
    engine::GameObject* MakePanel(const std::string& name, engine::GameObject* parent, bool money) {
        engine::GameObject* panel = Node(name, parent);
        engine::GameObject* button = Node(money ? "UP_Button" : "FREE_Button", panel);
        if (money) TextNode("MONEY_Text", button, "500");
        if (!money) TextNode("Text", Node("LOCK", panel));
        Node("Progress_bar_2", panel)->AddComponent<engine::Image>();
        TextNode("UPGRADE_Text", panel);
        TextNode("UPGRADE_NUM_Text", panel);
        TextNode("UPGRADE_TO_Text", panel);
        engine::GameObject* up = Node("Level_UP", panel);
        TextNode("LVEL_Text", up);
        // Starts hidden, so finding it active later means that something switched it on after the
        // build.
        up->SetActive(false);
        Node("Up_icon", panel);
        return panel;
    }

    /// The level controller (ads loaded unless `waitForAds` is false), then the window, hidden.
    UpdateUI* Window(bool waitForAds = true) {
        Level(waitForAds);
        engine::GameObject* root = Node("updateWindows", nullptr);
        // The root is switched off before UpdateUI is added, so the component sits on an inactive
        // object while its fields are still being filled in below.
        root->SetActive(false);
        window_ = root->AddComponent<UpdateUI>();
        engine::GameObject* stats = Node("stats", root);
        for (const char* s : {"heal", "damage", "reload", "aim", "bullet"}) TextNode("Text", Node(s, stats));
        window_->stats = stats;
        window_->updateHeal = MakePanel("heal", root, true);
        window_->updateDamge = MakePanel("damage", root, true);
        window_->updateReload = MakePanel("reload", root, false);
        window_->updateAim = MakePanel("aim", root, false);
        // The group lies three levels down, at g1/g2/bullets, and its LOCK is a sibling of
        // bulletButton, not a child.
        engine::GameObject* bulletGroup = Node("bullets", Node("g2", Node("g1", root)));
        engine::GameObject* bullet = Node("bulletButton", bulletGroup);
        Node("bulet", bullet);
        TextNode("Text", Node("LOCK", bulletGroup));
        window_->bulletButton = bullet;
        engine::GameObject* fx = Node("bulletFX", root);
        fx->transform()->setLocalPosition({50, 50, 0});
        fx->SetActive(false);
        window_->bulletFX = fx;
        engine::GameObject* offer = Node("notMoney", root);
        offer->AddComponent<engine::CanvasGroup>();
        TextNode("Text", Node("LOCK", offer));
        engine::GameObject* prize = Node("Prize_bar", offer);
        engine::GameObject* icons = Node("Skills_icon", prize);
        // Only heal and damage have an icon here, the same two names as the panels built with a
        // price.
        Node("heal", icons);
        Node("damage", icons);
        for (const char* s : {"SKILL_NAME_text", "SKILL_NAME_from", "SKILL_NAME_to"}) TextNode(s, prize);
        offer->SetActive(false);
        window_->notMoneyWindows = offer;
        return window_;
    }
    void Open() {
        window_->gameObject()->SetActive(true);
        Step(0.02f);
    }
    engine::GameObject* At(std::string_view path) const { return progression::Child(window_->gameObject(), path); }
    std::string TextAt(std::string_view path) const { return progression::Label(At(path)); }
    // Fill("heal") reads the image at heal/Progress_bar_2. The result of the lookup is used
    // without a null check, so the panel name must exist.
    float Fill(std::string_view panel) const {
        return At(std::string(panel) + "/Progress_bar_2")->GetComponent<engine::Image>()->fillAmount();
    }
    [[nodiscard]] std::filesystem::path SaveFilePath() const { return temp_.path() / StaticSetting::GameFileName; }

    // Null until Window() has run; Open() and At() dereference it without a check.
    UpdateUI* window_ = nullptr;
};
