#pragma once
#include <optional>
#include <vector>

#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"

/// One scheme: the movement kinds of the marks one level hands out, one mark each.
struct SuperHeadSchemesOne {
    std::vector<SuperHeadShotLogic::LogicTypeEnum> Data;  ///< The kinds, in order.
};

/// A rotation of schemes, built entry by entry with Add. The field's fifth letter is a Cyrillic
/// "es" (U+0441), as the records were written.
struct SuperHeadSchemes {
    std::optional<std::vector<SuperHeadSchemesOne>> AllSсhems;  ///< The schemes; absent until the first Add.

    /// Appends one scheme holding `kinds` in order.
    SuperHeadSchemes& Add(std::initializer_list<SuperHeadShotLogic::LogicTypeEnum> kinds);
    /// The number of schemes.
    [[nodiscard]] int Count() const { return AllSсhems ? static_cast<int>(AllSсhems->size()) : 0; }
};
