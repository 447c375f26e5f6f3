/*
 * Declares a button that polls for a rewarded ad, shows it on a tap and pays its resource on
 * completion.
 */
#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/scripts/arcade/core/ResursData.h"

namespace engine {
class Button;
}
class ArcadeGameController;
class MaxAdsArcade;

/// A rewarded-ad button: interactable while an ad is ready, grants its resource after the ad.
class AdsBtnCheckNew : public engine::Component {
public:
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<MaxAdsArcade> _ads;
    engine::Ref<engine::Button> _adsBtn;
    engine::Ref<engine::GameObject> _mask;
    engine::Ref<engine::GameObject> _adsYes;
    engine::Ref<engine::GameObject> _adsNo;
    // Passed to the ad service as the name of this placement.
    std::string _enentName = "arcade_money_build";
    ResursData _rewardAdsBtn{1000, ResursTypeEnum::mainMoney};
    // True from a tap until the ad's result or two seconds later, whichever comes first; taps are
    // ignored meanwhile.
    bool _showRewartStart = false;
    // The running poll; empty while the component is disabled.
    engine::Coroutine _adsCor;
    engine::UIEvent<> _compliteAds;  ///< After the reward; wired in the editor.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void TryShowAdsMoney();
    void SetStateShowReward();

    static void Bind(engine::ClassInfo<AdsBtnCheckNew>& c);

private:
    engine::Routine Poll();
    engine::Routine GuardLater();
    void Refresh(bool ready);
    // Completion runs the cancel cleanup first, then grants the reward.
    void AdsDone();
    void AdsCancel();
};
