/*
 * Runs the campaign's ads on the mediation service: interstitials on request, and rewarded ads
 * whose payout goes to the level controller or to an event. The fixed flows describe themselves in
 * a Flow and share RunFlow, while ShowRewards takes a similar path and reports through its two
 * events. A rewarded show opens a call with a reward and a close handler; the handler that takes
 * effect ends the call through Finish and asks for the next ad. Start must have run before the
 * ads-off switch and the controller handle hold their values.
 */
#include "game/foundation/MaxAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"
#include "game/foundation/AdServiceSupport.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MyDebug.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(MaxAds)

using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;
using platform::AdReward;

/// One fixed rewarded flow.
struct MaxAds::Flow {
    // Plain only resumes the music after a close. Continue restarts the level as lost when no ad
    // is ready or the ad closes unrewarded. Skip hides the skip button on a close and accepts a
    // reward although isStart is not set.
    enum class Kind { Plain, Continue, Skip };
    std::string placement;
    std::function<void(MaxAds&)> grant;  ///< Runs when the ad paid out (or at once for the developer shortcut).
    bool eventFirst = false;             ///< "watched" before the grant (continue, bundle).
    Kind kind = Kind::Plain;
};

namespace {
platform::AdMediation& Ads() { return platform::Services::ads(); }
}  // namespace

void MaxAds::Awake() { EntitiesLocator::Instance()->maxAds = this; }

void MaxAds::Start() {
    // The handle stays null in scenes without a controller, which is why the music helpers and the
    // grants test it before use.
    if (GameController::gameController) {
        _gc = GameController::gameController;
        _off = _gc->adsOff;
    } else {
        // Arena and deathmatch: the switch comes from the save file. No placeholder controller is
        // registered, so those scenes keep counting as scenes without one.
        _off = SaveFile::Load().adsOff;
    }
    AdServiceSupport::Wiring wiring = AdServiceSupport::WiringOf(*this);
    wiring.pauseOnInterstitialDisplay = true;
    wiring.sendImpression = true;
    wiring.log = AdServiceSupport::LogLines::RewardedFailures;
    _subscription = AdServiceSupport::StartServices(wiring);
}

void MaxAds::LoadInterstitial() { Ads().LoadInterstitial(interstitialAdUnitId); }

void MaxAds::LoadRewardedAd() { Ads().LoadRewardedAd(rewardedAdUnitId); }

void MaxAds::OnDestroy() {
    _subscription.Reset();
    _calls.clear();  // a dropped call removes its handlers
}

void MaxAds::StopMusic() {
    if (_gc) _gc->stopMusic();
}

void MaxAds::PlayMusic() {
    if (_gc) _gc->playMusic();
}

bool MaxAds::showInterstitial(std::string_view place) {
    if (_off) return false;
    if (!Ads().IsInterstitialReady(interstitialAdUnitId)) {
        StaticSetting::SendAdsEvent("video_ads_available", "interstitial", place, "not_available");
        return false;
    }
    StaticSetting::SendAdsEvent("video_ads_available", "interstitial", place, "success");
    Ads().ShowInterstitial(interstitialAdUnitId);
    StopMusic();
    return true;
}

void MaxAds::setOff(bool off) {
    _off = off;
    // Asks for the current controller instead of _gc, which is set only in Start. Without a
    // controller the switch changes here and nothing is saved.
    if (GameController* gc = GameController::gameController.get()) {
        gc->adsOff = off;
        gc->saveGame();
    }
}

bool MaxAds::getIsLoadRevard() {
    if (!Ads().IsInitialized()) return false;
    if (Ads().IsRewardedAdReady(rewardedAdUnitId)) return true;
    LoadRewardedAd();
    return Ads().IsRewardedAdReady(rewardedAdUnitId);
}

// ----- rewarded calls -----

void MaxAds::SendWatch(RewardedAdCall& call, std::string_view result) {
    // The event goes out only when the call grants it through TakeWatchEvent, which both the
    // reward and the close path ask.
    if (call.TakeWatchEvent()) StaticSetting::SendEventVideoAdsWatch("rewarded", call.placement, result);
}

void MaxAds::Open(std::string_view placement, const RewardedAdCall::Handler& onReward,
                  const RewardedAdCall::Handler& onClose) {
    // The handlers reach the service through a handle: a call outliving it does nothing.
    engine::Ref<MaxAds> self(this);
    // Each handler is copied into its wrapper, because the references passed in end with this call
    // while the ad's callbacks come later.
    auto guard = [self](const RewardedAdCall::Handler& fn) {
        return [self, fn](RewardedAdCall& call) {
            if (self) fn(call);
        };
    };
    // The new call goes to the back of the list, where RunFlow and ShowRewards pick it up to set
    // isStart.
    _calls.push_back(RewardedAdCall::Open(std::string(placement), guard(onReward), guard(onClose)));
}

