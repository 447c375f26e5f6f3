#include "game/Arcade/Shooter/Scripts/UI/WinUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/UIResourceParticlesFx.h"

ENGINE_REGISTER_CLASS(WinUI)

struct WinUI::AdHandlers {};

void WinUI::Awake() { Instance = this; }
void WinUI::Start() {}
void WinUI::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
int WinUI::FullRewardWinMoney() const { return levelReward; }
void WinUI::Claim() {}
void WinUI::ClaimOnMiltiply(float milt) {
    x3_wached = true;
    x_multy = milt;
    Claim();
}
void WinUI::ShowAds(int) {}
void WinUI::animEnd() {}
engine::Routine WinUI::AdsButtonPoll() { co_return; }
engine::Routine WinUI::PayOut(float, float) { co_return; }

void WinUI::Bind(engine::ClassInfo<WinUI>& c) {
    c.Field("levelRewardText", &WinUI::levelRewardText);
    c.Field("lootRewardText", &WinUI::lootRewardText);
    c.Field("coinStartPointMain", &WinUI::coinStartPointMain);
    c.Field("coinStartPointBonus", &WinUI::coinStartPointBonus);
    c.Field("endPosForParticle", &WinUI::endPosForParticle);
    c.Field("claimButton", &WinUI::claimButton);
    c.Field("claimAdsButton", &WinUI::claimAdsButton);
    c.Field("particlesFx", &WinUI::particlesFx);
    c.Field("levelReward", &WinUI::levelReward);
    c.Field("x3_wached", &WinUI::x3_wached);
    c.Field("x_multy", &WinUI::x_multy);
    c.Field("checkAdsState", &WinUI::checkAdsState);
    c.Field("claimStart", &WinUI::claimStart);
    c.Method("Claim", &WinUI::Claim);
    c.Method("ClaimOnMiltiply", &WinUI::ClaimOnMiltiply);
    c.Method("ShowAds", &WinUI::ShowAds);
    c.Method("animEnd", &WinUI::animEnd);
}
