#pragma once
#include <optional>

#include "engine/io/Record.h"
#include "game/foundation/OneDayRewards.h"

/// The seven-day reward calendar (saved in `Save.DailyRewardsDate`).
class DailyRewardsDate {
public:
    std::optional<engine::io::List<OneDayRewards>> Days;  ///< The days in order; null in a new record.

    bool operator==(const DailyRewardsDate&) const = default;

    static void Describe(engine::io::RecordInfo<DailyRewardsDate>& r) {
        r.Name("DailyRewardsDate");
        r.Member("Days", &DailyRewardsDate::Days);
    }
};