void MaxAds::Finish(RewardedAdCall& call) {
    call.Unsubscribe();
    // The entry is found by address, so another open call with the same placement stays in the
    // list.
    std::erase_if(_calls, [&call](const auto& open) { return open.get() == &call; });
}

void MaxAds::RunFlow(const Flow& flow) {
    // Granting without an ad takes both the developer menu and the switch; with the switch alone,
    // a rewarded ad is still shown.
    if (StaticSetting::DevMenuEnable && _off) {
        if (flow.kind == Flow::Kind::Skip) {
            if (auto* ui = EntitiesLocator::Instance()->mainUI.get()) ui->hideSkipBtn();
            if (_gc) _gc->skipLevelRewards();
        } else {
            flow.grant(*this);
        }
        return;
    }
    if (!Ads().IsRewardedAdReady(rewardedAdUnitId)) {
        StaticSetting::SendAdsEvent("video_ads_available", "rewarded", flow.placement, "not_available");
        LoadRewardedAd();
        // A player who wanted to continue is waiting on a lost level, so it restarts when there is
        // no ad; the other kinds return after asking for a load.
        if (flow.kind == Flow::Kind::Continue && _gc) _gc->restart(false, true, "lose_level");
        return;
    }
    StopMusic();
    Ads().ShowRewardedAd(rewardedAdUnitId);
    // Open guards both handlers with this service's handle.
    auto onReward = [this, flow](RewardedAdCall& call) {
        // Skip leaves isStart false and is therefore exempt from this test. For the other kinds a
        // reward counts only while the call is marked as started.
        if (!call.isStart && flow.kind != Flow::Kind::Skip) return;
        Finish(call);
        TimerForAds::showed(false);
        if (flow.kind == Flow::Kind::Continue) {
            // Continue settles everything else before its grant: the event, the next load, the
            // flags and the music. Only then does the controller go on with the level.
            SendWatch(call, "watched");
            LoadRewardedAd();
            call.isStart = false;
            call.isComplited = true;
            PlayMusic();
            flow.grant(*this);
            return;
        }
        // With eventFirst the event precedes the grant, and the SendWatch below it is left to
        // TakeWatchEvent; otherwise the grant comes first.
        if (flow.eventFirst) SendWatch(call, "watched");
        flow.grant(*this);
        SendWatch(call, "watched");
        LoadRewardedAd();
        call.isStart = false;
        PlayMusic();
    };
    // The flow is captured by value, because the one passed to RunFlow is a temporary that is gone
    // by the time the ad closes.
    auto onClose = [this, flow](RewardedAdCall& call) {
        SendWatch(call, "canceled");
        call.isStart = false;
        Finish(call);
        LoadRewardedAd();
        switch (flow.kind) {
            case Flow::Kind::Continue:
                // The level reloads, so the music stays paused.
                if (!call.isComplited && _gc) _gc->restart(false, true, "lose_level");
                break;
            case Flow::Kind::Skip:
                if (auto* ui = EntitiesLocator::Instance()->mainUI.get()) ui->hideSkipBtn();
                PlayMusic();
                break;
            case Flow::Kind::Plain:
                PlayMusic();
                break;
        }
    };
    Open(flow.placement, onReward, onClose);
    // The reward handler ignores a plain or continue call whose isStart is false, so the mark is
    // set as soon as the call is open.
    _calls.back()->isStart = flow.kind != Flow::Kind::Skip;
    StaticSetting::SendAdsEvent("video_ads_available", "rewarded", flow.placement, "success");
    StaticSetting::SendAdsEvent("video_ads_started", "rewarded", flow.placement, "start");
}

namespace {
// A grant on the level controller; nothing in a scene without one.
template <class Fn>
std::function<void(MaxAds&)> OnController(Fn fn) {
    // The grant works on the service it is handed and captures only fn, so the stored function
    // keeps no pointer to a service.
    return [fn](MaxAds& ads) {
        if (ads._gc) fn(*ads._gc);
    };
}
}  // namespace

void MaxAds::showAdsContinue() {
    RunFlow(
        {"continue_btn", OnController([](GameController& gc) { gc.continueWithAds(); }), true, Flow::Kind::Continue});
}

void MaxAds::showAdsBundle() {
    RunFlow({"bundle", OnController([](GameController& gc) { gc.setBandleRevart(); }), true});
}

