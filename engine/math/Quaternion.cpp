#include "engine/math/Quaternion.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
constexpr float kDeg2Rad = Mathf::Deg2Rad;
constexpr float kRad2Deg = Mathf::Rad2Deg;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d == 0.0f ? 0.0f : d;  // no -0 in read-back angles
}

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

Quaternion Blend(Quaternion a, float wa, Quaternion b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}
}  // namespace

Quaternion Quaternion::normalized() const {
    const float len = std::sqrt(Dot(*this, *this));
    if (len < 1e-12f) return identity();
    return {x / len, y / len, z / len, w / len};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0) return identity();
    const float h = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // z first, then x, then y.
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix R = Ry · Rx · Rz; m12 = -sin(pitch), (m02, m22) = cos(pitch)·(sin, cos)(yaw),
    // (m10, m11) = cos(pitch)·(sin, cos)(roll).
    const Quaternion q = normalized();
    const float m12 = 2 * (q.y * q.z - q.x * q.w);
    const float m02 = 2 * (q.x * q.z + q.y * q.w);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float sx = std::fmax(-1.0f, std::fmin(1.0f, -m12));
    // atan2 against cos(pitch) keeps precision near ±90°, where asin(sx) loses half its digits.
    const float cx = std::sqrt(m02 * m02 + m22 * m22);
    const float ax = std::atan2(sx, cx);
    float ay, az;
    if (cx > 3e-4f) {  // below this the roll is lost in rounding noise anyway
        ay = std::atan2(m02, m22);
        az = std::atan2(2 * (q.x * q.y + q.z * q.w), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down: roll folds into yaw.
        ay = std::atan2(-(2 * (q.x * q.z - q.y * q.w)), 1 - 2 * (q.y * q.y + q.z * q.z));
        az = 0;
    }
    return {Wrap360(ax * kRad2Deg), Wrap360(ay * kRad2Deg), Wrap360(az * kRad2Deg)};
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float d = Dot(q, q);
    if (d < 1e-20f) return identity();
    return {-q.x / d, -q.y / d, -q.z / d, q.w / d};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis across `a`; prefer world up so a flat turn stays flat.
        Vector3 axis = Vector3::Cross(Vector3::up(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::right(), a);
        const Vector3 n = axis.normalized();
        return {n.x, n.y, n.z, 0};
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1 + d}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    const Vector3 side = Vector3::Cross(up, f);
    if (side.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    const Vector3 r = side.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // Columns are the rotated axes: right, up, forward.
    const glm::mat3 m(glm::vec3(r.x, r.y, r.z), glm::vec3(u.x, u.y, u.z), glm::vec3(f.x, f.y, f.z));
    const glm::quat g = glm::quat_cast(m);
    return Quaternion{g.x, g.y, g.z, g.w}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    if (d > 0.999999f) return 0.0f;
    return 2.0f * std::acos(d) * kRad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0) b = Negated(b);  // the shorter arc
    return Blend(a, 1.0f - t, b, t).normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0) {
        b = Negated(b);
        d = -d;
    }
    if (d > 0.9995f) return Blend(a, 1.0f - t, b, t).normalized();  // nearly equal: sin θ would vanish
    const float theta = std::acos(std::fmin(d, 1.0f));
    const float s = std::sin(theta);
    return Blend(a, std::sin((1.0f - t) * theta) / s, b, std::sin(t * theta) / s).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    const float t = maxDegrees / angle;
    if (t >= 1.0f) return to;  // exactly the target, not a rounding away from it
    return SlerpUnclamped(from, to, t);
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const float s = std::sqrt(std::fmax(0.0f, 1.0f - q.w * q.w));
    degrees = Wrap360(2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * kRad2Deg);
    axis = s > 1e-6f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right();
}

}  // namespace engine
