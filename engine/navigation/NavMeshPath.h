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
