#pragma once
#include "engine/math/Vector3.h"

namespace engine {

/// A half-line in world units. The direction is stored normalised (zero if given a zero vector).
struct Ray {
    Vector3 origin;     ///< World position where the ray starts.
    Vector3 direction;  ///< Unit direction (or zero).

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    /// The point `distance` units along the ray.
    [[nodiscard]] constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
