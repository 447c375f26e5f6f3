/*
 * Serves the arcade scene with an interstitial and a rewarded flow, both on ads the mediation
 * service has already loaded. ShowRewards opens a call, marks it started, pauses the music and
 * shows the ad; the reward or close handler then reports, resumes the music, loads the next ad,
 * finishes the call and raises one of two events. Start fetches the controller first, because the
 * ads-off switch comes from its save.
 */
#include "game/foundation/MaxAdsArcade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/AdServiceSupport.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(MaxAdsArcade)

namespace {
platform::AdMediation& Ads() { return platform::Services::ads(); }
}  // namespace

void MaxAdsArcade::Awake() { Instance = this; }

void MaxAdsArcade::Start() {
    // Without a controller the switch stays false, so ads still run, and the music helpers do
    // nothing.
    _gc = ArcadeGameController::Instance;
    // The save's switch is a developer tool: the save is the player's to edit, so it counts only
    // in a developer build, as in the other modes.
    _off = _gc && StaticSetting::DevMenuEnable && _gc->saveMainGame.adsOff;
    AdServiceSupport::Wiring wiring = AdServiceSupport::WiringOf(*this);
    wiring.pauseOnInterstitialDisplay = false;  // showInterstitialMy pauses before the show
    wiring.sendImpression = false;
    wiring.log = AdServiceSupport::LogLines::Every;
    _subscription = AdServiceSupport::StartServices(wiring);
}

void MaxAdsArcade::LoadRewardedAd() { Ads().LoadRewardedAd(rewardedAdUnitId); }

void MaxAdsArcade::LoadInterstitial() { Ads().LoadInterstitial(interstitialAdUnitId); }

void MaxAdsArcade::OnDestroy() {
    _subscription.Reset();
    _calls.clear();  // a dropped call removes its handlers
}

void MaxAdsArcade::StopMusic() {
    if (_gc) _gc->stopMusic();
}

void MaxAdsArcade::PlayMusic() {
    if (_gc) _gc->playMusic();
}

bool MaxAdsArcade::CanShowReward() {
    if (Ads().IsRewardedAdReady(rewardedAdUnitId)) return true;
    // The load may still be running when this returns, so the caller has to ask again later.
    LoadRewardedAd();
    return false;
}

bool MaxAdsArcade::showInterstitialMy(std::string_view place) {
    // When switched off, the caller gets false without an event, the same answer as for an ad that
    // is not ready.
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
    // Clearing isStart makes a later reward on this call return at once. The erase below matches
    // by address, so other open calls stay.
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
    // The handlers hold a handle instead of a plain pointer and leave at once when the service is
    // gone.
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
        // Comes after Finish, so a listener may start the next rewarded flow while this call is
        // already closed.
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
    // The call is stored and marked started before the ad is shown, so a reward that arrives
    // during the show is accepted.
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
