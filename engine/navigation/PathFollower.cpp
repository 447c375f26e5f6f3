#include "engine/navigation/PathFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/Seeker.h"
#include "engine/navigation/internal/CornerWalk.h"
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
        if (seeker->isActiveAndEnabled()) hasPath_ = false;
        return false;
    }
    hasPath_ = true;
    nextCorner_ = 1;
    return true;
}

float PathFollower::remainingDistance() const {
    return hasPath_ ? detail::RemainingAlong(transform()->position(), path_.corners, nextCorner_) : kNoPath;
}

bool PathFollower::reachedEndOfPath() const {
    return hasPath_ && remainingDistance() <= endReachedDistance + kArrivalSlack;
}

void PathFollower::Teleport(Vector3 position) {
    transform()->setPosition(position);
    hasPath_ = false;
    path_.ClearCorners();
    currentSpeed_ = 0;
    velocity_ = {};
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

void PathFollower::Update() {
    const float dt = Time::deltaTime();
    velocity_ = {};
    if (!searchedOnce_ && !hasPath_ && destination.x != kNoPath) (void)SearchPath();
    if (!hasPath_ || !canMove || dt <= 0) return;
    Vector3 pos = transform()->position();
    const float remaining = detail::RemainingAlong(pos, path_.corners, nextCorner_);
    const float left = remaining - endReachedDistance;
    if (left <= kArrivalSlack || maxSpeed <= 0) {
        currentSpeed_ = 0;
        return;
    }
    float top = maxSpeed;
    if (slowdownDistance > 0 && remaining < slowdownDistance) top *= std::max(remaining / slowdownDistance, 0.1f);
    currentSpeed_ = detail::NextSpeed(currentSpeed_, top, acceleration, dt, left, false);
    const Vector3 before = pos;
    const Vector3 dir = detail::WalkAlong(pos, path_.corners, nextCorner_, std::min(currentSpeed_ * dt, left));
    transform()->setPosition(pos);
    velocity_ = (pos - before) / dt;
    if (updateRotation) detail::TurnToward(*transform(), dir, rotationSpeed * dt);
}

void PathFollower::Bind(ClassInfo<PathFollower>& c) {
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
