#include "game/foundation/RewardedAdCall.h"

using platform::AdError;
using platform::AdInfo;
using platform::AdReward;

std::shared_ptr<RewardedAdCall> RewardedAdCall::Open(std::string placement, const Handler& onReward,
                                                     const Handler& onClose) {
    auto call = std::make_shared<RewardedAdCall>();
    call->placement = std::move(placement);
    std::weak_ptr<RewardedAdCall> weak = call;
    auto reward = [weak, onReward] {
        if (auto c = weak.lock()) onReward(*c);
    };
    auto close = [weak, onClose] {
        if (auto c = weak.lock()) onClose(*c);
    };
    using platform::AdCallbacks;
    using platform::AdFormat;
    AdSubscription& sub = call->_subscription;
    sub.Add(AdFormat::Rewarded, &AdCallbacks::onAdReceivedReward,
            [reward](const std::string&, const AdReward&, const AdInfo&) { reward(); });
    sub.Add(AdFormat::Rewarded, &AdCallbacks::onAdHidden, [close](const std::string&, const AdInfo&) { close(); });
    sub.Add(AdFormat::Rewarded, &AdCallbacks::onAdDisplayFailed,
            [close](const std::string&, const AdError&, const AdInfo&) { close(); });
    return call;
}

bool RewardedAdCall::TakeWatchEvent() {
    if (eventSended) return false;
    eventSended = true;
    return true;
}
