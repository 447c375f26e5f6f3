/*
 * The base moves the virtual target and sets agentSpeed, then the object steps straight at that
 * target and turns to face it from its new position. Init places the target before the first step.
 */
#include "game/campaign/MovementScripts/WaypointMovementSoft.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(WaypointMovementSoft)

using engine::Quaternion;
using engine::Vector3;

void WaypointMovementSoft::Init() {
    WaypointMovementBase::Init();
    ReinitVirtualTargetPos();
    isBraking = false;
}

void WaypointMovementSoft::MoveAlongWaypoints() {
    float e = 0;
    if (!StepVirtualTarget(virtualTarget, followDistance, agentSpeed, e)) return;
    engine::Transform* self = transform();
    // MoveTowards stops at the target, so a long frame cannot carry the object past it.
    const Vector3 position =
        Vector3::MoveTowards(self->position(), virtualTarget, agentSpeed * engine::Time::deltaTime());
    self->setPosition(position);

    // With nothing left to the goal the last facing is kept.
    if (!isRotationEnabled || rotationHardness <= 0 || e <= 0) return;
    const Quaternion goal = Quaternion::LookRotation(Masked(virtualTarget - position), defaultUp);
    if (rotationHardness >= 1)
        self->setRotation(goal);
    else
        TurnToward(goal);
}

void WaypointMovementSoft::IncreaseWaypointIndex(bool muteEvent) {
    const bool wasReverse = isReverse;
    WaypointMovementBase::IncreaseWaypointIndex(muteEvent);
    MirrorOnTurn(wasReverse, virtualTarget);
}

// The present target is passed as the fallback, so it stays put when the path lacks a point.
void WaypointMovementSoft::ReinitVirtualTargetPos() {
    virtualTarget = PlaceVirtualTarget(followDistance, virtualTarget);
}

void WaypointMovementSoft::Bind(engine::ClassInfo<WaypointMovementSoft>& c) {
    c.Base<WaypointMovementBase>();
    c.Field("followDistance", &WaypointMovementSoft::followDistance);
}
