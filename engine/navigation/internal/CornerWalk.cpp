/*
 * Moves a point along a list of corners and applies the result to a transform. WalkAlong and
 * NextSpeed work out a step; EndStep commits it, and searches again when the crowd has pushed the
 * mover too far from its current leg. `next` is the index of the corner being walked to, so the
 * current leg runs from next - 1 to next.
 */
#include "engine/navigation/internal/CornerWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/Crowd.h"

namespace engine::detail {
namespace {

// Horizontal distance from `p` to the segment a-b.
float FlatDistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    const float abx = b.x - a.x, abz = b.z - a.z, apx = p.x - a.x, apz = p.z - a.z;
    const float len2 = abx * abx + abz * abz;
    // Clamping t keeps the nearest point on the segment; a segment of almost no length counts as
    // the point `a`.
    const float t = len2 > 1e-12f ? std::clamp((apx * abx + apz * abz) / len2, 0.0f, 1.0f) : 0.0f;
    const float dx = apx - abx * t, dz = apz - abz * t;
    return std::sqrt(dx * dx + dz * dz);
}

// The path again from `from` to its end, keeping its status; the old one stays when none is found.
void SearchAgain(Vector3 from, NavMeshPath& path, int& next) {
    static NavMeshPath scratch;  // main thread only, like every navmesh query
    if (path.corners.empty() || !NavMesh::CalculatePath(from, path.corners.back(), NavMesh::AllAreas, scratch)) return;
    // The old end of a partial path is itself reachable, so the new search may report a complete
    // path although the real goal is still out of reach.
    scratch.status = path.status;
    // Swapping hands the old corner storage to scratch for reuse by the next search.
    std::swap(scratch, path);
    next = 1;
}

}  // namespace

float RemainingAlong(Vector3 position, const std::vector<Vector3>& corners, int next) {
    // No corner left to reach reads as zero metres, which callers take as arrived.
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
        // Distance left over at a corner goes into the next leg: with 1 m to walk and a corner 0.4
        // m away, 0.6 m is walked beyond it.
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
    // From v * v = 2 * a * d: at 10 m/s^2 with 0.2 m left, the limit is 2 m/s.
    if (brake && acceleration > 0) target = std::min(target, std::sqrt(2 * acceleration * std::max(remaining, 0.0f)));
    if (acceleration <= 0) return target;
    const float step = acceleration * dt;
    if (current < target) return std::min(target, current + step);
    return std::max(target, current - step);
}

void TurnToward(Transform& t, Vector3 dir, float degrees) {
    dir.y = 0;
    // A vertical or zero direction has no heading, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-8f) return;
    const Quaternion want = Quaternion::LookRotation(dir.normalized(), Vector3::up());
    t.setRotation(Quaternion::RotateTowards(t.rotation(), want, degrees));
}

Vector3 EndStep(Transform& t, const WalkPlan& plan, Vector3 at, NavMeshPath& path, int& next, float dt,
                float turnDegrees) {
    if (!plan.moving && at == plan.from) return {};
    t.setPosition(at);
    // A standing mover that was pushed aside changes place, but neither its corner index nor its
    // facing.
    if (!plan.moving) return dt > 0 ? (at - plan.from) / dt : Vector3{};
    next = plan.nextAfter;
    Vector3 dir = plan.dir;
    // The crowd chose another end point, so the planned direction no longer describes the motion.
    if (!(at == plan.to)) {
        dir = at - plan.from;
        const auto n = static_cast<std::size_t>(next);
        if (n >= 1 && n < path.corners.size() &&
            FlatDistanceToSegment(at, path.corners[n - 1], path.corners[n]) > plan.radius)
            SearchAgain(at, path, next);
    }
    if (turnDegrees >= 0) TurnToward(t, dir, turnDegrees);
    return dt > 0 ? (at - plan.from) / dt : Vector3{};
}

}  // namespace engine::detail
