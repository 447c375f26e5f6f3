#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

/// Keeps a navmesh path from its object to a moving target up to date and hands out the next
/// corner to walk toward; it moves nothing itself. The arena enemies plan with it on every
/// physics step they walk; the deathmatch bots add it and never give it a target.
class NavMeshPathUpdater : public engine::Component {
public:
    engine::NavMeshPath Path;         ///< The last computed path (corners, status).
    engine::Vector3 prevTargetPoint;  ///< Target of the last successful query.
    float lastUpdateTime = -1;        ///< Game time of the last successful query, seconds; -1 after Init.
    engine::Vector3 nextWaypoint;     ///< The corner the user should walk toward.
    int nextWaypointId = 0;           ///< Index of nextWaypoint among Path's corners.

    /// Called by the user right after adding the component: an empty path, no query yet.
    void Init();
    /// Re-plans toward `target` when it moved more than 0.25, when the path is not complete, or
    /// after clamp(d / 20, 0.2, 1) s of game time (d: own distance to the target).
    void CalculatePath(engine::Vector3 target);
    /// The corner to walk toward.
    [[nodiscard]] engine::Vector3 GetNextWaypoint() const { return nextWaypoint; }
    /// Nearest navmesh point to `pos` within `maxDist` over all areas.
    static bool SamplePosition(engine::Vector3 pos, engine::NavMeshHit& hit, float maxDist);

    /// Advances to the next corner once within 0.25 (3D); disables itself after the last.
    void Update() override;

    static void Bind(engine::ClassInfo<NavMeshPathUpdater>& c);
};
