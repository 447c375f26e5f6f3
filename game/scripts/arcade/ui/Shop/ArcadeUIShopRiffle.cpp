#include "game/scripts/arcade/ui/Shop/ArcadeUIShopRiffle.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeUIShopRiffle)

void ArcadeUIShopRiffle::Awake() { _gc = ArcadeGameController::Instance; }
void ArcadeUIShopRiffle::OnEnable() {}
void ArcadeUIShopRiffle::buyRandom() {}
void ArcadeUIShopRiffle::swichSkin(int) {}
void ArcadeUIShopRiffle::startTweenLeft() {}
void ArcadeUIShopRiffle::startTweenRight() {}
void ArcadeUIShopRiffle::openAccessSkin() {}

int ArcadeUIShopRiffle::CostFor(int owned) {
    // Price steps by how many are owned already.
    constexpr int kPrices[] = {800, 1300, 2000};
    constexpr int kFrom[] = {0, 5, 12};
    int cost = kPrices[0];
    for (int i = 0; i < 3; ++i) {
        if (owned >= kFrom[i]) {
            cost = kPrices[i];
        }
    }
    return cost;
}

engine::Routine ArcadeUIShopRiffle::Roll(std::vector<int>) { co_return; }

void ArcadeUIShopRiffle::Bind(engine::ClassInfo<ArcadeUIShopRiffle>& c) {
    c.Field("_dotCount", &ArcadeUIShopRiffle::_dotCount);
    c.Method("buyRandom", &ArcadeUIShopRiffle::buyRandom);
    c.Method("swichSkin", &ArcadeUIShopRiffle::swichSkin);
    c.Method("startTweenLeft", &ArcadeUIShopRiffle::startTweenLeft);
    c.Method("startTweenRight", &ArcadeUIShopRiffle::startTweenRight);
}
