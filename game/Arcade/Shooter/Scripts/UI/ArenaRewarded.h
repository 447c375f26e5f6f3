#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/AdMediation.h"

/// The arena windows' rewarded ads, called on the mediation service directly with the campaign's
/// rewarded unit. Each show gets its own handler pair with a once-flag for its watch event.
namespace arena {

/// The rewarded unit id (the scene's MaxAds, else the campaign default).
std::string RewardedUnit();
bool RewardedReady();
void LoadRewarded();
/// With no rewarded ad ready: "video_ads_available" "not_available" for `placement`, a load
/// request, and true. False when one is ready.
bool RefusedWhenNotReady(std::string_view placement);
/// "video_ads_available" / "video_ads_started" for a rewarded ad at `placement`.
void SendRewardedEvent(std::string_view eventName, std::string_view placement, std::string_view result);
/// "video_ads_watch" with the arena's level keys, through the mode controller.
void SendRewardedWatch(std::string_view placement, std::string_view result);

/// One rewarded show: subscribed to reward received and hidden until either runs (or Cancel).
/// `onReward` runs for a reward while the show is started; `onHidden` for a close without one.
/// Both handlers are detached before the callback runs.
class RewardedShow : public std::enable_shared_from_this<RewardedShow> {
public:
    using Callback = std::function<void(RewardedShow&)>;
    /// Shows the rewarded unit, subscribes, and sends "video_ads_available" "success" and
    /// "video_ads_started" "start" for `placement`.
    static std::shared_ptr<RewardedShow> Start(std::string placement, Callback onReward, Callback onHidden);
    ~RewardedShow();

    /// Sends "video_ads_watch" with `result`, at most once per show.
    void SendWatchOnce(std::string_view result);
    /// Detaches both handlers.
    void Unsubscribe();

    const std::string& placement() const { return placement_; }
    bool started = false;  ///< Cleared when the show has been handled.

private:
    std::string placement_;
    bool watchSent_ = false;
    bool subscribed_ = false;
    platform::AdMediation* service_ = nullptr;
    engine::Event<const std::string&, const platform::AdReward&, const platform::AdInfo&>::Token rewardToken_ = 0;
    engine::Event<const std::string&, const platform::AdInfo&>::Token hiddenToken_ = 0;
};

}  // namespace arena
