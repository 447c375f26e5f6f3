// Resource nodes, pieces, pools and the homing flight in a small arcade scene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/Pools/InstancedProgressBar.h"
#include "game/scripts/arcade/core/Pools/ResourceParticleMovingBeh.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/resurs/ResursController.h"
#include "game/scripts/arcade/resurs/ResursPart.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

// Plays the life of a resource in a scene with one tree, a hero and the piece pools: hits on the
// node drop pieces, the pieces land, fly to the hero and are counted, then return to their pool.
// The tests call ExtractOne and the trigger handlers directly and step time between them, because
// landing, flight and regrowth take time. Resource totals live in ArcadeGameController, quest
// progress in the QuestController that a test adds when it needs one. The pools share one
// template, kept under an inactive parent so that it is not in play itself.
constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting", "fields": { "SetBaseSpeedTween": false, "TimeFlyResursPart": 0.5 } } ] },
  { "name": "builds" },
  { "name": "templates", "active": false, "children": [
    { "name": "piece", "components": [
      { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 0.5 } },
      { "type": "MeshRenderer", "fields": { "sharedMaterials": [ { "asset": "Materials/Level/ground" } ] } } ] } ] },
  { "name": "pools", "components": [ { "type": "ResursPartPools", "fields": {
      "_wood": { "ref": "templates/piece" }, "_rock": { "ref": "templates/piece" },
      "_arcadeMoney": { "ref": "templates/piece" }, "_mainMoney": { "ref": "templates/piece" },
      "_moneyCoin": { "ref": "templates/piece" } } } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 0], "components": [
      { "type": "SphereCollider", "fields": { "radius": 0.5 } }, { "type": "HeroControllerArcade" } ] },
  { "name": "tree", "position": [3, 0, 0], "components": [
      { "type": "CapsuleCollider" },
      { "type": "ResursController", "fields": { "_resursType": 1, "_needToolToExtract": 1, "_countResurs": 5, "_hitToDrop": 3 } } ],
    "children": [ { "name": "dropPoint", "position": [0, 0, 0], "components": [ { "type": "GizmoDropPoint", "fields": { "RaduisDrop": 1 } } ] },
                  { "name": "Progress", "components": [ { "type": "InstancedProgressBar" } ] } ] } ] })";

class ArcadeNodesTest : public ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        EnterScene(kScene);
    }
    /// A quest chain whose current quest counts extracted pieces (target 5).
    static QuestData& ExtractQuest() {
        auto* quests = engine::GameObject::Create("quests")->AddComponent<QuestController>();
        QuestData q;
        q.QuestType = QuestData::QuestTypeEnum::EXTRACT_RESURS;
        q.IsStarting = true;
        q.NeedToComplited = ResursDataSave(ResursTypeEnum::wood, 5);
        quests->_init = true;  // no editor chain to load: this one quest is current
        quests->_questsDataSave = {q};
        quests->_currentQuest = 0;
        // Returns the stored element and not the local q, which was copied into the list. The
        // reference holds as long as the list is not rebuilt or resized.
        return quests->_questsDataSave[0];
    }
    // The progress value is unset until something is counted, and unset reads as 0.
    static int Counted(const QuestData& q) { return q.ValueResursInner ? q.ValueResursInner->Val : 0; }
    [[nodiscard]] ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    [[nodiscard]] ResursController& Tree() const {
        return *engine::GameObject::Find("tree")->GetComponent<ResursController>();
    }
    [[nodiscard]] ResursPartPools& Pools() const { return *ResursPartPools::Instance; }
    [[nodiscard]] engine::Collider& HeroBody() const {
        return *engine::GameObject::Find("Hero")->GetComponent<engine::Collider>();
    }
    /// The pieces lying in play.
    static std::vector<ResursPart*> Pieces() { return engine::Object::FindObjectsOfType<ResursPart>(); }
};

