// The shipped arcade scene "level_arcade_1", loaded by name as the campaign's entry loads it.
#include <gtest/gtest.h>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/campaign/GameController.h"
#include "game/scripts/arcade/camera/CameraFollow.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Pools/EffectPools.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"
#include "game/scripts/arcade/hero/ArcadeHeroFaceController.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/hero/ShootingTargetController.h"
#include "game/scripts/arcade/resurs/ResursController.h"
#include "game/scripts/arcade/resurs/ResursPart.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

// Fixture for tests that load the shipped scene and then read its live objects through their
// static instances or by name. Enter takes an arcade record and EnterWith puts a campaign save on
// disk first. After that a test advances time itself with Step or StepSeconds before checking
// anything that needs frames to pass.
class ArcadeContentTest : public ArcadeSceneTest {
protected:
    void Enter(const SaveArcade& arcade = Visited()) { EnterShippedScene(arcade); }
    /// Enters with the campaign save `save` (and a visited arcade record).
    void EnterWith(const Save& save) {
        // The save has to be on disk before Enter loads the scene, because the face and skin tests
        // expect the hero to come up already dressed from it. A failed write returns from this
        // helper with the test marked failed, so Enter is not reached.
        Install();
        ASSERT_TRUE(SaveFile::Write(save));
        Enter();
    }
};

TEST_F(ArcadeContentTest, TheSceneHoldsEveryServiceNodeAndTheHeroRig) {
    Enter();
    // Fatal, unlike the checks below it, because the next lines dereference the instance.
    ASSERT_TRUE(ArcadeGameController::Instance);
    EXPECT_EQ(ArcadeGameController::Instance->allHeroHadMaterial.size(), 13u);
    EXPECT_EQ(ArcadeGameController::Instance->allHeroRiffle.size(), 13u);
    // A slash in a name walks from parent to child. These are non-fatal checks that print the
    // name, so one run reports every missing node.
    for (const char* name : {"builds/Temp", "builds/Place_serif", "soundBack", "EventSystem", "MaxAdsArcade",
                             "TimerForAds", "ShadowOptionsManager"})
        EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;

    const ArcadeSetting& setting = *ArcadeSetting::Instanse;
    struct Price {
        ResursTypeEnum type;
        int price;
    };
    for (auto [type, price] : {Price{ResursTypeEnum::wood, 2}, Price{ResursTypeEnum::rock, 3},
                               Price{ResursTypeEnum::woodBoard, 6}, Price{ResursTypeEnum::arcadeMoney, 5}})
        EXPECT_EQ(setting.GetCostResurs(type), price) << static_cast<int>(type);
    EXPECT_EQ(setting.ImageListForResurs.size(), 6u);
    engine::GameObject* marker = setting.FindArrowQuest("DEFAULT");
    // Fatal because the next three checks go through the marker, which needs both collider kinds
    // on the same object as well as an Arrow child.
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_NE(marker->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(marker->transform()->Find("Arrow"), nullptr);

    int trees = 0, rocks = 0;
    for (const ResursController* node : engine::Object::FindObjectsOfType<ResursController>()) {
        // Anything that is not wood counts as rock, so a node of a third kind would raise the rock
        // total and also be expected to need the pickaxe.
        const bool tree = node->_resursType == ResursTypeEnum::wood;
        (tree ? trees : rocks) += 1;
        EXPECT_EQ(node->NeedToolToExtract(), tree ? ToolsType::ToolsTypes::axe : ToolsType::ToolsTypes::pickAxe);
        // Trees and rocks share these numbers: five units per node, three hits for a unit to drop,
        // a reach of 3 and a restore time of 10. Tuning one kind apart from the other means
        // splitting these checks by `tree`.
        EXPECT_EQ(node->_countResurs, 5);
        EXPECT_EQ(node->_hitToDrop, 3);
        EXPECT_FLOAT_EQ(node->DistToHit(), 3);
        EXPECT_FLOAT_EQ(node->_timeToRestore, 10);
        EXPECT_EQ(node->_meshes.size(), 6u);
        EXPECT_TRUE(node->_gizmoDrop && node->_bar && node->_stepMesh);
    }
    EXPECT_EQ(trees, 10) << "six by the base, four in the gate's yard";
    EXPECT_EQ(rocks, 7) << "four by the base, three in the stair's yard";

    EXPECT_EQ(ResursPartPools::Instance->_woodPoolList.size(), 5u);
    EXPECT_EQ(ResursPartPools::Instance->_monetCoinPoolList.size(), 5u);
    EXPECT_EQ(EffectPools::instance->_effectRockList.size(), 2u);
    // Walks the controller's own list, so a clip added to kCommonClips is checked here without
    // touching the test.
    for (std::string_view clip : SoundControllerArcade::kCommonClips)
        EXPECT_NE(SoundControllerArcade::Sound->getClip(std::string(clip)), nullptr) << clip;

    const HeroControllerArcade& hero = *HeroControllerArcade::instance;
    // Code that looks the hero up by tag depends on this exact string.
    EXPECT_TRUE(hero.CompareTag("Hero"));
    EXPECT_NE(hero._toolsCont->Find("axe"), nullptr);
    EXPECT_NE(hero._toolsCont->Find("pickaxe"), nullptr);
    EXPECT_NE(hero.Hat->transform()->Find("Hats"), nullptr);
    EXPECT_NE(hero.transform()->Find("fbi"), nullptr);
    EXPECT_TRUE(hero.Riffle && hero.InOutPointResurs);
    EXPECT_EQ(ShootingTargetController::Instance->transform()->childCount(), 3);
    const auto* face = hero.gameObject()->GetComponentInChildren<ArcadeHeroFaceController>();
    ASSERT_NE(face, nullptr);
    EXPECT_FLOAT_EQ(face->FaceOffset(3).x, 0.25f);
}

TEST_F(ArcadeContentTest, WithTheAxeTheHeroChopsANearTreeAndPiecesFly) {
    SaveArcade arcade = Visited();
    // The axe goes into the record before Enter, so the hero starts the scene already owning it
    // and no purchase is needed.
    arcade.ToolsOpen->push_back(BlackSmitDataSave::ToolsTypeEnum::AXE);
    Enter(arcade);
    HeroControllerArcade& hero = *HeroControllerArcade::instance;
    const engine::Vector3 tree = engine::GameObject::Find("resurses/Tree_1")->transform()->position();
    // Standing 1.5 units off along z puts the hero well inside the hit distance of 3 that the
    // scene test expects of these nodes.
    hero.transform()->setPosition(tree + engine::Vector3{0, 0, -1.5f});
    // Leaves frames for the hero to notice the tree and change state by itself; nothing here
    // orders the chop.
    StepSeconds(0.3f);
    EXPECT_EQ(hero._heroState, HeroControllerArcade::HeroState::extract);
    StepSeconds(2.5f);  // three swings take the first unit
    EXPECT_FALSE(engine::Object::FindObjectsOfType<ResursPart>().empty()) << "a piece is in play";
}

}  // namespace

