#include "game/foundation/AdServiceSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/FaceBookManager.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"

float AdServiceSupport::RetryDelay(int retryAttempt) {
    return std::exp2(static_cast<float>(std::clamp(retryAttempt, 0, kMaxRetryExponent)));
}

bool AdServiceSupport::DeveloperLogging() {
    return StaticSetting::DevMenuEnable && platform::Services::device().IsDebugBuild();
}

engine::Event<const platform::SdkConfiguration&>::Token AdServiceSupport::StartServices(
    std::function<void()> onInitialized) {
    const platform::KeySettings& keys = platform::Services::settings().keys;
    platform::HeaderBiddingOptions options;
    options.geolocation = false;
    options.testMode = options.logging = DeveloperLogging();
    platform::Services::bidding().Initialize(keys.biddingAppKey, options);

    platform::AdMediation& ads = platform::Services::ads();
    // One shot: the handler removes itself before it runs the continuation.
    auto token = std::make_shared<engine::Event<const platform::SdkConfiguration&>::Token>(0);
    *token = ads.onSdkInitialized.Add([token, fn = std::move(onInitialized)](const platform::SdkConfiguration&) {
        platform::Services::ads().onSdkInitialized.Remove(*token);
        if (fn) fn();
    });
    ads.SetSdkKey(keys.adSdkKey);
    ads.InitializeSdk();
    return *token;
}

void AdServiceSupport::LoadWithPreBid(bool& firstLoad, platform::AdFormat format, const std::string& biddingSlot,
                                      const std::string& unit, engine::Ref<engine::Component> owner) {
    if (!firstLoad) {
        platform::Services::ads().Load(format, unit);
        return;
    }
    firstLoad = false;
    platform::Services::bidding().RequestBid(
        biddingSlot, platform::BidRequestType::Interstitial, kAdPlatform,
        [format, unit, owner](const platform::BidResult& bid) {
            if (!owner) return;
            platform::AdMediation& ads = platform::Services::ads();
            if (bid.ok)
                ads.SetInterstitialLocalExtraParameter(unit, platform::HeaderBidding::kResponseKey, bid.response);
            else
                ads.SetInterstitialLocalExtraParameter(unit, platform::HeaderBidding::kErrorKey, bid.error);
            ads.Load(format, unit);
        });
}

void AdServiceSupport::ReportRevenue(const platform::AdInfo& info, bool sendImpression) {
    const std::string country = platform::Services::ads().Configuration().countryCode;
    const double revenue = info.revenue;
    engine::Log::Info("Ad revenue paid: unit " + info.adUnitIdentifier + ", network " + info.networkName +
                      ", country " + country + ", revenue " + std::to_string(revenue));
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
    const std::vector<AnalyticsParameter> purchase = {{"adUnitIdentifier", info.adUnitIdentifier},
                                                      {"currency", std::string("USD")},
                                                      {"networkName", info.networkName},
                                                      {"value", revenue},
                                                      {"location", country}};
    platform::Services::analytics().LogEvent(platform::Analytics::kEventPurchase, purchase);
    if (!sendImpression) return;
    const std::vector<AnalyticsParameter> impression = {{"ad_platform", std::string(kAdPlatform)},
                                                        {"ad_source", info.networkName},
                                                        {"ad_unit_name", info.adUnitIdentifier},
                                                        {"ad_format", info.adFormat},
                                                        {"value", revenue},
                                                        {"currency", std::string("USD")}};
    platform::Services::analytics().LogEvent("ad_impression", impression);
}
