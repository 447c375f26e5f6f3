#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// A prop that turns by a fixed step every frame (a fan, a windmill): the step is per frame, not
/// per second, so it turns faster at a higher frame rate, as the levels were tuned.
class TwistObject : public engine::Component {
public:
    enum class DirectionRotation : std::int32_t { right = 0, left = 1 };
    enum class Axis : std::int32_t { x = 0, y = 1, z = 2 };

    DirectionRotation directionRotation = DirectionRotation::right;  ///< right turns by −step, left by +step.
    float _speedRotation = 20;                                       ///< Degrees per frame.
    Axis axis = Axis::y;                                             ///< The object's own axis it turns about.
    float speed = 0;                                                 ///< The signed step of the current frame, degrees.

    void Update() override;

    static void Bind(engine::ClassInfo<TwistObject>& c);
};
