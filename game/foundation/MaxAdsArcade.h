#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/AdServiceSupport.h"
#include "game/foundation/RewardedAdCall.h"

class ArcadeGameController;

/// The arcade scene's ad service, the campaign service's twin with three operations: the generic
/// rewarded flow, the readiness check and the interstitial. Same units, keys, start, pre-bids and
/// revenue report (without "ad_impression"); failed loads of either format wait 2, 4, 8 … 64 s on
/// one shared counter. Pacing belongs to the callers (TimerForAds).
class MaxAdsArcade : public engine::Component {
public:
    using onRewardComplite = engine::Event<>;
    using onRewardCancel = engine::Event<>;

    /// The latest created instance.
    static inline engine::Ref<MaxAdsArcade> Instance;

    std::string rewardedAdUnitId = AdServiceSupport::kRewardedAdUnitId;  ///< Mediation unit of the rewarded format.
    std::string interstitialAdUnitId =
        AdServiceSupport::kInterstitialAdUnitId;  ///< Mediation unit of the interstitial format.
    std::string biddingRewardedAdUnitId = AdServiceSupport::kBiddingRewardedAdUnitId;  ///< Bid slot, rewarded.
    std::string biddingInterstitialAdUnitId =
        AdServiceSupport::kBiddingInterstitialAdUnitId;  ///< Bid slot, interstitial.

    int retryAttempt = 0;                    ///< Load failures in a row, both formats together.
    engine::Ref<ArcadeGameController> _gc;   ///< The arcade controller: music and the ads-off switch.
    bool _off = false;                       ///< Ads off: only with the developer menu and the save's switch.
    bool IsFirstLoadBiddingInter = true;     ///< The next interstitial load asks for a pre-bid.
    bool IsFirstLoadBiddingReward = true;    ///< The next rewarded load asks for a pre-bid.
    onRewardComplite onRewardCompliteEvent;  ///< The rewarded flow paid out.
    onRewardCancel onRewardCancelEvent;      ///< The rewarded flow ended without a reward.

    /// The generic rewarded flow; its result only through the two events (the cancel event before
    /// this returns when no ad is ready, the complete event at once when ads are off).
    void ShowRewards(std::string_view place);
    /// True when a rewarded ad is loaded; otherwise starts a load and answers false.
    bool CanShowReward();
    /// Shows the loaded interstitial; true when an ad is being shown. Not ready: starts a load,
    /// sends "not_available" and answers false.
    bool showInterstitialMy(std::string_view place);
    void LoadRewardedAd();
    void LoadInterstitial();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bind(engine::ClassInfo<MaxAdsArcade>& c);

private:
    void Finish(RewardedAdCall& call);
    void StopMusic();
    void PlayMusic();

    AdSubscription _subscription;  // every handler added to the mediation service
    std::vector<std::shared_ptr<RewardedAdCall>> _calls;
};
