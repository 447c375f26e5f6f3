/*
 * Walks an object along a path of corners, in two halves per step. PlanWalk works out where the
 * object's own walk would end and writes it to a plan without moving anything; EndWalk then moves
 * the transform to the position it is given, which may differ from the plan. The corner index
 * therefore advances only in EndWalk, through EndStep.
 */
#include "engine/navigation/PathFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/Seeker.h"
#include "engine/navigation/internal/CornerWalk.h"
#include "engine/navigation/internal/Crowd.h"
#include "engine/navigation/internal/NavigationState.h"

namespace engine {

namespace {
// A walk of exactly the distance left ends a rounding error short of the stop (0.200000077
// against 0.2): this much counts as arrived, or the agent would creep on for ever.
constexpr float kArrivalSlack = 1e-3f;
}  // namespace

bool PathFollower::SearchPath() {
    searchedOnce_ = true;
    // The setter's target may have moved since its Update this frame.
    if (auto* setter = GetComponent<DestinationSetter>()) setter->Apply();
    Seeker* seeker = GetComponent<Seeker>();
    if (seeker == nullptr || destination.x == kNoPath) return false;
    if (!seeker->StartPath(transform()->position(), destination, path_)) {
        // A disabled seeker returns before it touches path_, so the old path is still whole and
        // stays in use; only a failed search by an enabled one drops it.
        if (seeker->isActiveAndEnabled()) hasPath_ = false;
        return false;
    }
    hasPath_ = true;
    // Corner 0 is the start of the path, so the walk heads for corner 1.
    nextCorner_ = 1;
    return true;
}

float PathFollower::remainingDistance() const {
    return hasPath_ ? detail::RemainingAlong(transform()->position(), path_.corners, nextCorner_) : kNoPath;
}

bool PathFollower::reachedEndOfPath() const {
    return hasPath_ && remainingDistance() <= endReachedDistance + kArrivalSlack;
}

// Keeps `destination` and searchedOnce_, so once a search has run PlanWalk does not start another
// by itself after a teleport.
void PathFollower::Teleport(Vector3 position) {
    transform()->setPosition(position);
    hasPath_ = false;
    path_.ClearCorners();
    currentSpeed_ = 0;
    velocity_ = {};
    NavigationState::Get().LeaveCrowd(this);
}

void PathFollower::OnEnable() { NavigationState::Get().AddMover(this); }

void PathFollower::OnDisable() {
    NavigationState::Get().RemoveMover(this);
    currentSpeed_ = 0;
    velocity_ = {};
}

void PathFollower::Start() {
    if (!hasPath_ && destination.x != kNoPath) (void)SearchPath();
}

void PathFollower::PlanWalk(float dt, detail::WalkPlan& plan) {
    velocity_ = {};
    // searchedOnce_ limits this to one try, so an unreachable destination is not searched again on
    // every step.
    if (!searchedOnce_ && !hasPath_ && destination.x != kNoPath) (void)SearchPath();
    // Set before the early returns so that a standing mover still reports its place.
    plan.from = plan.to = transform()->position();
    plan.radius = radius;
    plan.height = height;
    plan.topSpeed = maxSpeed;
    plan.avoidance = static_cast<int>(obstacleAvoidanceType);
    plan.priority = avoidancePriority;
    if (!hasPath_ || !canMove || dt <= 0) return;
    const float remaining = detail::RemainingAlong(plan.from, path_.corners, nextCorner_);
    const float left = remaining - endReachedDistance;
    if (left <= kArrivalSlack || maxSpeed <= 0) {
        currentSpeed_ = 0;
        return;
    }
    float top = maxSpeed;
    // With the defaults, 0.3 m remaining gives half of maxSpeed. The floor of a tenth keeps the
    // speed from fading to nothing before the stop.
    if (slowdownDistance > 0 && remaining < slowdownDistance) top *= std::max(remaining / slowdownDistance, 0.1f);
    currentSpeed_ = detail::NextSpeed(currentSpeed_, top, acceleration, dt, left, false);
    plan.nextAfter = nextCorner_;
    // Capping the step at `left` keeps a long frame from overrunning the stop distance.
    plan.dir = detail::WalkAlong(plan.to, path_.corners, plan.nextAfter, std::min(currentSpeed_ * dt, left));
    plan.moving = true;
}

void PathFollower::EndWalk(const detail::WalkPlan& plan, Vector3 at, float dt) {
    velocity_ =
        detail::EndStep(*transform(), plan, at, path_, nextCorner_, dt, updateRotation ? rotationSpeed * dt : -1);
}

void PathFollower::Bind(ClassInfo<PathFollower>& c) {
    c.Field("radius", &PathFollower::radius);
    c.Field("height", &PathFollower::height);
    c.Field("obstacleAvoidanceType", &PathFollower::obstacleAvoidanceType);
    c.Field("avoidancePriority", &PathFollower::avoidancePriority);
    c.Field("maxSpeed", &PathFollower::maxSpeed);
    c.Field("acceleration", &PathFollower::acceleration);
    c.Field("rotationSpeed", &PathFollower::rotationSpeed);
    c.Field("endReachedDistance", &PathFollower::endReachedDistance);
    c.Field("slowdownDistance", &PathFollower::slowdownDistance);
    c.Field("canMove", &PathFollower::canMove);
    c.Field("updateRotation", &PathFollower::updateRotation);
    c.Method("SearchPath", &PathFollower::SearchPath);
}

ENGINE_REGISTER_CLASS(PathFollower)

}  // namespace engine
