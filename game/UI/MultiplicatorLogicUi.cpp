#include "game/UI/MultiplicatorLogicUi.h"

#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/MainUI.h"
#include "game/UI/MultiplicatorTargetX.h"
#include "game/foundation/MaxAds.h"

ENGINE_REGISTER_CLASS(MultiplicatorLogicUi)

void MultiplicatorLogicUi::Awake() {}
void MultiplicatorLogicUi::Update() {}
void MultiplicatorLogicUi::OnDestroy() {}
void MultiplicatorLogicUi::ClimeNoAds() {}
void MultiplicatorLogicUi::ClimeAdsReward() {}
void MultiplicatorLogicUi::ShowAdsReward() {}
void MultiplicatorLogicUi::ChooseMarker() {}
void MultiplicatorLogicUi::SetCount(float) {}
void MultiplicatorLogicUi::OnReward() {}
void MultiplicatorLogicUi::OnCancel() {}
void MultiplicatorLogicUi::Unsubscribe() {}
engine::Routine MultiplicatorLogicUi::AdsButtonPoll() { co_return; }
engine::Routine MultiplicatorLogicUi::ReleaseClick() { co_return; }

void MultiplicatorLogicUi::Bind(engine::ClassInfo<MultiplicatorLogicUi>& c) {
    c.Field("_eventName", &MultiplicatorLogicUi::_eventName);
    c.Field("_anim", &MultiplicatorLogicUi::_anim);
    c.Field("_noAdsBtn", &MultiplicatorLogicUi::_noAdsBtn);
    c.Field("_adsBtn", &MultiplicatorLogicUi::_adsBtn);
    c.Field("_target", &MultiplicatorLogicUi::_target);
    c.Field("_targetsMultiplicatorX", &MultiplicatorLogicUi::_targetsMultiplicatorX);
    c.Method("ClimeNoAds", &MultiplicatorLogicUi::ClimeNoAds);
    c.Method("ClimeAdsReward", &MultiplicatorLogicUi::ClimeAdsReward);
    c.Method("ShowAdsReward", &MultiplicatorLogicUi::ShowAdsReward);
}
