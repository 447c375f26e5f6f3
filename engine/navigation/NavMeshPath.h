#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

/// How far a calculated path gets.
enum class NavMeshPathStatus {
    PathComplete = 0,  ///< Reaches the goal.
    PathPartial = 1,   ///< Ends at the reachable point nearest the goal.
    PathInvalid = 2,   ///< No path: start or goal is not near the navmesh.
};

/// How carefully an agent or path follower steers round the others: more quality samples more velocities.
enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,  ///< Walks its path; the others still step round it.
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

/// A path on the navmesh as its corner points: corner 0 is the start (on the mesh), the last
/// corner the end. Reusing one path object keeps queries free of allocation.
class NavMeshPath {
public:
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;  ///< Result of the last query.
    std::vector<Vector3> corners;                               ///< World points, metres.

    /// Drops the corners and marks the path invalid (capacity kept).
    void ClearCorners();
    /// Length along the corners, metres.
    [[nodiscard]] float length() const;
};

}  // namespace engine
