// Arcade producers: store size by level, production pace and the held countdown, the heap, the
// upgrade ladder, and collection stopped by a full backpack.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"
#include "game/scripts/arcade/core/Producers/ProdactionBuild.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "engine/physics/Collider.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

using R = ResursTypeEnum;

// The mine yields rock (kind 2) and has three upgrade prices in main money (kind 5). The five
// children of Res are the heap pieces that HeapShown() counts, and Zone is the trigger through
// which the hero collects.
constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds", "children": [
    { "name": "Building_mine", "components": [ { "type": "BuildAutoResours", "fields": {
        "_resursType": 2, "_resursForUpdate": [ {"Count": 100, "ResursType": 5}, {"Count": 200, "ResursType": 5},
                                                 {"Count": 300, "ResursType": 5} ] } } ],
      "children": [ { "name": "Res", "children": [ {"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"},
                                                   {"name": "e"} ] },
                    { "name": "Zone", "components": [ { "type": "ColliderBuildAutoResours" } ] } ] } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 5], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "SphereCollider", "fields": { "radius": 0.4 } },
      { "type": "HeroControllerArcade" } ] } ] })";

// Every test starts from a freshly entered scene with the mine at level 1 and an empty store.
class ArcadeProducersTest : public ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        EnterScene(kScene);
    }
    ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    BuildAutoResours& Mine() const {
        return *engine::GameObject::Find("Building_mine")->GetComponent<BuildAutoResours>();
    }
    // Counts by each child's own active flag, so the result does not depend on whether a parent is
    // shown.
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
    // The shown count is stored * 5 / capacity rounded down, but at least 1 once anything is
    // stored. For 15 of 40 that is 1.875, so 1; for 16 it is exactly 2; 39 gives 4.875, so 4, and
    // the fifth piece needs a full store. A capacity of 0 shows nothing instead of dividing by
    // zero.
    for (auto [stored, capacity, shown] :
         {Case{0, 40, 0}, Case{1, 40, 1}, Case{15, 40, 1}, Case{16, 40, 2}, Case{24, 40, 3}, Case{32, 40, 4},
          Case{39, 40, 4}, Case{40, 40, 5}, Case{3, 0, 0}})
        EXPECT_EQ(BuildAutoResours::HeapChildren(stored, capacity), shown) << stored << "/" << capacity;
}

TEST_F(ArcadeProducersTest, ProducesOneUnitPerTwoSecondsUntilFull) {
    EXPECT_EQ(Mine().GetMaxCapacityResurs(0, true), 40);
    // The first argument is how many levels to look ahead: 40 at the current level, 50 at the
    // next.
    EXPECT_EQ(Mine().GetMaxCapacityResurs(1, true), 50);
    // Five units take 10 s; the extra 0.1 s keeps the fifth clear of rounding in the step times.
    StepSeconds(10.1f);
    EXPECT_EQ(Mine().GetCurrCapacity(), 5);
    EXPECT_EQ(HeapShown(), 1);
    // 85.1 s in all, where 40 units need only 80, so this also shows that production stops at the
    // limit.
    StepSeconds(75);
    EXPECT_EQ(Mine().GetCurrCapacity(), 40);
    EXPECT_EQ(HeapShown(), 5);
}

TEST_F(ArcadeProducersTest, ThreePricesGiveFourLevelsAndTheLastBuysNothing) {
    Hub().SetResurse(R::mainMoney, 1000, false);
    // Read back after the change, so the final check rests on the amount really held.
    const int before = Hub().GetResurse(R::mainMoney);
    for (int expectCost : {100, 200, 300}) {
        // The result is the reverse of the name: true means that a further upgrade is still for
        // sale, and it turns false at the last level.
        ASSERT_TRUE(Mine().IsMaxLevel());
        EXPECT_EQ(Mine().GetCostUpgrade(), expectCost);
        Mine().UpgradeBuildData();
    }
    EXPECT_EQ(Mine().GetCurrLevel(), 4);
    EXPECT_FALSE(Mine().IsMaxLevel());
    EXPECT_FALSE(Mine().CanUpgrade());
    // An upgrade past the end has to leave both level and money alone, which the 600 spent (100 +
    // 200 + 300) confirms.
    Mine().UpgradeBuildData();
    EXPECT_EQ(Mine().GetCurrLevel(), 4);
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), before - 600);
    // Each level adds 10 to the store, so level 4 holds 40 + 3 * 10 = 70.
    EXPECT_EQ(Mine().GetMaxCapacityResurs(0, true), 70);
}

TEST_F(ArcadeProducersTest, CollectionGivesOneUnitAndSetDataRestoresAHeldOffer) {
    // Level 2 with 12 units stored. The level sets the limit, hence 50 below.
    Mine().SetData(2, 12, FreeAdsBtnDataSave{R::rock, 20, 30});
    EXPECT_EQ(Mine().GetMaxCapacityResurs(0, true), 50);
    const int rock = Hub().GetResurse(R::rock);
    Mine().SpendResursToHero(*HeroControllerArcade::instance);
    EXPECT_EQ(Mine().GetCurrCapacity(), 11);
    EXPECT_EQ(Hub().GetResurse(R::rock), rock + 1);
    EXPECT_TRUE(Mine().CanShowAds());
    FreeAdsBtnDataSave held{R::rock, 20, 30};
    // An offer saved while held stores only this flag and not the time left, so the wait starts
    // over at the full 30 s.
    held.CanShow = false;
    Mine().SetData(2, 12, held);
    EXPECT_FALSE(Mine().CanShowAds());
    StepSeconds(31);  // the full respawn time again after a reload
    EXPECT_TRUE(Mine().CanShowAds());
}

