#pragma once
#include <cmath>
#include <limits>

namespace engine {

/// A point or direction in world units. Axes are left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    /// Exact component-wise equality (tests and hashes); use Approximately for tolerance.
    constexpr bool operator==(const Vector3&) const = default;

    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in this direction, or zero when the length is 1e-5 or less.
    [[nodiscard]] Vector3 normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    /// Unsigned angle in degrees: arccos of the clamped normalised dot; 0 when |from| × |to| < 1e-15.
    static float Angle(Vector3 from, Vector3 to);
    /// Signed angle in degrees from `from` to `to` about `axis` (left-handed: clockwise looking down the axis is positive).
    /// Negative when Cross(from, to) points against `axis`; positive when perpendicular to it.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// Linear interpolation with t clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    /// Lerp for any t.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Moves `current` toward `target` by at most `maxDelta`, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    /// `v` projected on the line along `onNormal`; zero when the normal is (nearly) zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    /// `v` with its component along `planeNormal` removed; `v` unchanged when the normal is (nearly) zero.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    /// `v` shortened to at most `maxLength`.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// Component-wise minimum / maximum.
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    /// Rotates `current` toward `target` by at most `maxRadians` in angle and `maxMagnitudeDelta` in length.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta);
    /// `direction` mirrored about the plane across the unit `normal`.
    static Vector3 Reflect(Vector3 direction, Vector3 normal);

    /// Spherical interpolation of direction and linear interpolation of length, t clamped to [0, 1].
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Critically damped spring toward `target` (see Mathf::SmoothDamp); `velocity` is the caller's
    /// state in units per second, `deltaTime` the frame time in seconds.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = std::numeric_limits<float>::infinity());
    /// True when the squared distance between the two is below 1e-10.
    static constexpr bool Approximately(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    /// The game's "is the zero vector" test: squared length below 1e-10.
    static constexpr bool ApproximatelyZero(Vector3 v) { return v.sqrMagnitude() < 1e-10f; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
