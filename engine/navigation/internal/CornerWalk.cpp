#include "engine/navigation/internal/CornerWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::detail {

float RemainingAlong(Vector3 position, const std::vector<Vector3>& corners, int next) {
    if (next < 0 || next >= static_cast<int>(corners.size())) return 0;
    float total = Vector3::Distance(position, corners[static_cast<std::size_t>(next)]);
    for (std::size_t i = static_cast<std::size_t>(next) + 1; i < corners.size(); ++i)
        total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

Vector3 WalkAlong(Vector3& position, const std::vector<Vector3>& corners, int& next, float distance) {
    Vector3 dir{};
    while (distance > 0 && next < static_cast<int>(corners.size())) {
        const Vector3 target = corners[static_cast<std::size_t>(next)];
        const Vector3 to = target - position;
        const float len = to.magnitude();
        if (len > 1e-6f) dir = to / len;
        if (len <= distance) {
            position = target;
            distance -= len;
            ++next;
        } else {
            position += dir * distance;
            distance = 0;
        }
    }
    return dir;
}

float NextSpeed(float current, float topSpeed, float acceleration, float dt, float remaining, bool brake) {
    float target = std::max(topSpeed, 0.0f);
    if (brake && acceleration > 0) target = std::min(target, std::sqrt(2 * acceleration * std::max(remaining, 0.0f)));
    if (acceleration <= 0) return target;
    const float step = acceleration * dt;
    if (current < target) return std::min(target, current + step);
    return std::max(target, current - step);
}

void TurnToward(Transform& t, Vector3 dir, float degrees) {
    dir.y = 0;
    if (dir.sqrMagnitude() < 1e-8f) return;
    const Quaternion want = Quaternion::LookRotation(dir.normalized(), Vector3::up());
    t.setRotation(Quaternion::RotateTowards(t.rotation(), want, degrees));
}

}  // namespace engine::detail
