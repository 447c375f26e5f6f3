#include "game/Arcade/Shooter/Scripts/UI/LoseUI.h"

#include "engine/ui/Button.h"

ENGINE_REGISTER_CLASS(LoseUI)

struct LoseUI::AdHandlers {};

void LoseUI::OnEnable() {}
void LoseUI::OnDestroy() {}
void LoseUI::DefeatTryAgain() {}
void LoseUI::DefeatRevive() { ReviveAds(); }
void LoseUI::ReviveAds() {}
engine::Routine LoseUI::AdsButtonPoll() { co_return; }

void LoseUI::Bind(engine::ClassInfo<LoseUI>& c) {
    c.Field("restartButton", &LoseUI::restartButton);
    c.Field("restart2Button", &LoseUI::restart2Button);
    c.Field("adsButton", &LoseUI::adsButton);
    c.Field("checkAdsState", &LoseUI::checkAdsState);
    c.Method("DefeatTryAgain", &LoseUI::DefeatTryAgain);
    c.Method("DefeatRevive", &LoseUI::DefeatRevive);
    c.Method("ReviveAds", &LoseUI::ReviveAds);
}
