/*
 * Starts the bidding and mediation services and connects an ad service's fields to the ad
 * callbacks. StartServices leads to WireFormats, at once or from the initialisation event, and
 * WireFormat subscribes one format's handlers before asking for its first ad through
 * LoadWithPreBid. From then on the callbacks drive everything: failures schedule a retry by method
 * name, closed interstitials reload, and paid impressions go to ReportRevenue. The handlers work
 * through pointers into the owner's fields, so each is wrapped in Guarded. The returned
 * AdSubscription holds the handlers and must be kept as long as they are wanted.
 */
#include "game/foundation/AdServiceSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/FaceBookManager.h"
#include "game/foundation/MyDebug.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"

// The clamp bounds the wait on both sides: 3 gives 8 seconds, 9 is cut to 6 and gives 64, and 0 or
// less gives 1.
float AdServiceSupport::RetryDelay(int retryAttempt) {
    return std::exp2(static_cast<float>(std::clamp(retryAttempt, 0, kMaxRetryExponent)));
}

bool AdServiceSupport::DeveloperLogging() {
    return StaticSetting::DevMenuEnable && platform::Services::device().IsDebugBuild();
}

namespace {

using platform::AdCallbacks;
using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;

platform::AdMediation& Ads() { return platform::Services::ads(); }

// Log lines name the unit and its network, never a key.
std::string Describe(const AdInfo& info) { return info.networkName + " " + info.adFormat; }

// Each handler runs only while the service that lent the wiring lives.
template <class Fn>
auto Guarded(const AdServiceSupport::Wiring& w, Fn fn) {
    // The owner is held as a Ref, which can tell that the component has gone, unlike the raw
    // pointer in the wiring. The test must come before fn, since fn dereferences pointers into
    // that component. The generic argument list lets one wrapper serve callbacks of different
    // signatures.
    return [owner = engine::Ref<engine::Component>(w.owner), fn](const auto&... args) {
        if (owner) fn(args...);
    };
}

}  // namespace

AdSubscription AdServiceSupport::StartServices(const Wiring& wiring) {
    const platform::KeySettings& keys = platform::Services::settings().keys;
    platform::HeaderBiddingOptions options;
    options.geolocation = false;
    options.testMode = options.logging = DeveloperLogging();
    platform::Services::bidding().Initialize(keys.biddingAppKey, options);

    AdSubscription subscription;
    platform::AdMediation& ads = Ads();
    // Read once, before InitializeSdk, and used for both branches below. Asking again afterwards
    // could wire the formats twice if initialisation finished during the call.
    const bool initialized = ads.IsInitialized();
    // The handler is added before InitializeSdk is called, so the event cannot be missed. The
    // token sits in shared storage because Add returns it only after the handler that needs it has
    // been built.
    if (!initialized) {
        // One shot: the handler removes itself, then wires the formats into the caller's
        // subscription (or nowhere, once that is gone).
        auto token = std::make_shared<engine::Event<const platform::SdkConfiguration&>::Token>(0);
        *token = ads.onSdkInitialized.Add(
            Guarded(wiring, [token, wiring, later = subscription.Later()](const platform::SdkConfiguration&) {
                Ads().onSdkInitialized.Remove(*token);
                later(WireFormats(wiring));
            }));
        // Lets a reset of the subscription cancel the wiring while initialisation is still
        // pending.
        subscription.Add([token] { Ads().onSdkInitialized.Remove(*token); });
    }
    ads.SetSdkKey(keys.adSdkKey);
    ads.InitializeSdk();
    // An already initialised service will not raise the event again in this run, so the formats
    // are wired directly.
    if (initialized) subscription += WireFormats(wiring);
    return subscription;
}

AdSubscription AdServiceSupport::WireFormats(const Wiring& wiring) {
    Ads().SetVerboseLogging(DeveloperLogging());
    AdSubscription subscription = WireFormat(AdFormat::Rewarded, wiring);
    subscription += WireFormat(AdFormat::Interstitial, wiring);
    return subscription;
}

