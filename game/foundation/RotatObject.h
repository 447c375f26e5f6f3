#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// Spins its object about one of its own axes at a fixed rate.
class RotatObject : public engine::Component {
public:
    /// Sign of the spin: left turns by +speed, right by −speed.
    enum class DirectionRotation : std::int32_t { right = 0, left = 1 };
    /// The object's own axis to spin about.
    enum class Axis : std::int32_t { x = 0, y = 1, z = 2 };

    DirectionRotation directionRotation = DirectionRotation::right;  ///< Which way it turns.
    float _speedRotation = 20;  ///< Degrees per frame at 60 frames per second (×60 per second of game time).
    Axis axis = Axis::y;        ///< The own axis it turns about; other values do nothing.

    void Update() override;

    static void Bind(engine::ClassInfo<RotatObject>& c);
};
