#pragma once
#include "engine/math/Vector3.h"
#include "game/campaign/MovementScripts/WaypointMovementBase.h"

/// A waypoint mover whose object chases a virtual target along a heading that turns toward it at
/// a limited rate, like a vehicle.
class WaypointMovementInertia : public WaypointMovementBase {
public:
    engine::Vector3 virtualTarget{};          ///< The point that travels along the path.
    float followDistance = 1;                 ///< Lead of the virtual target, units.
    float agentSpeed = 0;                     ///< The object's speed this frame (at most 2 × speed).
    engine::Vector3 inertiaForward{0, 0, 1};  ///< Unit heading the object moves along.

    /// The base Init, the virtual target placed anew, braking cleared, heading = the object's forward.
    void Init() override;
    float GetCurrentSpeed() override { return agentSpeed; }
    void MoveAlongWaypoints() override;
    void IncreaseWaypointIndex(bool muteEvent) override;
    void ReinitVirtualTargetPos();

    static void Bind(engine::ClassInfo<WaypointMovementInertia>& c);
};
