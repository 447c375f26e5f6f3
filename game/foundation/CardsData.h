#pragma once
#include <cstdint>
#include <string_view>

#include "engine/io/Record.h"

/// Upgrade-card counts per colour (saved in `Save.Cards`).
class CardsData {
public:
    /// The card colours.
    enum class CardTypeEnum : std::int32_t { blue = 0, yellow = 1, pink = 2 };
    friend constexpr std::string_view RecordTypeName(CardTypeEnum) { return "CardsData+CardTypeEnum"; }

    int _blue = 0;    ///< Blue cards held.
    int _yellow = 0;  ///< Yellow cards held.
    int _pink = 0;    ///< Pink cards held.

    /// Adds `delta` (may be negative) to that colour's count, clamped at 0; other values do nothing.
    void SetCart(CardTypeEnum type, int delta);
    /// The count of that colour; 0 for any other value.
    [[nodiscard]] int GetCartCount(CardTypeEnum type) const;
    /// All cards held.
    [[nodiscard]] int Summ() const { return _blue + _yellow + _pink; }
    /// True when no card is held.
    [[nodiscard]] bool IsEmpty() const { return Summ() == 0; }

    bool operator==(const CardsData&) const = default;

    static void Describe(engine::io::RecordInfo<CardsData>& r) {
        r.Name("CardsData");
        r.Member("_blue", &CardsData::_blue);
        r.Member("_yellow", &CardsData::_yellow);
        r.Member("_pink", &CardsData::_pink);
    }
};
