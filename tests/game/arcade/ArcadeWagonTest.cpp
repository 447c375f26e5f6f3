// The sale wagon: one arcade-money unit per step at the tuning's rate, and nothing taken without
// a rate.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Wagon/VagonSale.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using R = ResursTypeEnum;

constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting", "fields": {
      "SaleResursSetting": [ {"Count": 5, "ResursType": 4} ] } } ] },
  { "name": "builds" },
  { "name": "Vagon", "components": [ { "type": "VagonSale" } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 5], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "HeroControllerArcade" } ] } ] })";

class ArcadeWagonTest : public PlatformTest {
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
    VagonSale& Wagon() const { return *engine::GameObject::Find("Vagon")->GetComponent<VagonSale>(); }
};

}  // namespace

TEST_F(ArcadeWagonTest, ThirtyArcadeMoneyAtFiveGiveOneHundredFiftyOverThirtySteps) {
    Hub().SetResurse(R::arcadeMoney, 30, false);
    const int money = Hub().GetResurse(R::mainMoney);
    int exchanged = 0;
    for (int i = 0; i < 40; ++i) exchanged += Wagon().SellArcadeMoney(*HeroControllerArcade::instance) ? 1 : 0;
    EXPECT_EQ(exchanged, 30);
    EXPECT_EQ(Hub().GetResurse(R::arcadeMoney), 0);
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), money + 150);
}

TEST_F(ArcadeWagonTest, WithoutARateNothingIsTaken) {
    ArcadeSetting::Instanse->SaleResursSetting.clear();
    Hub().SetResurse(R::arcadeMoney, 3, false);
    EXPECT_FALSE(Wagon().SellArcadeMoney(*HeroControllerArcade::instance));
    EXPECT_EQ(Hub().GetResurse(R::arcadeMoney), 3);
}