TEST_F(ArcadeProducersTest, TheZoneTakesNothingIntoAFullBackpack) {
    Mine().SetData(1, 10, FreeAdsBtnDataSave{});
    HeroControllerArcade& hero = *HeroControllerArcade::instance;
    hero._canSpendResurs = true;
    auto& zone = *Mine().transform()->Find("Zone")->gameObject()->GetComponent<ColliderBuildAutoResours>();
    engine::Collider& body = *hero.gameObject()->GetComponent<engine::Collider>();
    // The trigger handler is called directly, so no time passes and the mine cannot refill between
    // the two checks.
    zone.OnTriggerStay(body);
    EXPECT_EQ(Mine().GetCurrCapacity(), 9) << "one unit a step";
    // The backpack is filled with wood although the mine gives rock: the limit counts the kinds
    // together.
    Hub().SetResurse(R::wood, Hub().MaxBackPackCapacity(), false);
    zone.OnTriggerStay(body);
    EXPECT_EQ(Mine().GetCurrCapacity(), 9) << "a full backpack takes nothing";
}

namespace {

// The sawmill turns wood (kind 1) into boards (kind 3). Its single price means two levels.
constexpr const char* kSawmill = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds", "children": [
    { "name": "Build_sawmill", "components": [ { "type": "ProdactionBuild", "fields": {
        "_resursInType": 1, "_resursOutType": 3, "_resursForUpdate": [ {"Count": 100, "ResursType": 5} ] } } ] } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 5], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "HeroControllerArcade" } ] } ] })";

class ArcadeConvertersTest : public ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        EnterScene(kSawmill);
    }
    ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    ProdactionBuild& Mill() const {
        return *engine::GameObject::Find("Build_sawmill")->GetComponent<ProdactionBuild>();
    }
    // Each call offers one unit, so the argument counts attempts; the mill may refuse some of
    // them.
    void Load(int units) {
        for (int i = 0; i < units; ++i) Mill().GetResursToHeroForLoad(*HeroControllerArcade::instance);
    }
};

}  // namespace

// Two wood make one board every 2 s, so ten wood are used up in five rounds.
TEST_F(ArcadeConvertersTest, TenWoodGiveFiveBoardsOverTenSeconds) {
    Hub().SetResurse(R::wood, 10, false);
    Load(10);
    EXPECT_EQ(Hub().GetResurse(R::wood), 0);
    // The fourth board falls at 8 s and the fifth at 10 s, so the checks at 9 s and 11 s keep
    // clear of the moment of conversion.
    StepSeconds(9);
    EXPECT_EQ(Mill().CurrCapacityOut(), 4);
    StepSeconds(2);
    EXPECT_EQ(Mill().CurrCapacityOut(), 5);
    EXPECT_EQ(Mill().CurrCapacityIn(), 0);
}

TEST_F(ArcadeConvertersTest, OneStoredUnitConvertsNothing) {
    Hub().SetResurse(R::wood, 1, false);
    // A conversion needs two wood, so a single unit has to stay in the input untouched and not be
    // lost.
    Load(1);
    StepSeconds(5);
    EXPECT_EQ(Mill().CurrCapacityIn(), 1);
    EXPECT_EQ(Mill().CurrCapacityOut(), 0);
}

TEST_F(ArcadeConvertersTest, AFullOutputStopsConversionsAndLoadingStopsAtTheInputLimit) {
    // The input starts empty and the output full at 40.
    Mill().SetData(1, 0, 40, FreeAdsBtnDataSave{});
    Hub().SetResurse(R::wood, 60, false);
    // The mill takes 40 of the 60 and leaves 20 with the hero, so a refused unit is not charged.
    Load(60);
    EXPECT_EQ(Mill().CurrCapacityIn(), 40);
    EXPECT_EQ(Hub().GetResurse(R::wood), 20);
    // Long enough for two conversions, yet neither may run while the output has no room.
    StepSeconds(5);
    EXPECT_EQ(Mill().CurrCapacityIn(), 40);
    EXPECT_EQ(Mill().CurrCapacityOut(), 40);
    // Taking one board frees one place. The next conversion fills it and uses two wood, so the
    // input goes from 40 to 38 and the output returns to 40.
    Mill().GetOutResursToHero(*HeroControllerArcade::instance);
    EXPECT_EQ(Hub().GetResurse(R::woodBoard), 1);
    StepSeconds(2.5f);
    EXPECT_EQ(Mill().CurrCapacityOut(), 40);
    EXPECT_EQ(Mill().CurrCapacityIn(), 38);
}

TEST_F(ArcadeConvertersTest, AnUpgradeRaisesBothStoresAndThePopupShowsTheOutput) {
    Hub().SetResurse(R::mainMoney, 500, false);
    EXPECT_EQ(Mill().GetMainResurs(false), R::woodBoard);
    EXPECT_EQ(Mill().GetMaxCapacityResurs(0, true), 40);
    Mill().UpgradeBuildData();
    EXPECT_EQ(Mill().GetCurrLevel(), 2);
    // The last argument picks the store, output or input; one upgrade has to raise both.
    EXPECT_EQ(Mill().GetMaxCapacityResurs(0, true), 50);
    EXPECT_EQ(Mill().GetMaxCapacityResurs(0, false), 50);
    // False means that nothing is left to buy, as the only price has been paid.
    EXPECT_FALSE(Mill().IsMaxLevel());
}