TEST(ArcadeNodes, StageMeshByUnitsLeft) {
    struct Case {
        int left, full, stage;
    };
    // The stages fit (full - left) * 5 / full, rounded down. With 3 units full, 2 left gives 5 / 3
    // = 1 and 1 left gives 10 / 3 = 3, so small nodes skip stages but still start at 0 and end at
    // 5.
    for (auto [left, full, stage] : {Case{5, 5, 0}, Case{4, 5, 1}, Case{3, 5, 2}, Case{2, 5, 3}, Case{1, 5, 4},
                                     Case{0, 5, 5}, Case{3, 3, 0}, Case{2, 3, 1}, Case{1, 3, 3}, Case{0, 3, 5}})
        EXPECT_EQ(ResursController::StageFor(left, full), stage) << left << " of " << full;
}

TEST_F(ArcadeNodesTest, HitsPerUnitByDamage) {
    struct Case {
        int damage, hits;
    };
    // A unit takes 3 damage to drop, rounded up to whole hits: damage 2 needs two, and damage 7
    // still needs one.
    for (auto [damage, hits] : {Case{1, 3}, Case{2, 2}, Case{3, 1}, Case{7, 1}}) {
        ResursController& tree = Tree();
        // The same tree serves each round, so its units and remaining hits are put back by hand.
        tree._countResursInner = 5;
        tree._hitToDropInner = 3;
        int taken = 0;
        // The limit of 10 ends the loop if a hit never frees a unit.
        while (tree._countResursInner == 5 && taken < 10) {
            tree.ExtractOne(damage);
            ++taken;
        }
        EXPECT_EQ(taken, hits) << "damage " << damage;
    }
}

TEST_F(ArcadeNodesTest, APieceLandsFliesToTheHeroAndIsCountedOnce) {
    QuestData& quest = ExtractQuest();
    // _hitToDrop is 3 in the scene, so three hits of damage 1 free exactly one piece.
    for (int i = 0; i < 3; ++i) Tree().ExtractOne(1);
    ASSERT_EQ(Pieces().size(), 1u);
    StepSeconds(0.6f);  // the jump lands
    ResursPart* piece = Pieces()[0];
    // Calls the handler directly, so the pickup starts at a known moment and does not depend on
    // the hero walking into the trigger.
    piece->OnTriggerEnter(HeroBody());
    StepSeconds(2);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(Hub().GetResurse(ResursTypeEnum::wood), 1);
    EXPECT_EQ(Counted(quest), 1);
    // Read back through the save bridge, not from the controller, to show that the pickup reached
    // the save.
    EXPECT_EQ(ArcadeSaveBridge::TryLoad()->Wood, 1) << "the first wood ever is saved at once";
    // One piece left the pool and came back: a lost piece would leave fewer, and one returned
    // twice would leave more.
    EXPECT_EQ(Pools()._woodPoolList.size(), 5u) << "back in its pool";
}

TEST_F(ArcadeNodesTest, AFullBackpackLeavesWoodTintedButTakesMainMoney) {
    const QuestData& quest = ExtractQuest();
    // Fills the backpack without a pickup. The quest must not count this, as the later check for
    // exactly 1 shows.
    Hub().SetResurse(ResursTypeEnum::wood, Hub().MaxBackPackCapacity(), false);
    for (int i = 0; i < 3; ++i) Tree().ExtractOne(1);
    StepSeconds(0.6f);
    ResursPart* wood = Pieces().at(0);
    wood->OnTriggerEnter(HeroBody());
    StepSeconds(1.5f);
    ASSERT_EQ(Pieces().size(), 1u) << "stays where it lies";
    // The tint marks a piece that was refused for lack of room.
    EXPECT_FLOAT_EQ(wood->TintOffset(), 0.5f);

    engine::GameObject* coin = Pools().GetPoolPart(ResursTypeEnum::mainMoney);
    auto* money = coin->AddComponent<ResursPart>();
    coin->SetActive(true);
    // The component is added and the object activated before SetPos places the piece and gives it
    // its kind.
    money->SetPos(1, 0, 0, ResursTypeEnum::mainMoney);
    StepSeconds(0.6f);
    // Read after the piece has landed, so the difference below comes from the pickup alone.
    const int before = Hub().GetResurse(ResursTypeEnum::mainMoney);
    money->OnTriggerEnter(HeroBody());
    StepSeconds(2);
    EXPECT_EQ(Hub().GetResurse(ResursTypeEnum::mainMoney), before + 1);
    EXPECT_EQ(Counted(quest), 1) << "money counts for the extraction quest too";

    Hub().SpendResurse(ResursTypeEnum::wood, 10, false, false);
    // The hero never left the trigger, so no new enter event would come; the stay handler has to
    // try again.
    wood->OnTriggerStay(HeroBody());  // still in the trigger: it flies once there is room
    StepSeconds(2);
    // Ten spent and one picked up: the refused piece is added once, not again for its earlier
    // attempt.
    EXPECT_EQ(Hub().GetResurse(ResursTypeEnum::wood), Hub().MaxBackPackCapacity() - 10 + 1);
    EXPECT_EQ(Counted(quest), 2);
}

