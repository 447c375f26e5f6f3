#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Component.h"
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

    /// Starts the header-bidding service (geolocation off, test mode and logging only for
    /// developers) and then the mediation service. `onInitialized` runs once when the mediation
    /// service reports that it is initialised; the returned token removes it if `owner` goes first.
    /// The keys come from the platform settings and are never logged.
    static engine::Event<const platform::SdkConfiguration&>::Token StartServices(std::function<void()> onInitialized);

    /// Loads `unit` of `format`. When `firstLoad` is set it is cleared and a bid is asked for
    /// `biddingSlot` first; the response (or the error) is attached to `unit` through the
    /// interstitial extra-parameter call, whatever the format, and the unit is loaded either way.
    /// The load after the bid is dropped when `owner` has gone.
    static void LoadWithPreBid(bool& firstLoad, platform::AdFormat format, const std::string& biddingSlot,
                               const std::string& unit, engine::Ref<engine::Component> owner);

    /// Reports one paid impression: an engine-log line; nothing else when the revenue is below 0;
    /// else the attribution revenue record, the social "ad_revenue_max", the analytics purchase
    /// event and, when `sendImpression`, the analytics "ad_impression".
    static void ReportRevenue(const platform::AdInfo& info, bool sendImpression);
};
