#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/CornerWalk.h"
#include "engine/navigation/internal/NavigationState.h"

namespace engine {

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = target;
    if (!NavMesh::CalculatePath(transform()->position(), target, NavMesh::AllAreas, path_)) {
        hasPath_ = false;
        return false;
    }
    hasPath_ = true;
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
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    path_.ClearCorners();
    velocity_ = {};
    currentSpeed_ = 0;
}

void NavMeshAgent::OnEnable() { NavigationState::Get().AddMover(this); }

void NavMeshAgent::OnDisable() {
    NavigationState::Get().RemoveMover(this);
    velocity_ = {};
    currentSpeed_ = 0;
}

void NavMeshAgent::Update() {
    const float dt = Time::deltaTime();
    if (!hasPath_ || isStopped || dt <= 0) {
        velocity_ = {};
        if (isStopped) currentSpeed_ = 0;
        return;
    }
    Vector3 pos = transform()->position();
    const float remaining = detail::RemainingAlong(pos, path_.corners, nextCorner_);
    if (remaining <= stoppingDistance || remaining <= 1e-4f) {
        velocity_ = {};
        currentSpeed_ = 0;
        return;
    }
    currentSpeed_ =
        detail::NextSpeed(currentSpeed_, speed, acceleration, dt, remaining - stoppingDistance, autoBraking);
    const float step = std::min(currentSpeed_ * dt, remaining - stoppingDistance);
    const Vector3 before = pos;
    const Vector3 dir = detail::WalkAlong(pos, path_.corners, nextCorner_, step);
    transform()->setPosition(pos);
    velocity_ = (pos - before) / dt;
    if (updateRotation) detail::TurnToward(*transform(), dir, angularSpeed * dt);
}

void NavMeshAgent::Bind(ClassInfo<NavMeshAgent>& c) {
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
