#pragma once
#include <optional>

#include "engine/io/Record.h"
#include "game/foundation/OneReward.h"

/// One day of the seven-day reward calendar.
class OneDayRewards {
public:
    bool IsFinalReward = false;  ///< The last, bigger reward of the calendar.
    std::optional<engine::io::List<OneReward>> Rewards = engine::io::List<OneReward>{};  ///< What the day gives.
    bool IsClaimed = false;                                                              ///< Already taken.

    bool operator==(const OneDayRewards&) const = default;

    static void Describe(engine::io::RecordInfo<OneDayRewards>& r) {
        r.Name("OneDayRewards");
        r.Member("IsFinalReward", &OneDayRewards::IsFinalReward);
        r.Member("Rewards", &OneDayRewards::Rewards);
        r.Member("IsClaimed", &OneDayRewards::IsClaimed);
    }
};
