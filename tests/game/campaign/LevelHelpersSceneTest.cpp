// The level helpers across real scene loads: the second level's wave managers join the second
// level's controller, and the locator names the second level's kill labels and body removal.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/campaign/EnemyHideManager.h"
#include "game/campaign/GameController.h"
#include "game/campaign/KillWindowsController.h"
#include "game/campaign/WaveManager.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/EntitiesLocator.h"
#include "tests/harness/Harness.h"

namespace {

// A level in the order the generator writes it: controller, people, waves, then the base.
std::string Level(int hideType) {
    // Only hideEnemyType differs between levels; the object names and paths stay the same, so a
    // pointer left over from the first level would not show by name. The wave hides its two
    // bandits and has a 0.5 s timer, which the test steps past.
    return R"({ "objects": [
        { "name": "GameController", "components": [ { "type": "GameController" } ] },
        { "name": "Level_stuff", "children": [
            { "name": "human", "children": [
                { "name": "bandit_1", "components": [ { "type": "Human" } ] },
                { "name": "bandit_2", "components": [ { "type": "Human" } ] } ] },
            { "name": "waves", "children": [
                { "name": "wave_1", "components": [ { "type": "WaveManager", "fields": {
                    "waveType": 1, "hideEnemy": true, "timer": 0.5,
                    "enemyPacks": [ { "enemyPack": [ { "ref": "Level_stuff/human/bandit_1" },
                                                     { "ref": "Level_stuff/human/bandit_2" } ] } ] } } ] } ] } ] },
        { "name": "EnemyHideManager", "components": [ { "type": "EnemyHideManager", "fields": { "hideEnemyType": )" +
           std::to_string(hideType) + R"( } } ] },
        { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
          "children": [ { "template": "prebaf/Level/KillWindows" } ] } ] })";
}

// Loads two levels one after the other in the same harness and repeats the same checks. The second
// pass is the one that matters, since by then the shared pointers have already served a level that
// is gone.
TEST(LevelHelpersScenes, TheSecondLevelsHelpersServeTheSecondLevel) {
    harness::Harness h;
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_TRUE(h.LoadSceneText(Level(level), "level_" + std::to_string(level)));
        // The components need a frame to start before their registrations can be read.
        h.StepFrames(1);
        GameController* gc = GameController::gameController.get();
        ASSERT_NE(gc, nullptr);
        // Exactly one wave: a manager kept from the first level, or one that joined the wrong
        // controller, would change the count.
        ASSERT_EQ(gc->EnemiesPacks().size(), 1u);
        WaveManager* wave = gc->EnemiesPacks()[0].get();
        EXPECT_EQ(wave->gameObject()->scene(), gc->gameObject()->scene());
        engine::GameObject* first = h.Find("Level_stuff/human/bandit_1");
        engine::GameObject* second = h.Find("Level_stuff/human/bandit_2");
        EXPECT_FALSE(first->activeSelf()) << "held back, hidden";
        EXPECT_FALSE(second->activeSelf());

        const EntitiesLocator& locator = *EntitiesLocator::Instance();
        ASSERT_TRUE(locator.enemyHideManager);
        // The level number was written into the scene as the hide type, so in the second pass a
        // manager from the first level would read 1 instead of 2.
        EXPECT_EQ(static_cast<int>(locator.enemyHideManager->hideEnemyType), level);
        EXPECT_EQ(locator.enemyHideManager->gameController.get(), gc);
        ASSERT_TRUE(locator.killWindowsController);
        EXPECT_EQ(locator.killWindowsController->_cache.size(), 2u);
        EXPECT_EQ(locator.killWindowsController->gameObject()->scene(), gc->gameObject()->scene());

        for (const auto& m : gc->EnemiesPacks()) m->FirstShoot();  // the alarm's part
        // Just past the wave's 0.5 s timer, long enough for the first bandit and not for the
        // second, who waits for a death.
        h.StepSeconds(0.6f);
        EXPECT_TRUE(first->activeSelf());
        EXPECT_FALSE(second->activeSelf());
        // The death is staged by hand: the flag is set before the wave is told. The second bandit
        // must then appear within the EnemyKilled call, as no frame is stepped in between.
        first->GetComponent<Human>()->_isDead = true;
        wave->EnemyKilled(first->GetComponent<Human>());
        EXPECT_TRUE(second->activeSelf());
    }
}

}  // namespace
