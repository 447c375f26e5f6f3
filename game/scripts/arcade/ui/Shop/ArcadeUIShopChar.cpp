#include "game/scripts/arcade/ui/Shop/ArcadeUIShopChar.h"

#include <algorithm>

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeUIShopChar)

void ArcadeUIShopChar::Awake() { _gc = ArcadeGameController::Instance; }
void ArcadeUIShopChar::OnEnable() {}
void ArcadeUIShopChar::buyRandom() {}
void ArcadeUIShopChar::swichSkin(int) {}
void ArcadeUIShopChar::startTweenLeft() {}
void ArcadeUIShopChar::startTweenRight() {}
void ArcadeUIShopChar::openAccessSkin() {}

int ArcadeUIShopChar::CostFor(int owned) { return std::clamp(800 + 50 * owned, 800, 1400); }

engine::Routine ArcadeUIShopChar::Roll(std::vector<int>) { co_return; }

void ArcadeUIShopChar::Bind(engine::ClassInfo<ArcadeUIShopChar>& c) {
    c.Field("_dotCount", &ArcadeUIShopChar::_dotCount);
    c.Method("buyRandom", &ArcadeUIShopChar::buyRandom);
    c.Method("swichSkin", &ArcadeUIShopChar::swichSkin);
    c.Method("startTweenLeft", &ArcadeUIShopChar::startTweenLeft);
    c.Method("startTweenRight", &ArcadeUIShopChar::startTweenRight);
}
