// The props fixture scene on the campaign's controller, hero rig and canvas, and the prop
// templates: what the props' code looks for is where it looks; a real load runs the batcher and
// sets every prop up; the barrels' chain reaches the bandits and, through the trap, the kill box its bandit.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"
#include "game/weapons/collectebles/CollectebleObject.h"
#include "game/weapons/rendering/RuntimeStaticBatcher.h"
#include "game/weapons/traps/Barrel_explosiv.h"
#include "game/weapons/traps/EscapeZone.h"
#include "game/weapons/traps/KrestikTraps.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

namespace {

// The scene is reached by going up one level from the content root, so the tests folder has to sit
// beside the content folder.
std::filesystem::path SceneFile() {
    return engine::Resources::contentRoot().parent_path() / "tests/data/props/props_test.scene.json";
}

// Each template is loaded and read as it stands, with no scene and no frame stepped. The load
// results and the objects read further are asserted, because a null there would be dereferenced on
// the next lines, while a missing leaf object only fails its own check.
TEST(PropsContent, TheTemplatesHoldWhatThePropsLookFor) {
    harness::Harness h;
    auto mark = engine::Resources::Load<engine::GameObject>("prebaf/props/collectables/Super_headshot");
    ASSERT_TRUE(mark);
    EXPECT_FLOAT_EQ(mark->GetComponent<engine::SphereCollider>()->radius(), 0.6f);
    engine::Transform* moving = mark->GetComponent<SuperHeadShotLogic>()->_moveObject.get();
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->name(), "superPricel");
    // The tag is checked on the moving child, not on the root that carries the sphere.
    EXPECT_TRUE(moving->gameObject()->CompareTag("human"));

    auto trap = engine::Resources::Load<engine::GameObject>("prebaf/props/Trap_crates");
    ASSERT_TRUE(trap);
    ASSERT_NE(trap->transform()->Find("trigger"), nullptr);
    EXPECT_TRUE(trap->transform()->Find("trigger")->gameObject()->CompareTag("traps"));
    auto pieces =
        trap->transform()->Find("visualObject")->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true);
    EXPECT_EQ(pieces.size(), 3u);
    // A kinematic body is not moved by gravity or contacts, so the three pieces keep their places
    // as loaded.
    for (auto* p : pieces) EXPECT_TRUE(p->isKinematic());
    EXPECT_NE(trap->transform()->Find("killBox"), nullptr);
    EXPECT_NE(trap->transform()->Find("saveArea"), nullptr);

    auto barrel = engine::Resources::Load<engine::GameObject>("prebaf/props/Barrel");
    ASSERT_TRUE(barrel);
    EXPECT_TRUE(barrel->CompareTag("explosiv"));
    EXPECT_NE(barrel->transform()->Find("visualObject"), nullptr);
    EXPECT_NE(barrel->transform()->Find("effect"), nullptr);
    auto gold = engine::Resources::Load<engine::GameObject>("prebaf/props/collectables/Chicken_gold");
    ASSERT_TRUE(gold);
    // The chicken run counts on this value: five people at one gold each plus these 5 make its 10.
    EXPECT_EQ(gold->GetComponent<CollectebleObject>()->GoldCount, 5);
    auto zone = engine::Resources::Load<engine::GameObject>("prebaf/props/Escape_Zone");
    ASSERT_TRUE(zone);
    EXPECT_NE(zone->transform()->Find("pointToGo"), nullptr);
}

TEST(PropsScene, ALoadSetsThePropsUpAndTheChainReachesTheBandits) {
    harness::TempFolder folder;
    harness::Harness h(folder.path());
    // Capturing begins before the load, so errors logged while the scene is built and its props
    // wake count in the check at the end.
    engine::LogCapture log;
    ASSERT_TRUE(h.LoadSceneFile(SceneFile()));
    h.StepFrames(2);
    GameController* gc = GameController::gameController.get();
    ASSERT_NE(gc, nullptr);
    EXPECT_TRUE(gc->isEscapeLevel);

    int renderers = 0;
    // The comparison adds 1 for a match and 0 otherwise, so only the batcher's own objects, which
    // it names "Renderer", are counted.
    for (auto* r : engine::Object::FindObjectsOfType<engine::MeshRenderer>()) renderers += r->name() == "Renderer";
    EXPECT_EQ(renderers, 2) << "40 crates, two chunks of one material";
    // The source crate stays in the scene with its renderer off; left on, it would be drawn a
    // second time on top of the merged mesh.
    EXPECT_FALSE(h.Find("Batcher/crate_0")->GetComponent<engine::MeshRenderer>()->enabled());

    // The size is asserted first because front() on an empty vector is undefined.
    const auto linked = KrestikTraps::LinkedHumans(h.Find("Level_stuff/props")->transform());
    ASSERT_EQ(linked.size(), 1u) << "the cross marker's one enemy";
    EXPECT_EQ(linked.front()->name(), "bandit_trap");

    // Only the first barrel is set off by hand, so the second one's _start and the deaths below
    // have to come from the chain.
    h.Find("Level_stuff/props/barrel_1")->GetComponent<Barrel_explosiv>()->startExolosiv();
    h.StepSeconds(0.6f);
    EXPECT_TRUE(h.Find("Level_stuff/props/barrel_2")->GetComponent<Barrel_explosiv>()->_start);
    for (const char* name : {"bandit_barrel_1", "bandit_barrel_2", "bandit_barrel_3"})
        EXPECT_TRUE(h.Find(std::string("Level_stuff/human/") + name)->GetComponent<Human>()->_isDead) << name;
    // The second blast reached the trap's rope: its kill box took the bandit under it, out of the blast's reach.
    EXPECT_TRUE(h.Find("Level_stuff/human/bandit_trap")->GetComponent<Human>()->_isDead);
    // The trigger object itself is gone once the trap has been set off, so the lookup by path must
    // come back null.
    EXPECT_EQ(h.Find("Level_stuff/props/trap/trigger"), nullptr);
    // ADD_FAILURE does not end the test, so one run reports each error line of the load, the start
    // and the blasts.
    for (const auto& line : log.lines())
        if (line.type == engine::LogType::Error) ADD_FAILURE() << line.text;
}

}  // namespace
