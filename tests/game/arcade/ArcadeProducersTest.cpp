// Arcade producers: store size by level, production pace and the held countdown, the heap, the
// upgrade ladder, and collection stopped by a full backpack.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using R = ResursTypeEnum;

constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds", "children": [
    { "name": "Building_mine", "components": [ { "type": "BuildAutoResours", "fields": {
        "_resursType": 2, "_resursForUpdate": [ {"Count": 100, "ResursType": 5}, {"Count": 200, "ResursType": 5},
                                                 {"Count": 300, "ResursType": 5} ] } } ],
      "children": [ { "name": "Res", "children": [ {"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"},
                                                   {"name": "e"} ] } ] } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 5], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "HeroControllerArcade" } ] } ] })";

class ArcadeProducersTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Install();
        SaveArcade arcade;
        arcade.FirstLoad = false;
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        ASSERT_TRUE(harness_->LoadSceneText(kScene, "level_arcade_1"));
        Step(1);
    }
    ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    BuildAutoResours& Mine() const {
        return *engine::GameObject::Find("Building_mine")->GetComponent<BuildAutoResours>();
    }
    int HeapShown() const {
        engine::Transform* heap = Mine().transform()->Find("Res");
        int n = 0;
        for (int i = 0; i < heap->childCount(); ++i) n += heap->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST(ArcadeProducers, HeapChildrenByFill) {
    struct Case {
        int stored, capacity, shown;
    };
    for (auto [stored, capacity, shown] :
         {Case{0, 40, 0}, Case{1, 40, 1}, Case{15, 40, 1}, Case{16, 40, 2}, Case{24, 40, 3}, Case{32, 40, 4},
          Case{39, 40, 4}, Case{40, 40, 5}, Case{3, 0, 0}})
        EXPECT_EQ(BuildAutoResours::HeapChildren(stored, capacity), shown) << stored << "/" << capacity;
}

TEST_F(ArcadeProducersTest, ProducesOneUnitPerTwoSecondsUntilFull) {
    EXPECT_EQ(Mine().GetMaxCapacityResurs(0, true), 40);
    EXPECT_EQ(Mine().GetMaxCapacityResurs(1, true), 50);
    StepSeconds(10.1f);
    EXPECT_EQ(Mine().GetCurrCapacity(), 5);
    EXPECT_EQ(HeapShown(), 1);
    StepSeconds(75);
    EXPECT_EQ(Mine().GetCurrCapacity(), 40);
    EXPECT_EQ(HeapShown(), 5);
}

TEST_F(ArcadeProducersTest, ThreePricesGiveFourLevelsAndTheLastBuysNothing) {
    Hub().SetResurse(R::mainMoney, 1000, false);
    const int before = Hub().GetResurse(R::mainMoney);
    for (int expectCost : {100, 200, 300}) {
        ASSERT_TRUE(Mine().IsMaxLevel());
        EXPECT_EQ(Mine().GetCostUpgrade(), expectCost);
        Mine().UpgradeBuildData();
    }
    EXPECT_EQ(Mine().GetCurrLevel(), 4);
    EXPECT_FALSE(Mine().IsMaxLevel());
    EXPECT_FALSE(Mine().CanUpgrade());
    Mine().UpgradeBuildData();
    EXPECT_EQ(Mine().GetCurrLevel(), 4);
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), before - 600);
    EXPECT_EQ(Mine().GetMaxCapacityResurs(0, true), 70);
}

TEST_F(ArcadeProducersTest, CollectionGivesOneUnitAndSetDataRestoresAHeldOffer) {
    Mine().SetData(2, 12, FreeAdsBtnDataSave{R::rock, 20, 30});
    EXPECT_EQ(Mine().GetMaxCapacityResurs(0, true), 50);
    const int rock = Hub().GetResurse(R::rock);
    Mine().SpendResursToHero(*HeroControllerArcade::instance);
    EXPECT_EQ(Mine().GetCurrCapacity(), 11);
    EXPECT_EQ(Hub().GetResurse(R::rock), rock + 1);
    EXPECT_TRUE(Mine().CanShowAds());
    FreeAdsBtnDataSave held{R::rock, 20, 30};
    held.CanShow = false;
    Mine().SetData(2, 12, held);
    EXPECT_FALSE(Mine().CanShowAds());
    StepSeconds(31);  // the full respawn time again after a reload
    EXPECT_TRUE(Mine().CanShowAds());
}
