#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/foundation/AdSubscription.h"

/// One open rewarded-ad call of an ad service: its small state and the three handlers it adds to
/// the mediation service's rewarded callbacks (reward received; hidden and display failed, which
/// close it). The handlers hold the call weakly: once the service drops it, nothing runs.
class RewardedAdCall {
public:
    using Handler = std::function<void(RewardedAdCall&)>;

    std::string placement;     ///< Where the ad was offered.
    bool isStart = false;      ///< Its ad is on screen; a reward outside that may be ignored.
    bool eventSended = false;  ///< Its "video_ads_watch" went out.
    bool isComplited = false;  ///< The reward was paid.

    /// A call for `placement` whose handlers are subscribed; `onReward` runs when the reward
    /// arrives, `onClose` when the ad is hidden or fails to display.
    static std::shared_ptr<RewardedAdCall> Open(std::string placement, const Handler& onReward, const Handler& onClose);
    /// Removes the three handlers (again: nothing). Dropping the call removes them too.
    void Unsubscribe() { _subscription.Reset(); }
    /// True the first time only: the call's one "video_ads_watch".
    bool TakeWatchEvent();

private:
    AdSubscription _subscription;
};
