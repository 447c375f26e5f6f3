#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

/// Shifts an interface element once, when it starts, on screens whose width / height is beyond a
/// threshold. Equality never shifts.
class PosAdjustFromScreenRatio : public engine::Component {
public:
    enum class EnableCase : std::int32_t { Greater = 0, Less = 1, Never = 2 };

    engine::Vector2 offset;  ///< Added to the anchored position, canvas units.
    float keyRatio = 0;      ///< Threshold of width / height.
    EnableCase enableCase = EnableCase::Greater;
    bool adjusted = false;  ///< Shifted already (or never to shift).

    void Start() override;

    static void Bind(engine::ClassInfo<PosAdjustFromScreenRatio>& c);
};
