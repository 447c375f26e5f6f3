#pragma once
#include "engine/io/Record.h"
#include "game/foundation/RewardType.h"

/// One reward of a calendar day.
class OneReward {
public:
    int Amount = 0;                       ///< How much.
    RewardType Type = RewardType::Money;  ///< Of what.

    bool operator==(const OneReward&) const = default;

    static void Describe(engine::io::RecordInfo<OneReward>& r) {
        r.Name("OneReward");
        r.Member("Amount", &OneReward::Amount);
        r.Member("Type", &OneReward::Type);
    }
};
