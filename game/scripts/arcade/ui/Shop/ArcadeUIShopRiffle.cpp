#include "game/scripts/arcade/ui/Shop/ArcadeUIShopRiffle.h"

#include <algorithm>

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeUIShopRiffle)

void ArcadeUIShopRiffle::Awake() { _gc = ArcadeGameController::Instance; }
void ArcadeUIShopRiffle::OnEnable() {}
void ArcadeUIShopRiffle::buyRandom() {}
void ArcadeUIShopRiffle::swichSkin(int) {}
void ArcadeUIShopRiffle::startTweenLeft() {}
void ArcadeUIShopRiffle::startTweenRight() {}
void ArcadeUIShopRiffle::openAccessSkin() {}

int ArcadeUIShopRiffle::CostFor(int owned) { return std::clamp(800 + 100 * owned, 800, 2000); }

engine::Routine ArcadeUIShopRiffle::Roll(std::vector<int>) { co_return; }

void ArcadeUIShopRiffle::Bind(engine::ClassInfo<ArcadeUIShopRiffle>& c) {
    c.Field("_dotCount", &ArcadeUIShopRiffle::_dotCount);
    c.Method("buyRandom", &ArcadeUIShopRiffle::buyRandom);
    c.Method("swichSkin", &ArcadeUIShopRiffle::swichSkin);
    c.Method("startTweenLeft", &ArcadeUIShopRiffle::startTweenLeft);
    c.Method("startTweenRight", &ArcadeUIShopRiffle::startTweenRight);
}
