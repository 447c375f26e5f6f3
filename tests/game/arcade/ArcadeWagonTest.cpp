// The sale wagon: one arcade-money unit per step at the tuning's rate, and nothing taken without
// a rate.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Wagon/VagonSale.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

using R = ResursTypeEnum;

// The head ends after a comma and the tail begins with one, so the quest objects fit between them
// as list entries. The single rate pays 5 campaign money for one unit of ResursType 4, the arcade
// money.
constexpr const char* kSceneHead = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting", "fields": {
      "SaleResursSetting": [ {"Count": 5, "ResursType": 4} ] } } ] },
  { "name": "builds" },
  )";
// The tests call the wagon and its zone directly, so the hero does not have to be anywhere near
// them.
constexpr const char* kSceneTail = R"(,
  { "name": "Vagon", "components": [ { "type": "VagonSale" } ],
    "children": [ { "name": "Zone", "components": [ { "type": "VagonSaleCollider" } ] } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 5], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "SphereCollider", "fields": { "radius": 0.4 } },
      { "type": "HeroControllerArcade" } ] } ] })";

class ArcadeWagonTest : public ArcadeSceneTest {
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body, so the bodies may use the
    // singletons without checking them.
    void SetUp() override {
        PlatformTest::SetUp();
        Install();
        ASSERT_TRUE(ArcadeSaveBridge::Write(Visited()));
        ASSERT_TRUE(
            harness_->LoadSceneText(std::string(kSceneHead) + kArcadeQuestObjects + kSceneTail, "level_arcade_1"));
        // The controller instance comes with the scene, so the quest can only be set after the
        // load, and it is in place before the first step. Its goal of 100 lies above the 30 units
        // sold below, so it stays the current quest while its progress is read.
        QuestController::Instance->_questsDataSettingStart = {ArcadeQuestEntry(
            "sell", QuestData::QuestTypeEnum::SELL_RESURS, 0, "", ResursDataSave(R::arcadeMoney, 100))};
        Step(1);
    }
    ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    VagonSale& Wagon() const { return *engine::GameObject::Find("Vagon")->GetComponent<VagonSale>(); }
};

}  // namespace

TEST_F(ArcadeWagonTest, ThirtyArcadeMoneyAtFiveGiveOneHundredFiftyOverThirtySteps) {
    Hub().SetResurse(R::arcadeMoney, 30, false);
    const int money = Hub().GetResurse(R::mainMoney);
    int exchanged = 0;
    // Each call exchanges one unit and returns whether it did. Forty calls for 30 units also cover
    // the empty case: the last ten return false and pay nothing.
    for (int i = 0; i < 40; ++i) exchanged += Wagon().SellArcadeMoney(*HeroControllerArcade::instance) ? 1 : 0;
    EXPECT_EQ(exchanged, 30);
    EXPECT_EQ(Hub().GetResurse(R::arcadeMoney), 0);
    // 30 units at 5 each make 150.
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), money + 150);
    EXPECT_EQ(QuestController::Progress(*QuestController::Instance->CurrentQuest()).first, 30)
        << "each exchanged unit counts for the sell quest";
}

TEST_F(ArcadeWagonTest, WithoutARateNothingIsTaken) {
    // The rates live in the scene's ArcadeSetting, and SetUp loads a scene for every test, so
    // clearing them here does not reach the others.
    ArcadeSetting::Instanse->SaleResursSetting.clear();
    Hub().SetResurse(R::arcadeMoney, 3, false);
    EXPECT_FALSE(Wagon().SellArcadeMoney(*HeroControllerArcade::instance));
    EXPECT_EQ(Hub().GetResurse(R::arcadeMoney), 3);
}

TEST_F(ArcadeWagonTest, GoodsHeldAskForTheSellWindowOncePerVisitAndExchangeNothing) {
    Hub().SetResurse(R::arcadeMoney, 5, false);
    // Wood is what counts as goods here; arcade money alone would be exchanged without a window.
    Hub().SetResurse(R::wood, 3, false);
    HeroControllerArcade& hero = *HeroControllerArcade::instance;
    hero._canSpendResurs = true;
    auto& zone =
        *engine::GameObject::Find("Vagon")->transform()->Find("Zone")->gameObject()->GetComponent<VagonSaleCollider>();
    engine::Collider& body = *hero.gameObject()->GetComponent<engine::Collider>();
    // Three calls stand for three physics steps of one visit, and the request may be raised on the
    // first one only.
    for (int i = 0; i < 3; ++i) zone.OnTriggerStay(body);
    EXPECT_EQ(zone.SellWindowRequests(), 1);
    EXPECT_EQ(Hub().GetResurse(R::arcadeMoney), 5) << "nothing exchanged while goods are held";
    // Leaving the zone is what ends the visit and arms the next request.
    zone.OnTriggerExit(body);
    zone.OnTriggerStay(body);
    EXPECT_EQ(zone.SellWindowRequests(), 2) << "a new visit asks again";
}
