/*
 * The base moves a virtual target along the path and works out a speed from it; the object then
 * steps along its own heading, and that heading is bent toward the target only after the step. A
 * turn therefore shows in the movement one frame later. Init must come first, because it places
 * the target and seeds the heading.
 */
#include "game/campaign/MovementScripts/WaypointMovementInertia.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(WaypointMovementInertia)

using engine::Quaternion;
using engine::Vector3;

void WaypointMovementInertia::Init() {
    WaypointMovementBase::Init();
    ReinitVirtualTargetPos();
    isBraking = false;
    inertiaForward = transform()->forward();
}

void WaypointMovementInertia::MoveAlongWaypoints() {
    float e = 0;
    if (!StepVirtualTarget(virtualTarget, followDistance, agentSpeed, e)) return;
    // With speed 3 the object is held to 6 units per second, however far ahead the target is.
    agentSpeed = std::min(agentSpeed, 2 * speed);
    engine::Transform* self = transform();
    // Along the heading, not toward the target: at most one unit per frame.
    const Vector3 position = Vector3::MoveTowards(self->position(), self->position() + inertiaForward,
                                                  agentSpeed * engine::Time::deltaTime());
    self->setPosition(position);

    // The position is already written, so these exits skip only the turning and the object keeps
    // gliding along its old heading.
    if (!isRotationEnabled || rotationHardness <= 0 || e <= 0) return;
    const Vector3 v = virtualTarget - position;
    if (Masked(v).magnitude() <= 0) return;
    if (rotationHardness >= 1) {
        self->setRotation(Quaternion::LookRotation(Masked(v), defaultUp));
        // The heading keeps the component that the visible rotation drops, so the object can climb
        // while it stays level.
        inertiaForward = v.normalized();
        return;
    }
    const Quaternion goal = Quaternion::LookRotation(v, defaultUp);
    const float theta = Quaternion::Angle(goal, self->rotation());
    const Quaternion heading = TurnedToward(Quaternion::LookRotation(inertiaForward, defaultUp), goal, theta);
    inertiaForward = heading.forward();
    const Vector3 facing = Masked(inertiaForward);
    if (facing.sqrMagnitude() > 0) self->setRotation(Quaternion::LookRotation(facing, defaultUp));
}

void WaypointMovementInertia::IncreaseWaypointIndex(bool muteEvent) {
    // Read before the base step, which may flip it; MirrorOnTurn needs the old value to notice a
    // turn.
    const bool wasReverse = isReverse;
    WaypointMovementBase::IncreaseWaypointIndex(muteEvent);
    MirrorOnTurn(wasReverse, virtualTarget);
}

void WaypointMovementInertia::ReinitVirtualTargetPos() {
    virtualTarget = PlaceVirtualTarget(followDistance, virtualTarget);
}

void WaypointMovementInertia::Bind(engine::ClassInfo<WaypointMovementInertia>& c) {
    c.Base<WaypointMovementBase>();
    c.Field("followDistance", &WaypointMovementInertia::followDistance);
}
