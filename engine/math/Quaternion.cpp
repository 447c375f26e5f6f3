#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979f;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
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
    const Quaternion q = normalized();
    const float m12 = 2 * (q.y * q.z - q.x * q.w);
    const float sx = std::fmax(-1.0f, std::fmin(1.0f, -m12));
    const float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(2 * (q.x * q.z + q.y * q.w), 1 - 2 * (q.x * q.x + q.y * q.y));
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

}  // namespace engine
