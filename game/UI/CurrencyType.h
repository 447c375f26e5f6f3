#pragma once
#include <cstdint>
#include <string_view>

/// Kinds of currency icons that fly to a counter; each names its icon template,
/// "prebaf/UI/ImageParticle_" + the kind's name. Values are flags; callers pass one at a time.
enum class CurrencyType : std::int32_t {
    Unknown = 0,
    Cash = 1,
    Gold = 2,
    CharCard1 = 4,
    CharCard2 = 8,
    CharCard3 = 16,
    CharCardAll = 32,
};

/// The kind's name as written in its template path ("Cash"); "" for a value that is no kind.
std::string_view CurrencyTypeName(CurrencyType type);
