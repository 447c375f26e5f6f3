#pragma once
// A level controller over a fresh save, skin and rifle assets in a scratch content folder, and
// scratch data and prefs: what the foundation's formulas and builders read. The harness's reset
// after each test restores the folders, services and the game's statics.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "tests/harness/TempFolder.h"
#include "engine/io/Prefs.h"
#include "engine/io/Storage.h"
#include "game/campaign/GameController.h"
#include "game/foundation/HeroRiffleData.h"
#include "game/foundation/HeroSkinData.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"

class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_.emplace();  // the formulas' debug lines stay out of the test output
        std::filesystem::create_directories(root_ / "data");
        engine::io::Storage::SetDataFolder(root_ / "data");
        engine::io::Prefs::Reload();

        // Skin 1: 90 hit points and 5 per level; rifle 1: the base statistics; rifle 2: stability 0.625.
        WriteAsset("ScriptableObjects/HeroSkin/HeroSkin_1",
                   R"({"class": "ScriptableHeroSkinParams", "fields": {"Id": 1, "StartHP": 90, "HpPerLevel": 5,
                       "CardTypeNeedToUpgrade": 1,
                       "Perks": [{"PerkType": 7, "StartValue": 10, "OnLevelOpening": 3}]}})");
        WriteAsset("ScriptableObjects/riffle/HeroRiffle_1",
                   R"({"class": "ScriptableHeroRiffleParams", "fields": {"Id": 1, "StartDamage": 80, "Bullet": 3,
                       "StartCrit": 30, "StartStability": 0.25}})");
        WriteAsset("ScriptableObjects/riffle/HeroRiffle_2",
                   R"({"class": "ScriptableHeroRiffleParams", "fields": {"Id": 2, "StartDamage": 100, "Bullet": 4,
                       "StartCrit": 20, "StartStability": 0.625}})");
        for (int id = 2; id <= 12; ++id) {
            WriteAsset("ScriptableObjects/HeroSkin/HeroSkin_" + std::to_string(id),
                       R"({"class": "ScriptableHeroSkinParams", "fields": {"Id": )" + std::to_string(id) +
                           R"(, "StartHP": 100}})");
            if (id > 2)
                WriteAsset("ScriptableObjects/riffle/HeroRiffle_" + std::to_string(id),
                           R"({"class": "ScriptableHeroRiffleParams", "fields": {"Id": )" + std::to_string(id) + "}}");
        }
        engine::Resources::SetContentRoot(root_ / "content");

        analytics_ = std::make_shared<platform::RecordingAnalytics>(platform::RecordingAnalyticsSettings{false});
        platform::Analytics::SetService(analytics_);
        attribution_ = std::make_shared<platform::RecordingAttribution>();
        platform::Attribution::SetService(attribution_);

        gc_ = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        // The controller's own load repaired the record already; the tests start from a new one.
        gc_->_saveGame = Save{};
        AddSkinAndRifleRecords(gc_->_saveGame);
    }

public:
    /// Skins and rifles 1 to 12 as a new record has them, skin 1 and rifle 1 owned.
    static void AddSkinAndRifleRecords(Save& save) {
        for (int id = 1; id <= 12; ++id) {
            HeroSkinData skin(id);
            skin.Open = id == 1;
            save.HeroSkinsData->push_back(skin);
            HeroRiffleData rifle(id);
            rifle.Open = id == 1;
            save.HeroRifflesData->push_back(rifle);
        }
    }

protected:
    void WriteAsset(const std::string& resourcePath, const std::string& json) {
        const auto file = root_ / "content" / "resources" / (resourcePath + ".asset.json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    HeroSkinData& Skin(int id) { return (*gc_->_saveGame.HeroSkinsData)[static_cast<std::size_t>(id - 1)]; }
    HeroRiffleData& Rifle(int id) { return (*gc_->_saveGame.HeroRifflesData)[static_cast<std::size_t>(id - 1)]; }

    std::optional<engine::LogCapture> log_;
    harness::TempFolder temp_{"sniper-foundation"};
    std::filesystem::path root_ = temp_.path();
    GameController* gc_ = nullptr;
    std::shared_ptr<platform::RecordingAnalytics> analytics_;
    std::shared_ptr<platform::RecordingAttribution> attribution_;
};