void MaxAds::showAdsAim() {
    RunFlow({"aimUpdate", OnController([](GameController& gc) { gc.setAimAdsComplite(); })});
}

void MaxAds::showAdsHealOrDamge(std::string_view healOrDamage) {
    // "heal" gives the placement "healUpdate".
    RunFlow({std::string(healOrDamage) + "Update",
             OnController([](GameController& gc) { gc.setHealOrDamageAdsComplite(); })});
}

void MaxAds::showAdsReload() {
    RunFlow({"reloadUpdate", OnController([](GameController& gc) { gc.setReloadAdsComplite(); })});
}

void MaxAds::showAdsBullet() {
    RunFlow({"bulletUpdate", OnController([](GameController& gc) { gc.setBulletComplite(); })});
}

void MaxAds::showAdsXXMoney(int x3_or_x5) {
    // A multiplier of 3 gives the placement "bonus_x3", and the same 3 is captured for the
    // controller.
    RunFlow({"bonus_x" + std::to_string(x3_or_x5),
             OnController([x3_or_x5](GameController& gc) { gc.setXXMoney(x3_or_x5); })});
}

void MaxAds::showAdsFreeMoney() {
    RunFlow({"free_money_btn", OnController([](GameController& gc) { gc.setAdsMoney(); })});
}

void MaxAds::showAdsSkipLevel() {
    RunFlow({"skip_level_btn",
             [](MaxAds& ads) {
                 if (auto* ui = EntitiesLocator::Instance()->mainUI.get()) ui->HideAndShowAllElementOnStartLevel();
                 if (ads._gc) ads._gc->skipLevelRewards();
             },
             false, Flow::Kind::Skip});
}

void MaxAds::ShowRewards(std::string_view place) {
    if (StaticSetting::DevMenuEnable && _off) {
        // Raised before this returns, so listeners have to be attached before ShowRewards is
        // called.
        onRewardCompliteEvent.Invoke();
        return;
    }
    if (!Ads().IsRewardedAdReady(rewardedAdUnitId)) {
        StaticSetting::SendAdsEvent("video_ads_available", "rewarded", place, "not_available");
        onRewardCancelEvent.Invoke();
        return;
    }
    StopMusic();
    Ads().ShowRewardedAd(rewardedAdUnitId);
    StaticSetting::SendAdsEvent("video_ads_available", "rewarded", place, "success");
    StaticSetting::SendAdsEvent("video_ads_started", "rewarded", place, "start");
    auto onReward = [this](RewardedAdCall& call) {
        if (!call.isStart) return;
        PlayMusic();
        TimerForAds::showed(false);
        LoadRewardedAd();
        Finish(call);
        SendWatch(call, "watched");
        call.isStart = false;
        // Raised last, when the call is closed and the music is back, so a listener that asks for
        // another ad starts from a finished state.
        onRewardCompliteEvent.Invoke();
    };
    auto onClose = [this](RewardedAdCall& call) {
        SendWatch(call, "canceled");
        PlayMusic();
        LoadRewardedAd();
        Finish(call);
        call.isStart = false;
        onRewardCancelEvent.Invoke();
    };
    Open(place, onReward, onClose);
    _calls.back()->isStart = true;
}

void MaxAds::Bind(engine::ClassInfo<MaxAds>& c) {
    // The strings are separate from the C++ names and do not follow a rename. The methods listed
    // here are ones without parameters.
    c.Field("rewardedAdUnitId", &MaxAds::rewardedAdUnitId);
    c.Field("interstitialAdUnitId", &MaxAds::interstitialAdUnitId);
    c.Field("biddingRewardedAdUnitId", &MaxAds::biddingRewardedAdUnitId);
    c.Field("biddingInterstitialAdUnitId", &MaxAds::biddingInterstitialAdUnitId);
    c.Method("LoadInterstitial", &MaxAds::LoadInterstitial);
    c.Method("LoadRewardedAd", &MaxAds::LoadRewardedAd);
    c.Method("showAdsContinue", &MaxAds::showAdsContinue);
    c.Method("showAdsBundle", &MaxAds::showAdsBundle);
    c.Method("showAdsAim", &MaxAds::showAdsAim);
    c.Method("showAdsReload", &MaxAds::showAdsReload);
    c.Method("showAdsBullet", &MaxAds::showAdsBullet);
    c.Method("showAdsFreeMoney", &MaxAds::showAdsFreeMoney);
    c.Method("showAdsSkipLevel", &MaxAds::showAdsSkipLevel);
}
