#include "game/scripts/arcade/ui/AdsBtnCheckNew.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(AdsBtnCheckNew)

void AdsBtnCheckNew::Awake() { _gc = ArcadeGameController::Instance; }
void AdsBtnCheckNew::OnEnable() {}
void AdsBtnCheckNew::OnDisable() {}
void AdsBtnCheckNew::TryShowAdsMoney() {}
void AdsBtnCheckNew::SetStateShowReward() { _showRewartStart = true; }
engine::Routine AdsBtnCheckNew::Poll() { co_return; }
engine::Routine AdsBtnCheckNew::GuardLater() { co_return; }

void AdsBtnCheckNew::Bind(engine::ClassInfo<AdsBtnCheckNew>& c) {
    c.Field("_adsYes", &AdsBtnCheckNew::_adsYes);
    c.Field("_adsNo", &AdsBtnCheckNew::_adsNo);
    c.Field("_enentName", &AdsBtnCheckNew::_enentName);
    c.Field("_rewardAdsBtn", &AdsBtnCheckNew::_rewardAdsBtn);
    c.Method("TryShowAdsMoney", &AdsBtnCheckNew::TryShowAdsMoney);
    c.Method("SetStateShowReward", &AdsBtnCheckNew::SetStateShowReward);
}
