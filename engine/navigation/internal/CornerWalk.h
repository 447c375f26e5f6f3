#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace engine::detail {

/// Metres from `position` through corners[next..] to the last corner.
float RemainingAlong(Vector3 position, const std::vector<Vector3>& corners, int next);

/// Moves `position` up to `distance` metres along the corners, advancing `next` past each corner
/// reached. Returns the direction of the last bit of motion (zero when it did not move).
Vector3 WalkAlong(Vector3& position, const std::vector<Vector3>& corners, int& next, float distance);

/// Speed for this step: toward `topSpeed` by `acceleration * dt`, and no faster than what still
/// stops within `remaining` metres when `brake` is set.
float NextSpeed(float current, float topSpeed, float acceleration, float dt, float remaining, bool brake);

/// Turns `rotation` toward the horizontal direction `dir` by at most `degrees`.

void TurnToward(Transform& t, Vector3 dir, float degrees);

}  // namespace engine::detail
