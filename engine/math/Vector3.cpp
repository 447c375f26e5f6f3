/*
 * Works out lengths, angles, projections, interpolation and damping for three-component vectors,
 * keeping no state of its own. RotateTowards and SlerpUnclamped treat direction and length
 * separately: they divide the length out, turn the unit vector through TurnToward, then scale it
 * by a length interpolated on its own. Lerp and Slerp clamp t and pass on to their unclamped
 * forms. SmoothDamp carries motion from call to call through the caller's velocity reference.
 */
#include "engine/math/Vector3.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Any unit vector perpendicular to `v` (v non-zero), used when two directions are opposite.
Vector3 AnyPerpendicular(Vector3 v) {
    // Crossing with a nearly parallel axis would give almost zero, so right is used unless x makes
    // up 0.9 or more of the length. For v = (1, 0, 0) the choice is up, giving (0, 0, 1).
    const Vector3 c = Vector3::Cross(v, std::fabs(v.x) < 0.9f * v.magnitude() ? Vector3::right() : Vector3::up());
    return c.normalized();
}

// Rotates unit vector `from` toward unit vector `to` by `radians` in their common plane.
Vector3 TurnToward(Vector3 from, Vector3 to, float radians) {
    Vector3 axis = Vector3::Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) axis = AnyPerpendicular(from);
    axis = axis.normalized();
    // Rodrigues with from ⟂ axis: from·cos + (axis × from)·sin.
    return from * std::cos(radians) + Vector3::Cross(axis, from) * std::sin(radians);
}

}  // namespace

Vector3 Vector3::normalized() const {
    const float m = magnitude();
    if (m > 1e-5f) return *this / m;
    return zero();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly outside [-1, 1], where acos returns NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // A zero distance must return here, before the division below. A negative maxDelta skips the
    // snap and moves current away from target.
    if (sqrDistance == 0.0f || (maxDelta >= 0.0f && sqrDistance <= maxDelta * maxDelta)) return target;
    return current + delta / std::sqrt(sqrDistance) * maxDelta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return zero();
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) on (2, 0, 0) gives
    // 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    const float sqrLength = Dot(planeNormal, planeNormal);
    if (sqrLength < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta) {
    const float currentLength = current.magnitude();
    const float targetLength = target.magnitude();
    if (currentLength <= 1e-5f || targetLength <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    // Once the angle left fits in the step, the target direction is used as it is, so the turn
    // cannot overshoot.
    if (angle <= maxRadians) return to * length;
    return TurnToward(from, to, maxRadians) * length;
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float aLength = a.magnitude();
    const float bLength = b.magnitude();
    if (aLength <= 1e-5f || bLength <= 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 from = a / aLength;
    const Vector3 to = b / bLength;
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    const float length = Mathf::LerpUnclamped(aLength, bLength, t);
    // From (2, 0, 0) to (0, 0, 4) at t = 0.5 this turns 45 degrees and scales by 3, giving about
    // (2.12, 0, 2.12).
    return TurnToward(from, to, angle * t) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    // Per axis would let the clamp act on each axis alone; clamp the whole change instead.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // When the change was clamped, the spring aims at this nearer point, so the real target is
    // kept aside for the overshoot test.
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the output went past the real target; landing on it with zero
    // velocity prevents oscillation.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

}  // namespace engine
