#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "game/foundation/AdSubscription.h"
#include "platform/ads/AdMediation.h"

/// What the campaign and the arcade ad services do alike: start the header-bidding and mediation
/// services with the platform's keys, the first load of a format with its pre-bid, the back-off of
/// failed loads, and the report of a paid impression to attribution, the social service and
/// analytics. Main thread only, like the services it calls.
class AdServiceSupport {
public:
    AdServiceSupport() = delete;

    /// The units and bid slots both services start with (scenes may set others).
    static constexpr const char* kRewardedAdUnitId = "4c7e2a91d0b3f658";
    static constexpr const char* kInterstitialAdUnitId = "9a15e3c0b7d2846f";
    static constexpr const char* kBiddingRewardedAdUnitId = "b2f0c6d4-71a8-4e39-9d5b-3c8e1f207a64";
    static constexpr const char* kBiddingInterstitialAdUnitId = "e7a3d1f9-2c54-4b80-8f6e-1d9b4c7a0e35";

    /// Longest wait between two load attempts, seconds (2^6).
    static constexpr int kMaxRetryExponent = 6;
    /// Name of the mediation platform in "ad_impression" and the network a bid is asked for.
    static constexpr const char* kAdPlatform = "game_mediation";

    /// Seconds to wait before the next load after `retryAttempt` failures in a row: 2, 4, 8, 16,
    /// 32, then 64 for every further failure.
    static float RetryDelay(int retryAttempt);

    /// True when the services' developer logging and test modes may be on: the developer menu in a
    /// debug build.
    static bool DeveloperLogging();

    /// Which lines the format handlers write.
    enum class LogLines {
        RewardedFailures,  ///< The campaign: rewarded load and display failures, in debug builds only.
        Every,             ///< The arcade: every callback's line with the ad's network, in every build.
    };

    /// What one service lends the wiring of its two formats: its own fields, which stay valid while
    /// `owner` lives (every handler checks it), and how it pauses and resumes its music.
    struct Wiring {
        engine::Component* owner = nullptr;         ///< Retries call its "LoadInterstitial" / "LoadRewardedAd" by name.
        const std::string* rewardedUnit = nullptr;  ///< The service's `rewardedAdUnitId`.
        const std::string* interstitialUnit = nullptr;         ///< Its `interstitialAdUnitId`.
        const std::string* biddingRewardedSlot = nullptr;      ///< Its `biddingRewardedAdUnitId`.
        const std::string* biddingInterstitialSlot = nullptr;  ///< Its `biddingInterstitialAdUnitId`.
        bool* firstLoadRewarded = nullptr;          ///< Cleared by the format's first load, which asks for a bid.
        bool* firstLoadInterstitial = nullptr;      ///< Likewise for the interstitial.
        int* retryAttempt = nullptr;                ///< Load failures in a row, both formats together.
        std::function<void()> pauseMusic;           ///< Pauses the scene's background music (may be empty).
        std::function<void()> resumeMusic;          ///< Resumes it at the listener volume (may be empty).
        bool pauseOnInterstitialDisplay = false;    ///< The campaign pauses when the ad shows, the arcade before.
        bool sendImpression = false;                ///< "ad_impression" with each paid impression.
        LogLines log = LogLines::RewardedFailures;  ///< Which lines the handlers write.
    };

    /// The wiring of `service`, a component with the fields both ad services name alike (the four
    /// unit and slot ids, the two first-load flags, `retryAttempt`, and `_gc`, whose `stopMusic`
    /// and `playMusic` pause and resume its music). The flags that differ are the caller's.
    template <class Service>
    static Wiring WiringOf(Service& service) {
        engine::Ref<Service> self(&service);
        Wiring w;
        w.owner = &service;
        w.rewardedUnit = &service.rewardedAdUnitId;
        w.interstitialUnit = &service.interstitialAdUnitId;
        w.biddingRewardedSlot = &service.biddingRewardedAdUnitId;
        w.biddingInterstitialSlot = &service.biddingInterstitialAdUnitId;
        w.firstLoadRewarded = &service.IsFirstLoadBiddingReward;
        w.firstLoadInterstitial = &service.IsFirstLoadBiddingInter;
        w.retryAttempt = &service.retryAttempt;
        w.pauseMusic = [self] {
            if (self && self->_gc) self->_gc->stopMusic();
        };
        w.resumeMusic = [self] {
            if (self && self->_gc) self->_gc->playMusic();
        };
        return w;
    }

    /// Starts the header-bidding service (geolocation off, test mode and logging only for
    /// developers) and the mediation service, then wires both formats (`WireFormat`, the rewarded
    /// first) once the mediation service is initialised: at once when an earlier scene's service
    /// initialised it already (it reports that once per run), else when it says so. The keys come
    /// from the platform settings and are never logged. Resetting the result removes every
    /// handler, also those added after this returns.
    static AdSubscription StartServices(const Wiring& wiring);

    /// One format's wiring: subscribes its load, display and revenue handlers (failed loads retried
    /// after `RetryDelay`, a closed or failed interstitial reloaded with the music resumed, a failed
    /// rewarded display reloaded), then loads its unit, with a pre-bid when it is the first load.
    static AdSubscription WireFormat(platform::AdFormat format, const Wiring& wiring);

    /// Loads `unit` of `format`. When `firstLoad` is set it is cleared and a bid is asked for
    /// `biddingSlot` first; the response (or the error) is attached to `unit` through the
    /// interstitial extra-parameter call, whatever the format, and the unit is loaded either way.
    /// The load after the bid is dropped when `owner` has gone.
    static void LoadWithPreBid(bool& firstLoad, platform::AdFormat format, const std::string& biddingSlot,
                               const std::string& unit, const engine::Ref<engine::Component>& owner);

    /// Reports one paid impression: an engine-log line; nothing else when the revenue is below 0;
    /// else the attribution revenue record, the social "ad_revenue_max", the analytics purchase
    /// event and, when `sendImpression`, the analytics "ad_impression".
    static void ReportRevenue(const platform::AdInfo& info, bool sendImpression);

private:
    // The steps once the mediation service is initialised: its logging rule, then both formats.
    static AdSubscription WireFormats(const Wiring& wiring);
};
