#pragma once
// A campaign level's canvas from the shipped "prebaf/Level/Canvas" template over a level
// controller and the ad service of AdsTest, in a scratch copy of the content folder. Windows
// that other issues bring and that are not shipped yet get stand-in templates there, so the
// canvas's openers can be tested before them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/UI/MainUI.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/campaign/GameController.h"
#include "game/foundation/BiomSetting.h"
#include "game/foundation/EntitiesLocator.h"
#include "tests/game/foundation/AdsFixture.h"

class CanvasTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        const std::filesystem::path shipped = engine::Resources::contentRoot();
        content_ = temp_.path() / "content";
        std::filesystem::copy(shipped, content_, std::filesystem::copy_options::recursive);
        for (const char* window :
             {"NoInternet_window_new", "RELOAD_window_new", "OPTIONS_window_new", "Rate_window_new"})
            StandIn(std::string("prebaf/NEW_WINDOWS_UI/") + window);
        StandIn("prebaf/Test/ChalangePopup");
        engine::Resources::SetContentRoot(content_);
    }

    /// Writes an empty window template at `resourcePath` unless the content ships one.
    void StandIn(const std::string& resourcePath) {
        const auto file = content_ / "resources" / (resourcePath + ".template.json");
        if (std::filesystem::exists(file)) return;
        std::filesystem::create_directories(file.parent_path());
        const std::string name = file.filename().string().substr(0, file.filename().string().find('.'));
        std::ofstream(file) << R"({"root": {"name": ")" << name << R"(", "components": [{"type": "RectTransform"}]}})";
    }

    /// The level controller at `level` (of `type`), the biome table, the ad service, then the canvas.
    MainUI* Canvas(int level = 1, GameController::GameTypes type = GameController::GameTypes::Sniper,
                   bool waitForAds = false) {
        Level(waitForAds);
        gc_->CurrLevel() = level;
        gc_->gameType = type;
        if (!BiomSetting::Instanse)
            engine::Object::Instantiate(
                engine::Resources::Load<engine::GameObject>("prebaf/BiomSetting/BiomSetting").get());
        return MakeCanvas();
    }
    MainUI* MakeCanvas() {
        engine::GameObject* canvas =
            engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("prebaf/Level/Canvas").get());
        canvas->setName("Canvas");
        ui_ = canvas->GetComponent<MainUI>();
        Step(0.02f);  // Start
        return ui_;
    }

    engine::GameObject* At(std::string_view path) const {
        engine::Transform* t = ui_->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    std::string TextAt(std::string_view path) const {
        engine::GameObject* o = At(path);
        if (o == nullptr) return "<missing " + std::string(path) + ">";
        if (auto* t = o->GetComponent<engine::Text>()) return t->text;
        if (auto* t = o->GetComponent<engine::RichText>()) return t->text;
        return "<no text>";
    }
    bool ActiveAt(std::string_view path) const {
        engine::GameObject* o = At(path);
        return o != nullptr && o->activeSelf();
    }
    PrefabWindowsUiConteyner* Registry() const { return EntitiesLocator::Instance()->prefabWindowsUiConteyner.get(); }

    std::filesystem::path content_;
    MainUI* ui_ = nullptr;
};
