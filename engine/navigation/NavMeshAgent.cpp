/*
 * Follows a calculated path in two phases for NavigationState, where the agent is registered as a
 * mover while enabled. PlanWalk proposes a step in a WalkPlan without moving the transform;
 * EndWalk then takes the position finally chosen and applies it, updating velocity and corner
 * progress. Both phases share the path, the next corner and the current speed.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/CornerWalk.h"
#include "engine/navigation/internal/Crowd.h"
#include "engine/navigation/internal/NavigationState.h"

namespace engine {

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = target;
    if (!NavMesh::CalculatePath(transform()->position(), target, NavMesh::AllAreas, path_)) {
        hasPath_ = false;
        return false;
    }
    hasPath_ = true;
    // Corner 0 is the start of the path, so the first corner to walk to is 1.
    nextCorner_ = 1;
    return true;
}

Vector3 NavMeshAgent::destination() const { return hasPath_ ? destination_ : transform()->position(); }

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? detail::RemainingAlong(transform()->position(), path_.corners, nextCorner_) : 0.0f;
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, 1.0f)) return false;
    transform()->setPosition(hit.position);
    ResetPath();
    NavigationState::Get().LeaveCrowd(this);
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    path_.ClearCorners();
    velocity_ = {};
    currentSpeed_ = 0;
}

void NavMeshAgent::OnEnable() { NavigationState::Get().AddMover(this); }

// The path is kept, so an agent enabled again carries on along it, accelerating from rest.
void NavMeshAgent::OnDisable() {
    NavigationState::Get().RemoveMover(this);
    velocity_ = {};
    currentSpeed_ = 0;
}

void NavMeshAgent::PlanWalk(float dt, detail::WalkPlan& plan) {
    // The early returns below leave from and to equal, which plans no movement.
    plan.from = plan.to = transform()->position();
    plan.radius = radius;
    plan.height = height;
    plan.topSpeed = speed;
    plan.avoidance = static_cast<int>(obstacleAvoidanceType);
    plan.priority = avoidancePriority;
    if (!hasPath_ || isStopped || dt <= 0) {
        // Stopping drops the speed to zero, but a step with dt of 0 keeps it, so the agent resumes
        // at its old pace.
        if (isStopped) currentSpeed_ = 0;
        return;
    }
    const float remaining = detail::RemainingAlong(plan.from, path_.corners, nextCorner_);
    if (remaining <= stoppingDistance || remaining <= 1e-4f) {
        currentSpeed_ = 0;
        return;
    }
    currentSpeed_ =
        detail::NextSpeed(currentSpeed_, speed, acceleration, dt, remaining - stoppingDistance, autoBraking);
    // Caps the step at the stopping point: 3.5 m/s over 0.02 s is 0.07 m, but with 0.55 m left and
    // a stoppingDistance of 0.5 only 0.05 m is walked.
    const float step = std::min(currentSpeed_ * dt, remaining - stoppingDistance);
    // Corner progress is made on the plan's copy; nextCorner_ itself is left for EndWalk to hand
    // to EndStep.
    plan.nextAfter = nextCorner_;
    plan.dir = detail::WalkAlong(plan.to, path_.corners, plan.nextAfter, step);
    plan.moving = true;
}

void NavMeshAgent::EndWalk(const detail::WalkPlan& plan, Vector3 at, float dt) {
    // The last argument is the turn allowed this step in degrees, 120 * 0.02 = 2.4 for example, or
    // -1 when updateRotation is off.
    velocity_ =
        detail::EndStep(*transform(), plan, at, path_, nextCorner_, dt, updateRotation ? angularSpeed * dt : -1);
}

void NavMeshAgent::Bind(ClassInfo<NavMeshAgent>& c) {
    c.Field("radius", &NavMeshAgent::radius);
    c.Field("height", &NavMeshAgent::height);
    c.Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType);
    c.Field("avoidancePriority", &NavMeshAgent::avoidancePriority);
    c.Field("speed", &NavMeshAgent::speed);
    c.Field("acceleration", &NavMeshAgent::acceleration);
    c.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    c.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    c.Field("autoBraking", &NavMeshAgent::autoBraking);
    c.Field("updateRotation", &NavMeshAgent::updateRotation);
    c.Field("isStopped", &NavMeshAgent::isStopped);
    c.Method("ResetPath", &NavMeshAgent::ResetPath);
}

ENGINE_REGISTER_CLASS(NavMeshAgent)

}  // namespace engine
