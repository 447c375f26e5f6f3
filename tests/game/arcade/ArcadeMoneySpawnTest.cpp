// The HUD's flying coins: how a reward splits into coins, the counter's count-up, and the final
// correction that also follows a counter text that does not parse.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"
#include "game/scripts/arcade/ui/MoneySpawn.h"
#include "tests/game/arcade/ArcadeFixture.h"

// Follows a money reward from its split into coins to the final counter text. The static helpers
// are checked with plain numbers first; the scene test then books a reward, starts the flight and
// steps frames until no coin is in the air. The controller holds the true total throughout, while
// the counter text counts up by landings and is set right at the end. A split that drops a
// remainder, or a text that cannot be read, therefore still ends at the right number.
TEST(ArcadeMoneySpawn, SplitAndCountUp) {
    struct Case {
        int count, cost, coins, each;
    };
    // With fewer money than coins, each coin carries 1: a cost of 3 gives 3 coins. A cost of 12
    // over 5 coins gives 2 each and leaves 2 out of the split. A count of 0 gives no coins and
    // must not divide by zero.
    for (auto [count, cost, coins, each] :
         {Case{5, 3, 3, 1}, Case{5, 12, 5, 2}, Case{5, 5, 5, 1}, Case{10, 1000, 10, 100}, Case{0, 50, 0, 0}}) {
        const MoneySpawn::Split s = MoneySpawn::SplitCost(count, cost);
        EXPECT_EQ(s.coins, coins) << count << " " << cost;
        EXPECT_EQ(s.each, each) << count << " " << cost;
    }
    // The readable text wins over the fallback: 40 + 2, with 999 ignored. The next case has a
    // letter O in place of the zero, so the fallback counts: 100 + 2.
    EXPECT_EQ(MoneySpawn::CounterAfterLanding("40", 2, 999), 42);
    EXPECT_EQ(MoneySpawn::CounterAfterLanding("4O", 2, 100), 102) << "a text that does not parse counts on";
    EXPECT_EQ(MoneySpawn::CounterAfterLanding("", 2, 100), 102);
}

namespace {
constexpr const char* kHud = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "HUD", "components": [
      { "type": "ArcadeMainUi", "fields": { "_moneyText": {"ref": "HUD/Counter/Text", "component": "Text"} } },
      { "type": "MoneySpawn" } ],
    "children": [
      { "name": "Counter", "position": [300, 500, 0], "children": [
          { "name": "Text", "components": [ { "type": "Text" } ] },
          { "name": "Image_end", "position": [300, 500, 0] } ] },
      { "name": "Start", "position": [0, 0, 0] } ] } ] })";

class ArcadeMoneySpawnScene : public ArcadeSceneTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Save save;
        save.money = 100;
        EnterScene(kHud, save);
    }
    engine::Text& Counter() const { return *ArcadeMainUi::Instanse->_moneyText; }
    engine::Transform& Start() const { return *ArcadeMainUi::Instanse->transform()->Find("Start"); }
};
}  // namespace

TEST_F(ArcadeMoneySpawnScene, CoinsLandAndTheCounterEndsAtTheTrueTotal) {
    MoneySpawn& spawn = *MoneySpawn::Instance;
    EXPECT_EQ(spawn.moneyList.size(), 20u);
    struct Case {
        int reward;
        bool garble;  // the counter's text stops parsing mid-flight
    };
    // Both rounds share one scene, so the second starts from the first one's total: 100 goes to
    // 112, then to 115.
    for (auto [reward, garble] : {Case{12, false}, Case{3, true}}) {
        // Puts the counter at the total before the reward, the point from which the landings count
        // up.
        Counter().text = std::to_string(ArcadeGameController::Instance->GetResurse(ResursTypeEnum::mainMoney));
        // The reward is booked before the coins fly; the effect changes only what is shown.
        ArcadeGameController::Instance->SetResurse(ResursTypeEnum::mainMoney, reward, false);
        ArcadeMainUi::Instanse->ShowMoneyEffect(Start(), 5, reward);
        EXPECT_EQ(spawn.Flying(), std::min(reward, 5)) << reward;
        if (garble) {
            Counter().text = "n/a";
        }
        const int shown = ArcadeGameController::Instance->GetResurse(ResursTypeEnum::mainMoney) - reward;
        // The frame limit turns a coin that never lands into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < 600 && spawn.Flying() > 0; ++frame) {
            Step(1);
        }
        ASSERT_EQ(spawn.Flying(), 0) << reward;
        if (!garble) {
            // In the first round 100 + 5 * 2 = 110, still 2 short of the true 112.
            EXPECT_EQ(Counter().text, std::to_string(shown + 10)) << "five coins of 2 counted up";
        }
        // The correction is due one frame after the last landing, and it replaces "n/a" in the
        // second round as well.
        Step(1);
        EXPECT_EQ(Counter().text, std::to_string(ArcadeGameController::Instance->GetResurse(ResursTypeEnum::mainMoney)))
            << reward;
    }
    EXPECT_EQ(spawn.moneyList.size(), 20u) << "the pool grows only when every coin flies";
}
