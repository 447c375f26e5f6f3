#pragma once
// Small arcade scenes through real loads, with the arcade save seeded in the scratch data folder.
#include <gtest/gtest.h>

#include <string>

#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/QuestDataSetting.h"
#include "tests/platform/PlatformFixture.h"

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
