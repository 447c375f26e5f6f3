// A small defence level loaded from scene text and run through the level controller: the alarm
// sends a defence civilian to its shelter, where it waits and draws fire onto the shelter; the
// next wave sends it on; its death cries over the others and names it the last dead civilian.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/campaign/EnemiesVisibilityManager.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HealBarNoLevel.h"
#include "game/campaign/MovementScripts/WaypointMovementBase.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Shelters.h"
#include "tests/harness/Harness.h"

namespace {

// The controller first, then two civilians and a shelter under "Level_stuff"/"human", and the
// defence runner's alert path: to the shelter's defence point (within 1 m of it), then beyond.
constexpr const char* kScene = R"({ "objects": [
  { "name": "GameController", "components": [ { "type": "GameController" } ] },
  { "name": "Camera", "tag": "MainCamera", "position": [0, 2, -10], "components": [ { "type": "Camera" } ] },
  { "name": "Level_stuff", "children": [
    { "name": "paths", "children": [
      { "name": "defender_alert", "components": [ { "type": "WaypointsContainer" } ], "children": [
        { "name": "run", "position": [2, 0, 5] },
        { "name": "by_the_crate_defencewait_0", "position": [4, 0, 6.5] },
        { "name": "away", "position": [8, 0, 6.5] } ] } ] },
    { "name": "human", "children": [
      { "template": "prebaf/Civil/CivilHuman", "name": "defender", "position": [0, 0, 5],
        "overrides": [ { "path": "", "components": [
          { "type": "CivilHumans", "fields": { "AlertType": 1, "ItsDefence": true, "RunDefenceAttempt": true,
              "_alertRunSpeed": 3,
              "_waypointsContainerAlert": { "ref": "Level_stuff/paths/defender_alert", "component": "WaypointsContainer" } } },
          { "type": "WaypointMovementBase", "fields": { "loop": 0 } } ] } ] },
      { "template": "prebaf/Civil/CivilHuman", "name": "bystander", "position": [-4, 0, 5] },
      { "name": "shelters", "children": [ { "template": "prebaf/Civil/Shelter", "name": "crate", "position": [4, 0, 6] } ] }
    ] } ] } ] })";

TEST(DefenceScene, TheAlarmSendsTheDefenderToItsShelterAndTheNextWaveOn) {
    harness::Harness h;
    engine::LogCapture quiet;
    ASSERT_TRUE(h.LoadSceneText(kScene, "defence_test"));
    h.StepFrames(2);
    GameController* gc = GameController::gameController.get();
    ASSERT_NE(gc, nullptr);
    ASSERT_EQ(gc->AllCivil().size(), 2u);
    // The civilians' bars are switched by sight too.
    auto* sight = gc->GetComponent<EnemiesVisibilityManager>();
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(sight->all.size(), 2u);
    ASSERT_TRUE(gc->AllShelters());
    ASSERT_EQ(gc->AllShelters()->size(), 1u);
    auto* defender = h.Find("Level_stuff/human/defender")->GetComponent<CivilHumans>();
    auto* bystander = h.Find("Level_stuff/human/bystander")->GetComponent<CivilHumans>();
    Shelters* crate = gc->AllShelters()->front().get();
    int phases = 0;
    gc->OnShelterNextPhaseEvent.Add([&] { ++phases; });

    gc->AttamptEnemy();
    h.StepSeconds(6);
    EXPECT_EQ(phases, 1) << "arrived at its defence point";
    EXPECT_FALSE(defender->_waypointMover->enabled()) << "waits for the next wave";
    EXPECT_LT((defender->transform()->position() - engine::Vector3{4, 0, 6.5f}).magnitude(), 0.3f);
    EXPECT_TRUE(crate->IsActive()) << "the shelter in use shows its bar";
    const engine::Vector3 aim = defender->GetTargetForShot();
    EXPECT_LE((aim - crate->_forShot->transform()->position()).magnitude(), crate->_spreadForShot + 1e-4f)
        << "bandits firing at it hit the shelter";

    gc->SentNextWaveStart();
    h.StepSeconds(3);
    EXPECT_GT(defender->transform()->position().x, 7) << "ran on after the next wave";

    defender->AddDamageExplosuv();
    EXPECT_TRUE(defender->_isDead);
    EXPECT_EQ(gc->LastDeadCivilOrFriends, defender->gameObject());
    engine::Transform* bubble = bystander->_healBar->transform()->Find("Emojis/Emoji");
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->gameObject()->activeSelf()) << "the others cry";
}

}  // namespace
