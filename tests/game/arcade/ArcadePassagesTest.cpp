// Arcade stairs and gates: paid like sites, restored from their record, completing after the last
// payment or at set-up once nothing is owed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Passages/StayersOrGateBuilding.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using R = ResursTypeEnum;

// The gate costs 5 rock (kind 2). State_1 is its unbuilt look with the price canvas, State_2 the
// built one. It sits at the top level and active, so it sets itself up during the first step.
constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "Gate_1", "components": [ { "type": "StayersOrGateBuilding", "fields": {
      "Type": 1, "NameForDependens": "Gate_1", "_resursNeed": [ {"Count": 5, "ResursType": 2} ] } } ],
    "children": [ { "name": "State_1", "children": [ { "name": "Canvas_price" } ] }, { "name": "State_2" } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 5], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "HeroControllerArcade" } ] } ] })";

// The same gate under "builds", inactive, so the controller writes before the gate starts.
constexpr const char* kUnstarted = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds", "children": [
    { "name": "Gate_1", "active": false, "components": [ { "type": "StayersOrGateBuilding", "fields": {
        "Type": 1, "NameForDependens": "Gate_1", "_resursNeed": [ {"Count": 5, "ResursType": 2} ] } } ],
      "children": [ { "name": "State_1", "children": [ { "name": "Canvas_price" } ] }, { "name": "State_2" } ] } ] } ] })";

// Each test chooses the saved record and the scene, enters once, and then reads the gate through
// its owed amounts and its two state objects.
class ArcadePassagesTest : public PlatformTest {
protected:
    // Without a record the gate keeps the price from the scene. The record has to be written
    // before the scene loads, because the gate restores itself during the step that follows.
    void Enter(std::optional<BuildSave> record = std::nullopt, const std::string& scene = kScene) {
        Install();
        SaveArcade arcade;
        arcade.FirstLoad = false;
        if (record) arcade.Builds->push_back(*record);
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        ASSERT_TRUE(harness_->LoadSceneText(scene, "level_arcade_1"));
        Step(1);
    }
    // The owed amount and the built flag are set separately, so a test can save a gate that owes
    // nothing but is not yet marked as built.
    static BuildSave Record(int rockOwed, bool built) {
        BuildSave b;
        b.Name = "Gate_1";
        b.BuildType = BuildSave::BuildTypeEnum::stayerOrGate;
        b.IsBuilded = built;
        b.ResursNeed = engine::io::List<ResursDataSave>{{R::rock, rockOwed}};
        return b;
    }
    ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    StayersOrGateBuilding& Gate() const {
        // Find does not return an inactive object, so the gate of the second scene is reached
        // through its parent instead.
        engine::GameObject* gate = engine::GameObject::Find("Gate_1");
        if (!gate) gate = engine::GameObject::Find("builds")->transform()->Find("Gate_1")->gameObject();
        return *gate->GetComponent<StayersOrGateBuilding>();
    }
    // Both halves are needed: a gate showing its two states at once, or neither, is not counted as
    // built.
    bool Built() const {
        return Gate().transform()->Find("State_2")->gameObject()->activeSelf() &&
               !Gate().transform()->Find("State_1")->gameObject()->activeSelf();
    }
};

}  // namespace

TEST_F(ArcadePassagesTest, AGateOfFiveRockPaysOneAStepAndCompletesWithTheGateShut) {
    Enter();
    EXPECT_FALSE(Built());
    Hub().SetResurse(R::rock, 9, false);
    ArcadeSetting::Instanse->_canRespawnNewPart = false;
    ArcadeSetting::Instanse->_timeBeforeNewPartResursInit = 1000;
    HeroControllerArcade& hero = *HeroControllerArcade::instance;
    hero._canSpendResurs = true;
    // Each call pays one rock and no time passes between calls. Four calls take the price from 5
    // to 1, which must still leave the gate open for payment.
    for (int owed = 4; owed >= 1; --owed) {
        Gate().GetResursToBuild(hero);
        EXPECT_EQ(Gate().ResursNeed()[0].Count, owed);
    }
    EXPECT_FALSE(Gate().IsComplited());
    // The fifth rock completes the gate inside this same call, with no step in between.
    Gate().GetResursToBuild(hero);
    EXPECT_TRUE(Gate().IsComplited());
    EXPECT_TRUE(Built());
    // Only the price is taken: 9 held less 5 paid leaves 4.
    EXPECT_EQ(Hub().GetResurse(R::rock), 4);
}

TEST_F(ArcadePassagesTest, ASavedRecordOverridesTheEditorPrice) {
    // The record owes 2 where the scene says 5, so reading 2 proves that the record was used.
    Enter(Record(2, false));
    EXPECT_EQ(Gate().ResursNeed()[0].Count, 2);
    EXPECT_FALSE(Built());
}

TEST_F(ArcadePassagesTest, ACompletedRecordStartsBuilt) {
    Enter(Record(0, true));
    EXPECT_TRUE(Gate().IsComplited());
    EXPECT_TRUE(Built());
}

TEST_F(ArcadePassagesTest, ARecordOwingNothingCompletesAtSetUp) {
    // With nothing owed no payment will ever come to finish the gate, so set-up has to complete
    // it.
    Enter(Record(0, false));
    EXPECT_TRUE(Gate().IsComplited());
    EXPECT_TRUE(Built());
}

TEST_F(ArcadePassagesTest, AWriteBeforeThePassageIsSetUpKeepsItsRecord) {
    Enter(Record(0, true), kUnstarted);
    Hub().Save();  // the gate has not started yet
    // Read back from storage rather than from the controller, since the written record is what the
    // next visit starts from.
    const SaveArcade stored = ArcadeSaveBridge::Load();
    // Must stop the test on failure, because the first record is indexed right below.
    ASSERT_EQ(stored.Builds->size(), 1u);
    EXPECT_TRUE((*stored.Builds)[0].IsBuilded) << "a passage not yet set up must not write its editor state";
    EXPECT_EQ((*stored.Builds)[0].ResursNeed->front().Val, 0);
    // Activating the gate lets it start now, and it has to come up built from the record, not
    // unpaid from its fields.
    Gate().gameObject()->SetActive(true);
    Step(1);
    EXPECT_TRUE(Built());
}