// Both formats share the revenue handler and the first load at the end; the load and display
// handlers differ. Log lines of the rewarded failures go through `log`, while the other lines are
// written only when `every` is set.
AdSubscription AdServiceSupport::WireFormat(AdFormat format, const Wiring& w) {
    const bool every = w.log == LogLines::Every;
    auto log = [every](const std::string& line) {
        if (every)
            engine::Log::Info(line);
        else
            MyDebug::Log(line);
    };
    // The count goes up before the delay is taken, so the first failure waits 2 seconds and the
    // second 4. Both formats share the count: a rewarded failure followed by an interstitial one
    // also waits 4, and a successful load of either sets it back to 0. The method names are looked
    // up on the owner as text, so renaming those methods means changing the strings here.
    auto retry = [w](const char* method) {
        ++*w.retryAttempt;
        w.owner->Invoke(method, RetryDelay(*w.retryAttempt));
    };
    AdSubscription s;
    if (format == AdFormat::Rewarded) {
        s.Add(format, &AdCallbacks::onAdLoaded, Guarded(w, [w, every](const std::string&, const AdInfo&) {
                  if (every)
                      engine::Log::Info(std::string("ads Load +") +
                                        (Ads().IsRewardedAdReady(*w.rewardedUnit) ? "True" : "False"));
                  *w.retryAttempt = 0;
              }));
        s.Add(format, &AdCallbacks::onAdLoadFailed,
              Guarded(w, [log, retry](const std::string& unit, const AdError& error) {
                  log("Rewarded ad failed to load:" + unit + "-" + error.message);
                  retry("LoadRewardedAd");
              }));
        s.Add(format, &AdCallbacks::onAdDisplayFailed,
              Guarded(w, [w, log, every](const std::string& unit, const AdError& error, const AdInfo& info) {
                  log("Rewarded ad failed to display:" + unit + "-" + error.message +
                      (every ? "-" + Describe(info) : std::string()));
                  // Reloads at once, without a bid and without touching the retry count. The unit
                  // is read through the pointer, so a change of the owner's field takes effect
                  // here.
                  Ads().LoadRewardedAd(*w.rewardedUnit);
              }));
    } else {
        s.Add(format, &AdCallbacks::onAdLoaded,
              Guarded(w, [w](const std::string&, const AdInfo&) { *w.retryAttempt = 0; }));
        s.Add(format, &AdCallbacks::onAdLoadFailed,
              Guarded(w, [every, retry](const std::string& unit, const AdError& error) {
                  if (every) engine::Log::Info("Interstitial ad failed to load:" + unit + "-" + error.message);
                  retry("LoadInterstitial");
              }));
        s.Add(format, &AdCallbacks::onAdDisplayed, Guarded(w, [w, every](const std::string& unit, const AdInfo& info) {
                  if (every) engine::Log::Info("Interstitial display:" + unit + "-" + Describe(info));
                  // The callback may be empty, and calling an empty std::function throws, hence
                  // the second test.
                  if (w.pauseOnInterstitialDisplay && w.pauseMusic) w.pauseMusic();
              }));
        // A closed or failed interstitial is replaced at once, or none could be shown again.
        auto resumeAndReload = [w] {
            if (w.resumeMusic) w.resumeMusic();
            Ads().LoadInterstitial(*w.interstitialUnit);
        };
        // The music has to resume here too: it may have been paused already, before the display
        // failed, and no later event of this handler set would resume it.
        s.Add(format, &AdCallbacks::onAdDisplayFailed,
              Guarded(w, [every, resumeAndReload](const std::string& unit, const AdError& error, const AdInfo& info) {
                  if (every)
                      engine::Log::Info("Interstitial ad failed to display:" + unit + "-" + error.message + "-" +
                                        Describe(info));
                  resumeAndReload();
              }));
        s.Add(format, &AdCallbacks::onAdHidden,
              Guarded(w, [every, resumeAndReload](const std::string& unit, const AdInfo& info) {
                  if (every) engine::Log::Info("OnInterstitialHideEvent" + unit + "-" + Describe(info));
                  resumeAndReload();
              }));
    }
    // Copies just the flag out of the wiring, because the report needs nothing else from the
    // owner.
    s.Add(format, &AdCallbacks::onAdRevenuePaid,
          Guarded(w, [impression = w.sendImpression](const std::string&, const AdInfo& info) {
              ReportRevenue(info, impression);
          }));
    const bool rewarded = format == AdFormat::Rewarded;
    // Comes after the subscriptions, so the outcome of this load finds its handlers in place. The
    // flag is passed by reference and cleared in the owner's own field; each format has its own
    // flag and so gets its own bid.
    LoadWithPreBid(rewarded ? *w.firstLoadRewarded : *w.firstLoadInterstitial, format,
                   rewarded ? *w.biddingRewardedSlot : *w.biddingInterstitialSlot,
                   rewarded ? *w.rewardedUnit : *w.interstitialUnit, engine::Ref<engine::Component>(w.owner));
    return s;
}

