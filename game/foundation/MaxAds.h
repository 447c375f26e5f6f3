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
#include "platform/ads/AdMediation.h"

class GameController;

/// The campaign's ad service, one per level scene (the arena and deathmatch scenes hold one for
/// its unit ids). Starts header bidding and mediation when its scene starts, keeps one
/// interstitial and one rewarded ad loaded (the first load of each format with a pre-bid, failed
/// loads retried after 2, 4, 8 … 64 s on one counter shared by both formats), shows
/// interstitials, runs the rewarded flows, pauses the level music while an ad is on screen and
/// reports every paid impression. The pacing of interstitials belongs to the callers
/// (TimerForAds).
class MaxAds : public engine::Component {
public:
    using onRewardComplite = engine::Event<>;
    using onRewardCancel = engine::Event<>;

    std::string rewardedAdUnitId = AdServiceSupport::kRewardedAdUnitId;  ///< Mediation unit of the rewarded format.
    std::string interstitialAdUnitId =
        AdServiceSupport::kInterstitialAdUnitId;  ///< Mediation unit of the interstitial format.
    std::string biddingRewardedAdUnitId = AdServiceSupport::kBiddingRewardedAdUnitId;  ///< Bid slot, rewarded.
    std::string biddingInterstitialAdUnitId =
        AdServiceSupport::kBiddingInterstitialAdUnitId;  ///< Bid slot, interstitial.

    int retryAttempt = 0;                    ///< Load failures in a row, both formats together.
    engine::Ref<GameController> _gc;         ///< The level controller; none in the arena and deathmatch.
    bool _off = false;                       ///< The developer ads-off switch.
    bool IsFirstLoadBiddingInter = true;     ///< The next interstitial load asks for a pre-bid.
    bool IsFirstLoadBiddingReward = true;    ///< The next rewarded load asks for a pre-bid.
    onRewardComplite onRewardCompliteEvent;  ///< The generic rewarded flow paid out.
    onRewardCancel onRewardCancelEvent;      ///< The generic rewarded flow ended without a reward.

    const std::string& RewardedAdUnitId() const { return rewardedAdUnitId; }
    const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId; }

    /// Shows the loaded interstitial and sends "video_ads_available"; true when an ad is being
    /// shown. Not ready: "not_available", false, and no load here (the handlers reload).
    bool showInterstitial(std::string_view place);
    /// The developer switch; copied to the level controller, which saves.
    void setOff(bool off);
    /// The game shows no banner.
    void hideBaner() {}
    void showBanner() {}

    /// True when mediation is initialised and a rewarded ad is loaded. Initialised but nothing
    /// loaded: starts a load and answers after it (false while it runs).
    bool getIsLoadRevard();

    // ----- the fixed rewarded flows; each grants through the level controller -----
    void showAdsContinue();
    void showAdsBundle();
    void showAdsAim();
    /// Placement `healOrDamage` + "Update".
    void showAdsHealOrDamge(std::string_view healOrDamage);
    void showAdsReload();
    void showAdsBullet();
    /// Placement "bonus_x" + the multiplier.
    void showAdsXXMoney(int x3_or_x5);
    void showAdsFreeMoney();
    void showAdsSkipLevel();
    /// The generic flow: the result only through onRewardCompliteEvent / onRewardCancelEvent.
    /// With no ad ready the cancel event is raised before this returns.
    void ShowRewards(std::string_view place);

    /// Load the interstitial (rewarded) unit again; also the targets of the delayed retries.
    void LoadInterstitial();
    void LoadRewardedAd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bind(engine::ClassInfo<MaxAds>& c);

private:
    struct Flow;  // one fixed flow: placement, grant, event order
    void RunFlow(const Flow& flow);
    void Open(std::string_view placement, const RewardedAdCall::Handler& onReward,
              const RewardedAdCall::Handler& onClose);
    void Finish(RewardedAdCall& call);
    static void SendWatch(RewardedAdCall& call, std::string_view result);
    void StopMusic();
    void PlayMusic();

    AdSubscription _subscription;                         // every handler added to the mediation service
    std::vector<std::shared_ptr<RewardedAdCall>> _calls;  // open rewarded calls
};
