#pragma once
// Small arcade scenes through real loads, with the arcade save seeded in the scratch data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/QuestDataSetting.h"
#include "tests/platform/PlatformFixture.h"

/// Scene objects many arcade fixtures share (no trailing comma): a piece template, the pools on
/// it and the hero standing at (0, 0, 5).
inline constexpr const char* kArcadePoolsAndHero = R"(
  { "name": "templates", "active": false, "children": [ { "name": "piece" } ] },
  { "name": "pools", "components": [ { "type": "ResursPartPools", "fields": {
      "_wood": { "ref": "templates/piece" }, "_rock": { "ref": "templates/piece" },
      "_arcadeMoney": { "ref": "templates/piece" }, "_mainMoney": { "ref": "templates/piece" },
      "_moneyCoin": { "ref": "templates/piece" } } } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 5], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "HeroControllerArcade" } ] })";

/// Writes each (name, JSON) as the template "Arcade/<name>" of a content folder under `root` and
/// loads resources from there.
inline void UseArcadeTemplates(const std::filesystem::path& root,
                               std::initializer_list<std::pair<const char*, const char*>> templates) {
    const auto dir = root / "content" / "resources" / "Arcade";
    std::filesystem::create_directories(dir);
    for (const auto& [name, text] : templates) std::ofstream(dir / (std::string(name) + ".template.json")) << text;
    engine::Resources::SetContentRoot(root / "content");
}

class ArcadeSceneTest : public PlatformTest {
protected:
    /// An arcade record whose first visit has run.
    static SaveArcade Visited() {
        SaveArcade arcade;
        arcade.FirstLoad = false;
        return arcade;
    }
    /// Installs the services, writes `arcade` and loads `scene` as "level_arcade_1"; one frame runs.
    void EnterScene(const char* scene, const SaveArcade& arcade = Visited()) {
        Install();
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        const bool loaded = harness_->LoadSceneText(scene, "level_arcade_1");
        if (!loaded)
            for (const auto& line : log_->lines()) ADD_FAILURE() << line.text;
        ASSERT_TRUE(loaded);
        Step(1);
    }
    /// The same over the campaign save `campaign`, written first.
    void EnterScene(const char* scene, const Save& campaign, const SaveArcade& arcade = Visited()) {
        Install();
        ASSERT_TRUE(SaveFile::Write(campaign));
        EnterScene(scene, arcade);
    }
    /// Installs the services, writes `arcade` and loads the shipped "level_arcade_1" by name; two frames run.
    void EnterShippedScene(const SaveArcade& arcade = Visited()) {
        Install();
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        LoadShippedScene();
    }
    /// Loads the shipped "level_arcade_1" by name over the saves already written; two frames run.
    void LoadShippedScene() {
        const bool loaded = bool(engine::SceneManager::LoadScene("level_arcade_1"));
        if (!loaded)
            for (const auto& line : log_->lines()) ADD_FAILURE() << line.text;
        ASSERT_TRUE(loaded);
        Step(2);
    }
};

/// Scene objects of a quest chain with its panel ("QuestUi"), for a scene's "objects" list.
inline constexpr const char* kArcadeQuestObjects = R"({ "name": "QuestUi", "children": [
      { "name": "Quests", "children": [ { "name": "Image", "components": [ { "type": "Button" } ] },
                                        { "name": "Text", "components": [ { "type": "Text" } ] },
                                        { "name": "Text_num", "components": [ { "type": "Text" } ] } ] },
      { "name": "Revard", "active": false, "children": [ { "name": "Image", "components": [ { "type": "Button" } ] },
                                        { "name": "Text", "components": [ { "type": "Text" } ] } ] },
      { "name": "Finger" } ] },
  { "name": "QuestController", "components": [ { "type": "QuestController", "fields": {
      "_questUiObject": {"ref": "QuestUi"} } } ] })";

/// An editor quest `code` of `type` counting to `target` on `item` or `need`, rewarding 50 money.
inline QuestDataSetting ArcadeQuestEntry(std::string code, QuestData::QuestTypeEnum type, int target,
                                         std::string item = "", ResursDataSave need = ResursDataSave()) {
    QuestDataSetting s;
    s.Code = code;
    s.DescriptionText = "do " + code;
    s.QuestType = type;
    s.ValueToComplited = target;
    s.TextItemForComplited = item;
    s.NeedToComplited = need;
    s.ValueResursInner = ResursDataSave(need.Type, 0);
    s.Reward = ResursDataSave(ResursTypeEnum::mainMoney, 50);
    return s;
}
