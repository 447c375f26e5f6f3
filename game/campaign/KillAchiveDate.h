#pragma once
#include <cstdint>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/math/Color.h"

/// The designer's text and colour of one combo kill label kind.
struct KillAchiveDate {
    /// The label kinds.
    enum class TypeEventEnum : std::int32_t {
        none = 0,        ///< Never raised.
        megaKill = 1,    ///< A blast caught three or more persons.
        blownUp = 2,     ///< A blast caught someone.
        multiKill = 3,   ///< One shot or flight killed three or more.
        doubleKill = 4,  ///< One shot or flight killed exactly two.
        gotYa = 5,       ///< A running enemy shot dead.
        toTheMoon = 6,   ///< A blast caught only the escaping target.
        NoEscape = 7,    ///< The escaping target shot dead.
    };

    TypeEventEnum TypeEvent = TypeEventEnum::none;     ///< Which kind.
    std::string TextEvent;                             ///< The label's text.
    engine::Color ColorText = engine::Color::white();  ///< The label's colour.

    static void Bind(engine::ClassInfo<KillAchiveDate>& c);
};