void AdServiceSupport::LoadWithPreBid(bool& firstLoad, platform::AdFormat format, const std::string& biddingSlot,
                                      const std::string& unit, const engine::Ref<engine::Component>& owner) {
    if (!firstLoad) {
        platform::Services::ads().Load(format, unit);
        return;
    }
    // Cleared before the request goes out, so another call made while the bid is pending loads
    // directly instead of asking for a second bid.
    firstLoad = false;
    platform::Services::bidding().RequestBid(
        biddingSlot, platform::BidRequestType::Interstitial, kAdPlatform,
        [format, unit, owner](const platform::BidResult& bid) {
            // The answer may arrive after a scene change. The unit and the owner were captured by
            // value, since the caller's references need not last that long.
            if (!owner) return;
            platform::AdMediation& ads = platform::Services::ads();
            if (bid.ok)
                ads.SetInterstitialLocalExtraParameter(unit, platform::HeaderBidding::kResponseKey, bid.response);
            else
                ads.SetInterstitialLocalExtraParameter(unit, platform::HeaderBidding::kErrorKey, bid.error);
            // Loads after the extra parameter has been set, so that the request can carry it. A
            // failed bid does not stop the ad from loading.
            ads.Load(format, unit);
        });
}

void AdServiceSupport::ReportRevenue(const platform::AdInfo& info, bool sendImpression) {
    // The country comes from the mediation service's configuration, as the impression's own fields
    // used here do not supply it.
    const std::string country = platform::Services::ads().Configuration().countryCode;
    const double revenue = info.revenue;
    engine::Log::Info("Ad revenue paid: unit " + info.adUnitIdentifier + ", network " + info.networkName +
                      ", country " + country + ", revenue " + std::to_string(revenue));
    // Only a negative amount stops here: -1 leaves just the log line above, while 0 is still
    // reported everywhere below.
    if (revenue < 0) return;

    platform::AdRevenueRecord record;
    record.monetizationNetwork = info.networkName;
    record.mediationNetwork = platform::MediationNetwork::GameMediation;
    record.currency = "USD";
    record.revenue = revenue;
    record.extras = {{"ad_unit", info.adUnitIdentifier}, {"country", country}};
    platform::Services::attribution().LogAdRevenue(record);

    // The social start-up component survives scene loads once consent started it.
    if (FaceBookManager::instanse)
        FaceBookManager::instanse->sendPaidEvent(info.adUnitIdentifier, info.networkName, country, revenue);

    using platform::AnalyticsParameter;
    // The same amount goes out under different parameter names: this event says "adUnitIdentifier"
    // and "networkName", the impression below "ad_unit_name" and "ad_source". Renaming one does
    // not change the other.
    const std::vector<AnalyticsParameter> purchase = {{"adUnitIdentifier", info.adUnitIdentifier},
                                                      {"currency", std::string("USD")},
                                                      {"networkName", info.networkName},
                                                      {"value", revenue},
                                                      {"location", country}};
    platform::Services::analytics().LogEvent(platform::Analytics::kEventPurchase, purchase);
    // The purchase event has gone out by now, so the flag decides only about the extra impression
    // event.
    if (!sendImpression) return;
    const std::vector<AnalyticsParameter> impression = {{"ad_platform", std::string(kAdPlatform)},
                                                        {"ad_source", info.networkName},
                                                        {"ad_unit_name", info.adUnitIdentifier},
                                                        {"ad_format", info.adFormat},
                                                        {"value", revenue},
                                                        {"currency", std::string("USD")}};
    platform::Services::analytics().LogEvent("ad_impression", impression);
}
