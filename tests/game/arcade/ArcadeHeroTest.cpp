// The arcade hero: speed by level and state at any tilt, when zones may trade, the click lock,
// extraction with owned tools, target choice, and the HUD hint, notice and counters it drives.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/hero/ShootingTargetController.h"
#include "game/scripts/arcade/resurs/ResursController.h"
#include "tests/game/arcade/ArcadeFixture.h"

/// A stick a test holds at a given tilt (no canvas, no pointer).
class HeldStick : public FloatingJoystick {
public:
    // Takes the place of the base Start without calling it, and registers this stick as the
    // current joystick.
    void Start() override { joystikController = this; }
    // Writes the input directly, so the tilt stays in force over any number of frames until the
    // next call; (0, 0) is a release.
    void Hold(engine::Vector2 tilt) { input_ = tilt; }
    // Names the base class so that its bound fields are available here too; the stick adds none of
    // its own.
    static void Bind(engine::ClassInfo<HeldStick>& c) { c.Base<FloatingJoystick>(); }
};
// Registration is what lets the scene text below create the stick by its type name.
ENGINE_REGISTER_CLASS(HeldStick)

namespace {

using State = HeroControllerArcade::HeroState;

// The hero stands at the origin with the tree and the rock 2 units away on either side, so both
// are in reach from the first frame. The shooting targets start 100 units off, and a test has to
// move one closer before it can matter.
constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "stick", "components": [ { "type": "HeldStick" } ] },
  { "name": "hud", "components": [ { "type": "ArcadeMainUi", "fields": {
      "_arcadeHelper": { "ref": "hud/hint" }, "_infoIsFullBack": { "ref": "hud/full" },
      "_moneyText": { "ref": "hud/money" }, "_backPackCapacityText": { "ref": "hud/bag" } } } ],
    "children": [ { "name": "hint" }, { "name": "full", "active": false },
                  { "name": "money", "components": [ { "type": "Text" } ] },
                  { "name": "bag", "components": [ { "type": "Text" } ] } ] },
  { "name": "targets", "position": [0, 0, 100], "components": [ { "type": "ShootingTargetController" } ], "children": [
      { "name": "t1", "components": [ { "type": "Rigidbody", "fields": { "useGravity": false } } ] },
      { "name": "t2", "components": [ { "type": "Rigidbody", "fields": { "useGravity": false } } ] } ] },
  { "name": "resurses", "children": [
    { "name": "tree", "position": [2, 0, 0], "components": [
        { "type": "ResursController", "fields": { "_resursType": 1, "_needToolToExtract": 1 } } ] },
    { "name": "rock", "position": [-2, 0, 0], "components": [
        { "type": "ResursController", "fields": { "_resursType": 2, "_needToolToExtract": 2 } } ] } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 0], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "HeroControllerArcade" } ] } ] })";

class ArcadeHeroTest : public ArcadeSceneTest {
protected:
    // Puts the upgrades into the record in the order the hub itself uses, Weapon first and Tools
    // last, all at level 1 except speed. The tool list gets the axe only on request, since owning
    // a tool is enough to start extraction beside the tree.
    void Enter(int speedLevel = 1, bool axe = false) {
        SaveArcade arcade = Visited();
        for (UpgrateType type : {UpgrateType::Weapon, UpgrateType::BackPack, UpgrateType::Speed, UpgrateType::Tools})
            arcade.HeroUpgrade->emplace_back(type, type == UpgrateType::Speed ? speedLevel : 1);
        if (axe) arcade.ToolsOpen->push_back(BlackSmitDataSave::ToolsTypeEnum::AXE);
        EnterScene(kScene, arcade);
    }
    [[nodiscard]] HeroControllerArcade& Hero() const { return *HeroControllerArcade::instance; }
    [[nodiscard]] HeldStick& Stick() const { return *engine::GameObject::Find("stick")->GetComponent<HeldStick>(); }
    // Measures the body's velocity on the ground plane only, leaving out any vertical part.
    [[nodiscard]] float Speed() const {
        const engine::Vector3 v = Hero().gameObject()->GetComponent<engine::Rigidbody>()->velocity();
        return std::hypot(v.x, v.z);
    }
    // Sets the world position: the targets are children of an object at z = 100, so a local
    // position would land 100 units too far away.
    void Park(const char* target, engine::Vector3 at) const {
        engine::GameObject::Find(target)->transform()->setPosition(at);
    }
};