TEST_F(ArcadeNodesTest, AnEmptyNodeRegrowsAfterItsTime) {
    ResursController& tree = Tree();
    // Five units at three hits each empty the node with the fifteenth hit.
    for (int i = 0; i < 5 * 3; ++i) tree.ExtractOne(1);
    EXPECT_EQ(tree._countResursInner, 0);
    tree.ExtractOne(3);
    EXPECT_EQ(tree._countResursInner, 0) << "swings do nothing while it regrows";
    StepSeconds(5);
    // Half full after 5 s puts the whole regrowth at about 10 s, which the next 5.2 s just pass.
    EXPECT_NEAR(tree._bar->GetValue(), 0.5f, 0.05f);
    StepSeconds(5.2f);
    EXPECT_EQ(tree._countResursInner, 5);
}

TEST_F(ArcadeNodesTest, PoolsGrowAndNeverLosePieces) {
    std::vector<engine::GameObject*> taken;
    taken.reserve(10);
    // Ten pieces are taken with none given back, so the pool has to make new ones and must not
    // hand out null.
    for (int i = 0; i < 10; ++i) taken.push_back(Pools().GetPoolPart(ResursTypeEnum::rock));
    for (engine::GameObject* piece : taken) ASSERT_NE(piece, nullptr);
    for (engine::GameObject* piece : taken) Pools().SetToPool(ResursTypeEnum::rock, *piece);
    EXPECT_EQ(Pools()._rockPoolList.size(), 10u);
    // The first piece returned is the first handed out again, and boards draw from the rock pool.
    // Asking for none gives null, so callers must be ready for that.
    EXPECT_EQ(Pools().GetPoolPart(ResursTypeEnum::woodBoard), taken[0]) << "a board flies as rock";
    EXPECT_EQ(Pools().GetPoolPart(ResursTypeEnum::none), nullptr);
}

TEST(ArcadeNodes, ProgressBarOffset) {
    struct Case {
        float v, offset;
    };
    // The value is clamped to 0..1 and mapped to (v - 1) / 2, so 0.5 gives -0.25. Values outside
    // the range stop at the ends, -0.5 and 0.
    for (auto [v, offset] : {Case{-1, -0.5f}, Case{0, -0.5f}, Case{0.5f, -0.25f}, Case{1, 0}, Case{3, 0}})
        EXPECT_FLOAT_EQ(InstancedProgressBar::OffsetFor(v), offset) << v;
}

TEST_F(ArcadeNodesTest, HomingFlightReachesAMovingTarget) {
    engine::GameObject* piece = engine::GameObject::Create("flying");
    engine::Transform* hero = engine::GameObject::Find("Hero")->transform();
    piece->transform()->setPosition({10, 0, 0});
    bool arrived = false;
    // The callback holds a reference to the local flag, so the flight has to finish while this
    // test is still running.
    piece->AddComponent<ResourceParticleMovingBeh>()->Init(
        *piece->transform(), *hero, [&] { arrived = true; }, true);
    StepSeconds(0.3f);
    // Moves the target in mid-flight. The new spot is 2 units from the old one, so a piece that
    // flew to the old position would miss the 0.2 limit below.
    hero->setPosition({0, 0, 2});
    StepSeconds(2);
    EXPECT_TRUE(arrived);
    EXPECT_LT(engine::Vector3::Distance(piece->transform()->position(), hero->position()), 0.2f);
}

}  // namespace
