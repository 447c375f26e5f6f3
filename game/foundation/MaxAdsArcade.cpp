#include "game/foundation/MaxAdsArcade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/AdServiceSupport.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(MaxAdsArcade)

using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;

namespace {
platform::AdMediation& Ads() { return platform::Services::ads(); }
// Log lines name the unit and its network, never a key.
std::string Describe(const AdInfo& info) { return info.networkName + " " + info.adFormat; }
}  // namespace

void MaxAdsArcade::Awake() { Instance = this; }

void MaxAdsArcade::Start() {
    _gc = ArcadeGameController::Instance;
    // The save's switch is a developer tool: the save is the player's to edit, so it counts only
    // in a developer build, as in the other modes.
    _off = _gc && StaticSetting::DevMenuEnable && _gc->saveMainGame.adsOff;
    engine::Ref<MaxAdsArcade> self(this);
    _unsubscribe.push_back([token = AdServiceSupport::StartServices([self] {
                                if (self) self->OnSdkInitialized();
                            })] { Ads().onSdkInitialized.Remove(token); });
}

void MaxAdsArcade::OnSdkInitialized() {
    Ads().SetVerboseLogging(AdServiceSupport::DeveloperLogging());
    LoadRewardAds();
    LoadInterstationAds();
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        const auto token = Ads().Callbacks(format).onAdRevenuePaid.Add(
            [](const std::string&, const AdInfo& info) { AdServiceSupport::ReportRevenue(info, false); });
        _unsubscribe.push_back([format, token] { Ads().Callbacks(format).onAdRevenuePaid.Remove(token); });
    }
}

void MaxAdsArcade::LoadRewardAds() {
    platform::AdCallbacks& cb = Ads().rewarded;
    const auto loaded = cb.onAdLoaded.Add([this](const std::string&, const AdInfo&) {
        engine::Log::Info(std::string("ads Load +") + (Ads().IsRewardedAdReady(rewardedAdUnitId) ? "True" : "False"));
        retryAttempt = 0;
    });
    const auto failed = cb.onAdLoadFailed.Add([this](const std::string& unit, const AdError& error) {
        engine::Log::Info("Rewarded ad failed to load:" + unit + "-" + error.message);
        ++retryAttempt;
        Invoke("LoadRewardedAd", AdServiceSupport::RetryDelay(retryAttempt));
    });
    const auto displayFailed =
        cb.onAdDisplayFailed.Add([this](const std::string& unit, const AdError& error, const AdInfo& info) {
            engine::Log::Info("Rewarded ad failed to display:" + unit + "-" + error.message + "-" + Describe(info));
            LoadRewardedAd();
        });
    _unsubscribe.push_back([=] {
        platform::AdCallbacks& c = Ads().rewarded;
        c.onAdLoaded.Remove(loaded);
        c.onAdLoadFailed.Remove(failed);
        c.onAdDisplayFailed.Remove(displayFailed);
    });
    AdServiceSupport::LoadWithPreBid(IsFirstLoadBiddingReward, AdFormat::Rewarded, biddingRewardedAdUnitId,
                                     rewardedAdUnitId, engine::Ref<engine::Component>(this));
}

void MaxAdsArcade::LoadInterstationAds() {
    platform::AdCallbacks& cb = Ads().interstitial;
    const auto loaded = cb.onAdLoaded.Add([this](const std::string&, const AdInfo&) { retryAttempt = 0; });
    const auto failed = cb.onAdLoadFailed.Add([this](const std::string& unit, const AdError& error) {
        engine::Log::Info("Interstitial ad failed to load:" + unit + "-" + error.message);
        ++retryAttempt;
        Invoke("LoadInterstitial", AdServiceSupport::RetryDelay(retryAttempt));
    });
    const auto displayed = cb.onAdDisplayed.Add([](const std::string& unit, const AdInfo& info) {
        engine::Log::Info("Interstitial display:" + unit + "-" + Describe(info));
    });
    const auto displayFailed =
        cb.onAdDisplayFailed.Add([this](const std::string& unit, const AdError& error, const AdInfo& info) {
            engine::Log::Info("Interstitial ad failed to display:" + unit + "-" + error.message + "-" + Describe(info));
            PlayMusic();
            LoadInterstitial();
        });
    const auto hidden = cb.onAdHidden.Add([this](const std::string& unit, const AdInfo& info) {
        engine::Log::Info("OnInterstitialHideEvent" + unit + "-" + Describe(info));
        PlayMusic();
        LoadInterstitial();
    });
    _unsubscribe.push_back([=] {
        platform::AdCallbacks& c = Ads().interstitial;
        c.onAdLoaded.Remove(loaded);
        c.onAdLoadFailed.Remove(failed);
        c.onAdDisplayed.Remove(displayed);
        c.onAdDisplayFailed.Remove(displayFailed);
        c.onAdHidden.Remove(hidden);
    });
    AdServiceSupport::LoadWithPreBid(IsFirstLoadBiddingInter, AdFormat::Interstitial, biddingInterstitialAdUnitId,
                                     interstitialAdUnitId, engine::Ref<engine::Component>(this));
}

