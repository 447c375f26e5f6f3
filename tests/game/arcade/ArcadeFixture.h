#pragma once
// Small arcade scenes through real loads, with the arcade save seeded in the scratch data folder.
#include <gtest/gtest.h>

#include "engine/content/SceneManager.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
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
    /// Loads the shipped "level_arcade_1" by name, as the campaign's entry does; two frames run.
    void LoadShippedScene() {
        const bool loaded = bool(engine::SceneManager::LoadScene("level_arcade_1"));
        if (!loaded)
            for (const auto& line : log_->lines()) ADD_FAILURE() << line.text;
        ASSERT_TRUE(loaded);
        Step(2);
    }
};
