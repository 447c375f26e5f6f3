#pragma once
#include "engine/math/Vector3.h"
#include "game/campaign/MovementScripts/WaypointMovementBase.h"

/// A waypoint mover that walks an invisible virtual target along the path and lets its object
/// follow that point, so corners are cut smoothly.
class WaypointMovementSoft : public WaypointMovementBase {
public:
    engine::Vector3 virtualTarget{};  ///< The point that travels along the path.
    float followDistance = 1;  ///< Lead of the virtual target, units; the object follows at 0.9 × path speed there.
    float agentSpeed = 0;      ///< The object's own speed this frame, units per second.

    /// The base Init, then the virtual target is placed anew (on every call) and braking cleared.
    void Init() override;
    float GetCurrentSpeed() override { return agentSpeed; }
    void MoveAlongWaypoints() override;
    /// The base step; a ping-pong turn mirrors the virtual target through the object.
    void IncreaseWaypointIndex(bool muteEvent) override;
    /// Puts the virtual target `followDistance` ahead along the path (forward, wrapping).
    void ReinitVirtualTargetPos();

    static void Bind(engine::ClassInfo<WaypointMovementSoft>& c);
};