void MaxAdsArcade::LoadRewardedAd() { Ads().LoadRewardedAd(rewardedAdUnitId); }

void MaxAdsArcade::LoadInterstitial() { Ads().LoadInterstitial(interstitialAdUnitId); }

void MaxAdsArcade::OnDestroy() {
    for (auto& remove : _unsubscribe) remove();
    _unsubscribe.clear();
    for (auto& call : _calls) call->Unsubscribe();
    _calls.clear();
}

void MaxAdsArcade::StopMusic() {
    if (_gc) _gc->stopMusic();
}

void MaxAdsArcade::PlayMusic() {
    if (_gc) _gc->playMusic();
}

bool MaxAdsArcade::CanShowReward() {
    if (Ads().IsRewardedAdReady(rewardedAdUnitId)) return true;
    LoadRewardedAd();
    return false;
}

bool MaxAdsArcade::showInterstitialMy(std::string_view place) {
    if (_off) return false;
    engine::Log::Info("showInterstitial start");
    if (!Ads().IsInterstitialReady(interstitialAdUnitId)) {
        LoadInterstitial();
        StaticSetting::SendAdsEvent("video_ads_available", "interstitial", place, "not_available");
        return false;
    }
    StaticSetting::SendAdsEvent("video_ads_available", "interstitial", place, "success");
    StopMusic();
    Ads().ShowInterstitial(interstitialAdUnitId);
    return true;
}

void MaxAdsArcade::Finish(RewardedAdCall& call) {
    call.Unsubscribe();
    call.isStart = false;
    std::erase_if(_calls, [&call](const auto& open) { return open.get() == &call; });
}

void MaxAdsArcade::ShowRewards(std::string_view place) {
    if (_off) {
        onRewardCompliteEvent.Invoke();
        return;
    }
    if (!Ads().IsRewardedAdReady(rewardedAdUnitId)) {
        StaticSetting::SendAdsEvent("video_ads_available", "rewarded", place, "not_available");
        onRewardCancelEvent.Invoke();
        return;
    }
    engine::Ref<MaxAdsArcade> self(this);
    auto onReward = [self](RewardedAdCall& call) {
        if (!self || !call.isStart) return;
        MaxAdsArcade& ads = *self;
        if (call.TakeWatchEvent())
            StaticSetting::SendAdsEvent("video_ads_watch", "rewarded", call.placement, "watched");
        ads.PlayMusic();
        TimerForAds::showed(false);
        ads.LoadRewardedAd();
        ads.Finish(call);
        ads.onRewardCompliteEvent.Invoke();
    };
    auto onClose = [self](RewardedAdCall& call) {
        if (!self) return;
        MaxAdsArcade& ads = *self;
        if (call.TakeWatchEvent())
            StaticSetting::SendAdsEvent("video_ads_watch", "rewarded", call.placement, "canceled");
        ads.PlayMusic();
        ads.LoadRewardedAd();
        ads.Finish(call);
        ads.onRewardCancelEvent.Invoke();
    };
    auto call = RewardedAdCall::Open(std::string(place), onReward, onClose);
    call->isStart = true;
    _calls.push_back(call);
    StopMusic();
    Ads().ShowRewardedAd(rewardedAdUnitId);
    StaticSetting::SendAdsEvent("video_ads_available", "rewarded", place, "success");
    StaticSetting::SendAdsEvent("video_ads_started", "rewarded", place, "start");
}

void MaxAdsArcade::Bind(engine::ClassInfo<MaxAdsArcade>& c) {
    c.Field("rewardedAdUnitId", &MaxAdsArcade::rewardedAdUnitId);
    c.Field("interstitialAdUnitId", &MaxAdsArcade::interstitialAdUnitId);
    c.Field("biddingRewardedAdUnitId", &MaxAdsArcade::biddingRewardedAdUnitId);
    c.Field("biddingInterstitialAdUnitId", &MaxAdsArcade::biddingInterstitialAdUnitId);
    c.Method("LoadRewardedAd", &MaxAdsArcade::LoadRewardedAd);
    c.Method("LoadInterstitial", &MaxAdsArcade::LoadInterstitial);
}