// Level 3 walks at 1.5 units per second, and the tilt gives only the direction: (0.05, 0.05) is as
// fast as a full push. In shootRun the speed drops to 0.7 of that, 1.05.
TEST_F(ArcadeHeroTest, SpeedByLevelAndStateAtAnyTilt) {
    Enter(3);
    for (engine::Vector2 tilt : {engine::Vector2{1, 0}, engine::Vector2{0.05f, 0.05f}, engine::Vector2{-0.3f, 0.9f}}) {
        Stick().Hold(tilt);
        StepSeconds(0.1f);
        EXPECT_NEAR(Speed(), 1.5f, 1e-3f) << tilt.x << ", " << tilt.y;
    }
    Hero()._heroState = State::shootRun;
    Hero()._targetShooting = engine::GameObject::Find("t1");
    // The hero has walked at most 0.3 s at 1.5, or 0.45 units, so a target at z = 6 is still
    // within the 7 unit range.
    Park("t1", {0, 0, 6});
    StepSeconds(0.05f);
    EXPECT_NEAR(Speed(), 1.5f * 0.7f, 1e-3f);
}

TEST_F(ArcadeHeroTest, ZonesTradeOnlyHalfASecondAfterAWalkEnds) {
    Enter();
    EXPECT_FALSE(Hero()._canSpendResurs) << "not at the start";
    Stick().Hold({1, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(Hero()._heroState, State::walk);
    Stick().Hold({0, 0});
    // 0.4 s after the release is short of the half second, and the next 0.2 s brings it to 0.6 s,
    // past it.
    StepSeconds(0.4f);
    EXPECT_FALSE(Hero()._canSpendResurs);
    StepSeconds(0.2f);
    EXPECT_TRUE(Hero()._canSpendResurs);

    Stick().Hold({1, 0});
    Step(2);
    EXPECT_FALSE(Hero()._canSpendResurs) << "held again";
    Park("t1", {0, 0, 5});
    Hero()._targetShooting = engine::GameObject::Find("t1");
    // State and target are set by hand so that the release below happens from shootRun and not
    // from walk.
    Hero()._heroState = State::shootRun;
    Stick().Hold({0, 0});
    // Twice the usual delay, so a timer started by this release would have fired by now.
    StepSeconds(1);
    EXPECT_EQ(Hero()._heroState, State::shoot);
    EXPECT_FALSE(Hero()._canSpendResurs) << "a release from shootRun starts no timer";
}

// The stick is never let go in this test. The lock alone stops the hero and starts the half second
// timer, and lifting it resumes the walk from the tilt that is still held.
TEST_F(ArcadeHeroTest, TheClickLockCountsAsReleased) {
    Enter();
    Stick().Hold({1, 0});
    StepSeconds(0.2f);
    ArcadeGameController::Instance->StopAllUiClick();
    StepSeconds(0.6f);
    EXPECT_EQ(Hero()._heroState, State::idle);
    EXPECT_NEAR(Speed(), 0, 1e-4f);
    EXPECT_TRUE(Hero()._canSpendResurs);
    ArcadeGameController::Instance->StartAllUiClick();
    Step(2);
    EXPECT_EQ(Hero()._heroState, State::walk);
}

TEST_F(ArcadeHeroTest, AnOwnedToolStartsExtractionAndEverySwingHitsEveryNodeInReach) {
    Enter(1, /*axe=*/true);
    // A few frames are enough for the hero to notice the nodes in reach; the test without a tool
    // waits the same six and stays idle.
    Step(6);
    EXPECT_EQ(Hero()._heroState, State::extract);
    ResursController* tree = engine::GameObject::Find("tree")->GetComponent<ResursController>();
    ResursController* rock = engine::GameObject::Find("rock")->GetComponent<ResursController>();
    // Each call stands for the end of one swing animation, so three swings land without waiting
    // for an animator.
    for (int i = 0; i < 3; ++i) Hero().ExtractEndAnim();
    EXPECT_EQ(tree->CountResursInner(), 4);
    EXPECT_EQ(rock->CountResursInner(), 4) << "the rock is hit too, though its pickaxe is not owned";
}

TEST_F(ArcadeHeroTest, NoOwnedToolNoExtraction) {
    Enter();
    Step(6);
    EXPECT_EQ(Hero()._heroState, State::idle);
}

// The range includes its edge: 7.01 finds nothing and 7 finds t1. When t2 is then placed at the
// same distance on the other axis, t1 remains the choice, so a tie does not replace the target
// found first.
TEST_F(ArcadeHeroTest, TargetsWithinSevenUnitsTheFirstOfEqualOnes) {
    Enter();
    ShootingTargetController& targets = *ShootingTargetController::Instance;
    Park("t1", {0, 0, 7.01f});
    Park("t2", {0, 0, 50});
    EXPECT_EQ(targets.GetTarget(7, Hero()), nullptr);
    Park("t1", {0, 0, 7});
    EXPECT_EQ(targets.GetTarget(7, Hero()), engine::GameObject::Find("t1"));
    Park("t2", {7, 0, 0});
    EXPECT_EQ(targets.GetTarget(7, Hero()), engine::GameObject::Find("t1"));
}

}  // namespace

namespace {

TEST_F(ArcadeHeroTest, TheFirstWalkRetiresTheHintAndAFullBackpackShowsItsNotice) {
    Enter();
    engine::GameObject* hint = engine::GameObject::FindByPath("hud/hint");
    // This object starts inactive, so it is looked up by its path, which also reaches hidden
    // objects.
    engine::GameObject* full = engine::GameObject::FindByPath("hud/full");
    ASSERT_TRUE(hint->activeSelf());
    Stick().Hold({0, 1});
    StepSeconds(0.1f);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(Hero().BackPackIsFull(ResursTypeEnum::wood));
    EXPECT_FALSE(full->activeSelf());
    // Adds a whole backpack's worth of rock at once, so the checks below run at exactly the
    // capacity.
    ArcadeGameController::Instance->SetResurse(ResursTypeEnum::rock,
                                               ArcadeGameController::Instance->MaxBackPackCapacity(), false);
    // The order matters: asking about a carried kind on a full backpack also shows the notice, so
    // the money check has to come first to prove that it leaves the notice hidden.
    EXPECT_FALSE(Hero().BackPackIsFull(ResursTypeEnum::mainMoney)) << "money never fills the backpack";
    EXPECT_FALSE(full->activeSelf());
    EXPECT_TRUE(Hero().BackPackIsFull(ResursTypeEnum::wood));
    EXPECT_TRUE(full->activeSelf());
}

}  // namespace

namespace {

// The hub redraws the HUD's counters on the gains that ask for it and on every spending.
TEST_F(ArcadeHeroTest, TheHudCountersFollowTheInventory) {
    Enter();
    ArcadeGameController& hub = *ArcadeGameController::Instance;
    // Looks up the label on every call, so it returns the text shown at that moment.
    const auto text = [](const char* path) {
        return engine::GameObject::FindByPath(path)->GetComponent<engine::Text>()->text;
    };
    // The last argument asks for a redraw. Without it the 5 wood are held but the label stays at
    // 0; the next gain of 1 redraws it, and both show up as 6.
    hub.SetResurse(ResursTypeEnum::wood, 5, false);
    EXPECT_EQ(text("hud/bag"), "0/200");
    hub.SetResurse(ResursTypeEnum::wood, 1, true);
    EXPECT_EQ(text("hud/bag"), "6/200");
    hub.SetResurse(ResursTypeEnum::mainMoney, 70, false);
    // Spending redraws the bag without being asked, 6 - 2 = 4. The money flag is false, so the 70
    // gained silently stays off the label until the next spending, which shows 70 - 20 = 50.
    hub.SpendResurse(ResursTypeEnum::wood, 2, false, false);
    EXPECT_EQ(text("hud/bag"), "4/200");
    EXPECT_NE(text("hud/money"), "70") << "a spending without the money flag leaves the money counter";
    hub.SpendResurse(ResursTypeEnum::mainMoney, 20, true, false);
    EXPECT_EQ(text("hud/money"), "50");
}

}  // namespace
