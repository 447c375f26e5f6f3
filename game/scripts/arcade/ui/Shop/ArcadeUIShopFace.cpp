#include "game/scripts/arcade/ui/Shop/ArcadeUIShopFace.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeUIShopFace)

void ArcadeUIShopFace::Awake() { _gc = ArcadeGameController::Instance; }
void ArcadeUIShopFace::OnEnable() {}
void ArcadeUIShopFace::RefreshFaceData() {}
void ArcadeUIShopFace::TryUnlockNext() {}
void ArcadeUIShopFace::SwichFaceOrDisable(int) {}
bool ArcadeUIShopFace::CanBay() { return false; }

void ArcadeUIShopFace::Bind(engine::ClassInfo<ArcadeUIShopFace>& c) {
    c.Field("_costs", &ArcadeUIShopFace::_costs);
    c.Method("TryUnlockNext", &ArcadeUIShopFace::TryUnlockNext);
    c.Method("SwichFaceOrDisable", &ArcadeUIShopFace::SwichFaceOrDisable);
}
