#include "game/foundation/RewardedAdCall.h"

#include "platform/Services.h"

using platform::AdError;
using platform::AdInfo;
using platform::AdReward;

std::shared_ptr<RewardedAdCall> RewardedAdCall::Open(std::string placement, Handler onReward, Handler onClose) {
    auto call = std::make_shared<RewardedAdCall>();
    call->placement = std::move(placement);
    std::weak_ptr<RewardedAdCall> weak = call;
    auto reward = [weak, onReward] {
        if (auto c = weak.lock()) onReward(*c);
    };
    auto close = [weak, onClose] {
        if (auto c = weak.lock()) onClose(*c);
    };
    platform::AdCallbacks& cb = platform::Services::ads().rewarded;
    const auto rewardToken =
        cb.onAdReceivedReward.Add([reward](const std::string&, const AdReward&, const AdInfo&) { reward(); });
    const auto hiddenToken = cb.onAdHidden.Add([close](const std::string&, const AdInfo&) { close(); });
    const auto failedToken =
        cb.onAdDisplayFailed.Add([close](const std::string&, const AdError&, const AdInfo&) { close(); });
    call->_unsubscribe.push_back([=] {
        platform::AdCallbacks& c = platform::Services::ads().rewarded;
        c.onAdReceivedReward.Remove(rewardToken);
        c.onAdHidden.Remove(hiddenToken);
        c.onAdDisplayFailed.Remove(failedToken);
    });
    return call;
}

void RewardedAdCall::Unsubscribe() {
    for (auto& remove : _unsubscribe) remove();
    _unsubscribe.clear();
}

bool RewardedAdCall::TakeWatchEvent() {
    if (eventSended) return false;
    eventSended = true;
    return true;
}
