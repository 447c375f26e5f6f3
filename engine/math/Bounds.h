#pragma once
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

/// An axis-aligned box in world units, by centre and half-size.
struct Bounds {
    Vector3 center;   ///< Middle of the box.
    Vector3 extents;  ///< Half the size on each axis, never negative.

    constexpr Bounds() = default;
    /// A box of the given full size around `center`.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    constexpr bool operator==(const Bounds&) const = default;

    [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 max() const { return center + extents; }

    /// True when the point lies inside or on the surface.
    [[nodiscard]] bool Contains(Vector3 p) const;
    /// Grows the box to include the point.
    void Encapsulate(Vector3 p);
    void Encapsulate(const Bounds& b);
    /// Grows the full size by `amount` on every axis.
    void Expand(float amount);
    /// True when the boxes touch or overlap.
    [[nodiscard]] bool Intersects(const Bounds& b) const;
    /// The point of the box nearest to `p` (p itself when inside).
    [[nodiscard]] Vector3 ClosestPoint(Vector3 p) const;
    /// Distance along the ray to where it enters the box (0 when it starts inside); none on a miss.
    [[nodiscard]] std::optional<float> IntersectRay(const Ray& ray) const;
};

}  // namespace engine
