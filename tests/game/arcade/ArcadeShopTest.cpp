// The arcade shops: prices of the random unlocks and the face tab's ordered purchases.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopChar.h"
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopFace.h"
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopRiffle.h"
#include "tests/platform/PlatformFixture.h"

TEST(ArcadeShop, RandomUnlockPrices) {
    struct Case {
        int owned, skin, rifle;
    };
    for (auto [owned, skin, rifle] : {Case{0, 800, 800}, Case{5, 1050, 1300}, Case{12, 1400, 2000}}) {
        EXPECT_EQ(ArcadeUIShopChar::CostFor(owned), skin) << owned;
        EXPECT_EQ(ArcadeUIShopRiffle::CostFor(owned), rifle) << owned;
    }
}

namespace {
constexpr const char* kShop = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "Face", "components": [ { "type": "ArcadeUIShopFace" } ] } ] })";

class ArcadeFaceShop : public PlatformTest {
protected:
    void Enter(int money) {
        Install();
        Save save;
        save.money = money;
        ASSERT_TRUE(SaveFile::Write(save));
        SaveArcade arcade;
        arcade.FirstLoad = false;
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        ASSERT_TRUE(harness_->LoadSceneText(kShop, "level_arcade_1"));
        Step(1);
    }
    static ArcadeGameController& Gc() { return *ArcadeGameController::Instance; }
    static ArcadeUIShopFace& Tab() { return *engine::Object::FindObjectOfType<ArcadeUIShopFace>(); }
};
}  // namespace

TEST_F(ArcadeFaceShop, FacesInOrderAtRisingPrices) {
    Enter(10);
    EXPECT_TRUE(ArcadeUIShopFace::CanBay()) << "10 money and no face";
    Gc().SpendResurse(ResursTypeEnum::mainMoney, 1, false, false);
    EXPECT_FALSE(ArcadeUIShopFace::CanBay());
    Gc().SetResurse(ResursTypeEnum::mainMoney, 810 - 9, false);  // the six prices in all
    int paid = 0;
    for (int cost : {10, 50, 100, 150, 200, 300}) {
        const int before = Gc().GetResurse(ResursTypeEnum::mainMoney);
        Tab().TryUnlockNext();
        EXPECT_EQ(before - Gc().GetResurse(ResursTypeEnum::mainMoney), cost);
        EXPECT_TRUE(Gc().OpenSkinFace()[static_cast<std::size_t>(paid)]) << paid;
        EXPECT_EQ(Gc().CurrFace(), paid);
        ++paid;
    }
    EXPECT_EQ(Gc().GetResurse(ResursTypeEnum::mainMoney), 0);
    EXPECT_FALSE(ArcadeUIShopFace::CanBay()) << "all owned";
    Tab().SwichFaceOrDisable(5);
    EXPECT_EQ(Gc().CurrFace(), -1) << "the current face taken off";
    Tab().SwichFaceOrDisable(2);
    EXPECT_EQ(Gc().CurrFace(), 2);
}