namespace {

// The curve lobby's arcade button calls the level controller by name with the scene's name; the arcade
// leaves for the saved campaign level folded into the campaign's scenes.
TEST_F(ArcadeContentTest, TheEntryCallLoadsTheArcadeAndTheWayBackLoadsTheSavedLevel) {
    // Called directly instead of through Enter, because this test begins in the campaign lobby and
    // must reach the arcade through the button.
    Install();
    Save save;
    // The level number is not a build index: 76 is expected to come back as build index 31 in the
    // last check.
    save.currLevel = 76;
    ASSERT_TRUE(SaveFile::Write(save));
    ASSERT_TRUE(engine::SceneManager::LoadScene("level_curve_1"));
    Step(2);
    ASSERT_TRUE(GameController::gameController);
    engine::GameObject* button = engine::GameObject::Find("Canvas/Button_arcade");
    ASSERT_NE(button, nullptr);
    // Invoking the event skips pointer input and hit testing, so what gets tested is the call
    // stored on the button: target, method name and scene name.
    button->GetComponent<engine::Button>()->onClick.Invoke();
    // Time for the scene change to finish; the active scene is read only after it.
    StepSeconds(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "level_arcade_1");
    ASSERT_TRUE(ArcadeGameController::Instance);
    // The return trip takes no level argument, so the destination has to come from the save
    // written at the start.
    ArcadeGameController::Instance->GoToContract();
    StepSeconds(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 31);
}

}  // namespace

