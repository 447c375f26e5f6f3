#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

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

struct WalkPlan;

/// Ends a mover's step at `at` (its own walk, or where the crowd moved it while giving way):
/// moves `t`, takes the corner index of the walk, searches the path again from here to its end
/// when pushed more than its radius off it, and turns toward the motion by at most
/// `turnDegrees` (negative: no turning). Returns the velocity of the step.
Vector3 EndStep(Transform& t, const WalkPlan& plan, Vector3 at, NavMeshPath& path, int& next, float dt,
                float turnDegrees);

}  // namespace engine::detail
