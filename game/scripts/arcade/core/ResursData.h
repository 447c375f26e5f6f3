#pragma once
#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/math/Mathf.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

/// A resource amount: inventory entries, and the editor's price, sale and reward lists.
struct ResursData {
    int Count = 0;                                     ///< The amount.
    ResursTypeEnum ResursType = ResursTypeEnum::none;  ///< The kind.

    ResursData() = default;
    ResursData(int val, ResursTypeEnum type) : Count(val), ResursType(type) {}

    /// Adds `val`.
    void AddValue(int val) { Count = engine::Mathf::AddSaturating(Count, val); }
    /// Takes `val` away, never below 0 (and never above what was held for a negative `val`).
    void SpendValue(int val) { Count = std::clamp(Count - val, 0, std::max(Count, 0)); }
    /// Sets the amount.
    void SetStartValue(int val) { Count = val; }
    /// The amount.
    int GetValue() const { return Count; }

    static void Bind(engine::ClassInfo<ResursData>& c) {
        c.Field("Count", &ResursData::Count);
        c.Field("ResursType", &ResursData::ResursType);
    }
};
