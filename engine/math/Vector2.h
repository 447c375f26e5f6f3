#pragma once
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

/// A 2D point or direction (screen pixels, viewport units or UI units, as the caller says).
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    /// Constant vectors; up is +y.
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    /// Component-wise arithmetic; scalars scale both components.
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    /// Component-wise product and quotient.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    /// Squared length (cheap) and length.
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in this direction, or zero when the length is 1e-5 or less.
    [[nodiscard]] Vector2 normalized() const;

    /// (x, y, z); the usual way a screen or UI point becomes a 3D one.
    [[nodiscard]] constexpr Vector3 toVector3(float z = 0) const { return {x, y, z}; }
    /// (v.x, v.y): drops z.
    static constexpr Vector2 FromVector3(Vector3 v) { return {v.x, v.y}; }

    /// Dot product and component-wise product.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// The vector turned 90° counter-clockwise (y up): (-y, x).
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    /// Unsigned angle in degrees, 0 when |from| × |to| is below 1e-15.
    static float Angle(Vector2 from, Vector2 to);
    /// Angle in degrees, positive counter-clockwise (y up) from `from` to `to`.
    static float SignedAngle(Vector2 from, Vector2 to);
    /// Linear interpolation with t clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    /// Lerp for any t.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    /// Moves `current` toward `target` by at most `maxDelta`, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    /// `v` shortened to at most `maxLength`.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    /// `direction` mirrored about the line across the unit `normal`.
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    /// Component-wise minimum / maximum.
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    /// True when the squared distance between the two is below 1e-10.
    static constexpr bool Approximately(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
