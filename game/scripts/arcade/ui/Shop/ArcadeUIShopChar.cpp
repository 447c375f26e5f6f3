#include "game/scripts/arcade/ui/Shop/ArcadeUIShopChar.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeUIShopChar)

void ArcadeUIShopChar::Awake() { _gc = ArcadeGameController::Instance; }
void ArcadeUIShopChar::OnEnable() {}
void ArcadeUIShopChar::buyRandom() {}
void ArcadeUIShopChar::swichSkin(int) {}
void ArcadeUIShopChar::startTweenLeft() {}
void ArcadeUIShopChar::startTweenRight() {}
void ArcadeUIShopChar::openAccessSkin() {}

int ArcadeUIShopChar::CostFor(int owned) {
    // Price steps by how many are owned already.
    constexpr int kPrices[] = {800, 1050, 1400};
    constexpr int kFrom[] = {0, 5, 12};
    int cost = kPrices[0];
    for (int i = 0; i < 3; ++i) {
        if (owned >= kFrom[i]) {
            cost = kPrices[i];
        }
    }
    return cost;
}

engine::Routine ArcadeUIShopChar::Roll(std::vector<int>) { co_return; }

void ArcadeUIShopChar::Bind(engine::ClassInfo<ArcadeUIShopChar>& c) {
    c.Field("_dotCount", &ArcadeUIShopChar::_dotCount);
    c.Method("buyRandom", &ArcadeUIShopChar::buyRandom);
    c.Method("swichSkin", &ArcadeUIShopChar::swichSkin);
    c.Method("startTweenLeft", &ArcadeUIShopChar::startTweenLeft);
    c.Method("startTweenRight", &ArcadeUIShopChar::startTweenRight);
}
