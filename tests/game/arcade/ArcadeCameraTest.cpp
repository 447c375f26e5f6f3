// The arcade camera rig: following the hero, the quest flight with its click lock, the marker.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/scripts/arcade/camera/CameraFollow.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/Pools/ShadowOptionsManager.h"
#include "tests/harness/MathExpect.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

// Loads one small scene through the arcade fixture and checks the camera rig on real objects. The
// tests drive the rig in two ways: by calling its methods directly, or by stepping time so that
// its own updates run. The results are read back from the transforms, the marker's colliders and
// the hub's click lock. The marker is shared state: it starts hidden, and a quest flight or a
// direct call shows it.
constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "marker", "components": [ { "type": "SphereCollider", "fields": { "isTrigger": true } },
                                      { "type": "BoxCollider", "fields": { "isTrigger": true } } ],
    "children": [ { "name": "Arrow", "active": false } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting", "fields": {
      "IconForQuest": [ { "Code": "DEFAULT", "ArrowObj": { "ref": "marker" } } ] } } ] },
  { "name": "builds" },
  { "name": "spawn", "position": [1, 0, 1] },
  { "name": "Hero", "components": [ { "type": "HeroControllerArcade", "fields": { "_heroSpawm": { "ref": "spawn" } } } ] },
  { "name": "Camera", "position": [0, 15, -10], "components": [ { "type": "CameraFollow" } ] },
  { "name": "quest", "position": [20, 0, 40] },
  { "name": "shed", "position": [5, 0, 5], "rotation": [0, 90, 0],
    "components": [ { "type": "BoxCollider", "fields": { "size": [4, 2, 6] } } ] },
  { "name": "shadows", "components": [ { "type": "ShadowOptionsManager", "fields": {
      "overrideShadowDistance": true, "shadowDistance": 12 } } ] } ] })";

class ArcadeCameraTest : public ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        EnterScene(kScene);
    }
    // Dereferences the lookup without a check, so it works only while the scene with the "Camera"
    // object is loaded.
    CameraFollow& Rig() const { return *engine::GameObject::Find("Camera")->GetComponent<CameraFollow>(); }
    // For active objects only: the lookup returns null for a hidden one such as the marker, and
    // this would dereference it.
    engine::Transform* Find(const char* name) const { return engine::GameObject::Find(name)->transform(); }
};

TEST_F(ArcadeCameraTest, SetUpPutsTheHeroAtItsSpawnAndHidesTheMarker) {
    harness::ExpectNear(Find("Hero")->position(), (engine::Vector3{1, 0, 1}), 1e-3f);
    // The camera keeps its scene position as an offset from the hero: (0, 15, -10) plus the spawn
    // (1, 0, 1) gives (1, 15, -9).
    harness::ExpectNear(Find("Camera")->localPosition(), (engine::Vector3{1, 15, -9}), 1e-3f);
    EXPECT_EQ(engine::GameObject::Find("marker"), nullptr) << "hidden";
}

TEST_F(ArcadeCameraTest, FollowCloses10PercentOfTheGapPerStep) {
    // The 1.0 expected below is the share closed in one 0.02 s step, so another step length stops
    // the test here.
    ASSERT_NEAR(engine::Time::fixedDeltaTime(), 0.02f, 1e-6f);
    Find("Hero")->setPosition({11, 0, 1});  // the camera is now 10 behind its point
    const float x = Find("Camera")->localPosition().x;
    // One step by hand, with no frame run in between: the gap in x is 11 - 1 = 10, and a tenth of
    // it moves the camera from 1 to 2.
    Rig().FixedUpdate();
    EXPECT_NEAR(Find("Camera")->localPosition().x - x, 1.0f, 1e-3f);
}

// Samples the flight at 0.55 s, 2.45 s and 3.15 s: arrived, still holding at the same point, and
// back home. The height stays at home.y throughout, and the lock set by the call must outlast the
// hold.
TEST_F(ArcadeCameraTest, QuestFlightHoldsReturnsAndOnlyThenUnlocksClicks) {
    const engine::Vector3 home = Find("Camera")->localPosition();
    engine::GameObject* quest = engine::GameObject::Find("quest");
    Rig().FolowToArraw(quest);
    EXPECT_TRUE(ArcadeGameController::Instance->StopAllClickToUi);
    StepSeconds(0.55f);
    harness::ExpectNear(Find("Camera")->localPosition(), (engine::Vector3{10.75f, home.y, 12}), 1e-3f);
    StepSeconds(1.9f);
    harness::ExpectNear(Find("Camera")->localPosition(), (engine::Vector3{10.75f, home.y, 12}), 1e-3f);
    EXPECT_TRUE(ArcadeGameController::Instance->StopAllClickToUi);
    StepSeconds(0.7f);
    harness::ExpectNear(Find("Camera")->localPosition(), home, 1e-3f);
    EXPECT_FALSE(ArcadeGameController::Instance->StopAllClickToUi);
    EXPECT_FALSE(quest->activeSelf());
    // The lookup skips inactive objects, so finding the arrow proves that both it and its parent
    // marker were switched on.
    EXPECT_TRUE(engine::GameObject::Find("marker/Arrow"));
}

TEST_F(ArcadeCameraTest, TheMarkerTakesATargetsBoxOrItsOwnSphere) {
    engine::GameObject* marker = nullptr;
    // The marker is hidden at this point, so the search has to include inactive objects; a lookup
    // by name would return null.
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(true))
        if (t->name() == "marker") marker = t->gameObject();
    ASSERT_NE(marker, nullptr);
    // The shed has a box, so the marker copies its size and its 90 degree turn, and only the
    // marker's box collider stays enabled.
    Rig().ShowArraw(*engine::GameObject::Find("shed"));
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(marker->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(marker->GetComponent<engine::SphereCollider>()->enabled());
    harness::ExpectNear(marker->GetComponent<engine::BoxCollider>()->size(), (engine::Vector3{4, 2, 6}), 1e-3f);
    EXPECT_NEAR(marker->transform()->eulerAngles().y, 90, 1e-2f);
    // The quest object has no collider, so the marker goes back to its own sphere and the box from
    // the shed is switched off.
    Rig().ShowArraw(*engine::GameObject::Find("quest"));
    EXPECT_TRUE(marker->GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_FALSE(marker->GetComponent<engine::BoxCollider>()->enabled());
    Rig().HideArrow();
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(ArcadeCameraTest, ShadowOverridesLastAsLongAsTheScene) {
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance, 12);
    // The second scene has no shadow component, so the 12 set by the first one must give way to 40
    // once it is loaded.
    ASSERT_TRUE(harness_->LoadSceneText(R"({"objects": []})", "other"));
    Step(1);
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance, 40);
}

}  // namespace
