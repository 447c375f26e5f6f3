#pragma once
#include "engine/math/Vector3.h"

namespace engine {

/// A rotation as a unit quaternion (x, y, z, w). Euler angles are degrees applied z, then x, then y,
/// about the left-handed axes: positive x pitches the forward axis down, positive y turns it right.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    constexpr bool operator==(const Quaternion&) const = default;

    /// Composition: the result applies `o` first, then this rotation.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// Rotates a vector.
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    /// Euler angles in degrees, each in [0, 360).
    [[nodiscard]] Vector3 eulerAngles() const;
    [[nodiscard]] Quaternion normalized() const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Quaternion Inverse(Quaternion q);
    /// Rotation whose forward (+z) points along `forward` and whose up is as close to `up` as possible;
    /// identity when `forward` is (nearly) zero. When `forward` is parallel to `up` the result is the
    /// shortest turn from +z to `forward` (looking straight up pitches back, keeping the yaw at 0).
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// Shortest rotation taking direction `from` to direction `to`; identity when either is (nearly) zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Angle in degrees between two unit rotations: 2 acos(min(|dot|, 1)); 0 when |dot| > 0.999999.
    static float Angle(Quaternion a, Quaternion b);
    /// Normalised linear interpolation, t clamped to [0, 1], along the shorter arc.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// Spherical interpolation, t clamped to [0, 1], along the shorter arc.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// Rotates `from` toward `to` by at most `maxDegrees`, never past it: Slerp by min(1, max / angle);
    /// `to` itself when the angle is 0. A negative maximum turns away.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    /// Lerp without the clamp on t (t outside [0, 1] extrapolates).
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Slerp without the clamp on t (t outside [0, 1] extrapolates).
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// The rotation as an angle in degrees, [0, 360), about a unit axis (right() for identity).
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    /// The rotated +z, +y and +x axes.
    [[nodiscard]] constexpr Vector3 forward() const { return *this * Vector3::forward(); }
    [[nodiscard]] constexpr Vector3 up() const { return *this * Vector3::up(); }
    [[nodiscard]] constexpr Vector3 right() const { return *this * Vector3::right(); }
};

}  // namespace engine