namespace {

TEST_F(ArcadeContentTest, TheFaceFollowsTheCampaignsChoice) {
    Save save;
    save.currFace = 2;
    EnterWith(save);
    auto* face = HeroControllerArcade::instance->gameObject()->GetComponentInChildren<ArcadeHeroFaceController>();
    ASSERT_TRUE(face && face->_face);
    // The pointer is kept until the end, so the last check shows that the switch altered this same
    // material.
    engine::Material* material = face->_face->material();
    // With an x scale of 0.25 the face spans a quarter of the texture's width, so an x offset of
    // 0.25 starts at the second column. Face 2 is expected at 0.25 on both axes.
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").x, 0.25f);
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").y, 0.25f);
    EXPECT_FLOAT_EQ(material->mainTextureScale().x, 0.25f);
    // An id of -1 is stored as it is and squeezes the x scale to 0, where face 2 had 0.25.
    ArcadeGameController::Instance->SwichFace(-1);
    Step(1);
    EXPECT_EQ(face->_currFaceId, -1);
    EXPECT_FLOAT_EQ(material->mainTextureScale().x, 0);
}

}  // namespace

namespace {

// The campaign's skin dresses the arcade hero: its body texture on the body's second material, and
// a skin bought here swaps it at once.
TEST_F(ArcadeContentTest, TheBodyWearsTheCampaignSkin) {
    Save save;
    save.currSkinPers = 3;
    EnterWith(save);
    auto* body = engine::GameObject::Find("HeroArcade/fbi")->GetComponent<engine::Renderer>();
    ASSERT_NE(body, nullptr);
    // Fatal because the lambda below indexes material 1, which would be out of range on a body
    // with a single material.
    ASSERT_EQ(body->materials().size(), 2u);
    // A lambda, so each call reads the material afresh; a texture stored once would hide the swap
    // made later.
    const auto texture = [body] { return body->materials()[1]->GetTexture("_MainTex"); };
    ASSERT_NE(texture(), nullptr);
    // The campaign's skin id indexes the texture list directly: id 3 gives entry 3.
    EXPECT_EQ(texture(), ArcadeGameController::Instance->allHeroCloathText[3].get());
    // The argument is one less than the campaign id, so 6 must select entry 7. No step follows,
    // which makes the change due within the call.
    ArcadeGameController::Instance->setSkinPers(6);  // campaign skin id 7
    EXPECT_EQ(texture(), ArcadeGameController::Instance->allHeroCloathText[7].get());
    // Guards the check above: if both entries held the same texture, it would pass without any
    // swap.
    EXPECT_NE(ArcadeGameController::Instance->allHeroCloathText[7],
              ArcadeGameController::Instance->allHeroCloathText[3]);
}

}  // namespace

namespace {

// At the hold of a quest flight the camera shows the quest's target, not the grass beyond it.
TEST_F(ArcadeContentTest, EveryQuestFlightHoldsItsTargetInView) {
    Enter();
    StepSeconds(5);  // the first quest's own flight is over
    engine::GameObject* rig = engine::GameObject::Find("CameraRigArcade");
    ASSERT_NE(rig, nullptr);
    auto* follow = rig->GetComponent<CameraFollow>();
    engine::Transform* points = engine::GameObject::Find("QuestPoints")->transform();
    // Keeps the loop from passing on an empty or nearly empty list.
    ASSERT_GT(points->childCount(), 5);
    for (int i = 0; i < points->childCount(); ++i) {
        engine::GameObject* point = points->GetChild(i)->gameObject();
        SCOPED_TRACE(point->name());
        // Taken before the flight starts, so the view is measured against where the point stood at
        // that moment.
        const engine::Vector3 target = point->transform()->position();
        follow->FolowToArraw(point);
        StepSeconds(1.5f);  // 0.5 s out, then a second into the 2 s hold
        const engine::Vector3 v = engine::Camera::main()->WorldToViewportPoint(target);
        // A point behind the camera can still project to x and y values inside the range below, so
        // the depth has to be positive as well.
        EXPECT_GT(v.z, 0);
        // Viewport coordinates run from 0 to 1 across the screen, so this accepts the middle half
        // on each axis.
        EXPECT_TRUE(v.x > 0.25f && v.x < 0.75f && v.y > 0.25f && v.y < 0.75f) << v.x << ", " << v.y;
        // Brings the pass to 3 s: 0.5 s out and the 2 s hold end at 2.5 s, which leaves 0.5 s for
        // the return. The next flight then starts with the camera back.
        StepSeconds(1.5f);  // back, and the lock is off
        EXPECT_FALSE(ArcadeGameController::Instance->StopAllClickToUi);
        // Leaves the point switched on whatever state the flight ended in.
        point->SetActive(true);
    }
}

}  // namespace
