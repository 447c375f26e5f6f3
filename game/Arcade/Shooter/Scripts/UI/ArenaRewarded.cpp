/*
 * Wraps the ad mediation service for the arena windows: readiness, loading, analytics events and
 * the life of one rewarded show. A window first asks RefusedWhenNotReady, then calls
 * RewardedShow::Start and keeps the returned pointer, because the service's handlers hold the show
 * only weakly. Whichever of reward or hidden comes first detaches both handlers and runs its
 * callback, which reports through SendWatchOnce and clears started.
 */
#include "game/Arcade/Shooter/Scripts/UI/ArenaRewarded.h"

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/foundation/AdServiceSupport.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/setting/StaticSetting.h"

namespace arena {

std::string RewardedUnit() {
    // The unit is looked up again on each call, so ready checks, loads and shows follow the MaxAds
    // present at that moment.
    if (MaxAds* ads = EntitiesLocator::Instance()->maxAds.get()) return ads->rewardedAdUnitId;
    return AdServiceSupport::kRewardedAdUnitId;
}

bool RewardedReady() { return platform::AdMediation::Service().IsRewardedAdReady(RewardedUnit()); }

void LoadRewarded() { platform::AdMediation::Service().LoadRewardedAd(RewardedUnit()); }

bool RefusedWhenNotReady(std::string_view placement) {
    // The load request goes out only on refusal, so a later readiness check can succeed.
    if (RewardedReady()) return false;
    SendRewardedEvent("video_ads_available", placement, "not_available");
    LoadRewarded();
    return true;
}

void SendRewardedEvent(std::string_view eventName, std::string_view placement, std::string_view result) {
    StaticSetting::SendAdsEvent(eventName, "rewarded", placement, result);
}

void SendRewardedWatch(std::string_view placement, std::string_view result) {
    LevelManager* lm = LevelManager::Instance.get();
    // Without a LevelManager there is no save to read the level keys from, so the event is
    // dropped.
    if (lm == nullptr) return;
    const Save& save = lm->SaveMainGame();
    lm->SendEvent("video_ads_watch", {{"ad_type", "rewarded"},
                                      {"placement", std::string(placement)},
                                      {"result", std::string(result)},
                                      {"connection", "1"},
                                      {"level_number", save.currentContractGlobal},
                                      {"level_name", engine::SceneManager::GetActiveScene()->name()},
                                      {"level_count", save.CountSkarrowLevelPlay},
                                      {"level_loop", save.currentContractLoop},
                                      {"level_type", "shooter"}});
}

std::shared_ptr<RewardedShow> RewardedShow::Start(std::string placement, Callback onReward, Callback onHidden) {
    auto show = std::shared_ptr<RewardedShow>(new RewardedShow());
    show->placement_ = std::move(placement);
    show->service_ = &platform::AdMediation::Service();
    platform::AdMediation& ads = *show->service_;
    ads.ShowRewardedAd(RewardedUnit());
    // A strong pointer in the handlers would form a cycle through the service and keep the show
    // alive after its window let go of it.
    std::weak_ptr<RewardedShow> weak = show;
    show->rewardToken_ = ads.rewarded.onAdReceivedReward.Add(
        [weak, onReward](const std::string&, const platform::AdReward&, const platform::AdInfo&) {
            // The locked pointer also keeps the show alive until the callback returns, even if the
            // window drops its own.
            auto self = weak.lock();
            if (!self || !self->started) return;
            // Detaching before onReward means that the hidden event which follows a rewarded ad no
            // longer reaches onHidden, so a watched ad is not also handled as canceled.
            self->Unsubscribe();
            if (onReward) onReward(*self);
        });
    show->hiddenToken_ = ads.rewarded.onAdHidden.Add([weak, onHidden](const std::string&, const platform::AdInfo&) {
        auto self = weak.lock();
        if (!self) return;
        self->Unsubscribe();
        if (onHidden) onHidden(*self);
    });
    show->subscribed_ = true;
    show->started = true;
    SendRewardedEvent("video_ads_available", show->placement_, "success");
    SendRewardedEvent("video_ads_started", show->placement_, "start");
    return show;
}

RewardedShow::~RewardedShow() { Unsubscribe(); }

void RewardedShow::SendWatchOnce(std::string_view result) {
    if (watchSent_) return;
    watchSent_ = true;
    SendRewardedWatch(placement_, result);
}

void RewardedShow::Unsubscribe() {
    // The flag makes repeated calls harmless: a handler, the window's OnDestroy and the destructor
    // may each get here.
    if (!subscribed_ || service_ == nullptr) return;
    subscribed_ = false;
    service_->rewarded.onAdReceivedReward.Remove(rewardToken_);
    service_->rewarded.onAdHidden.Remove(hiddenToken_);
}

}  // namespace arena
