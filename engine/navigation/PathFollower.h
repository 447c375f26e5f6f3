#pragma once
#include <limits>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

namespace detail {
struct WalkPlan;
}

/// Third part of the path-finding agent: walks its object along the path that the Seeker on the
/// same object found to `destination` (set by the DestinationSetter). A path is searched when
/// SearchPath() is called, and once by itself when it has none yet; a new destination alone does
/// not search. It speeds up to `maxSpeed` (0 stands still), slows down within `slowdownDistance`
/// of the end and stops `endReachedDistance` short of it. Walks after Update on game time, in the
/// navmesh's crowd with the other movers, stepping round those it must give way to (see
/// NavMeshAgent).
class PathFollower : public Component {
public:
    static constexpr float kNoPath = std::numeric_limits<float>::infinity();

    float radius = 0.5f;  ///< Metres kept from other movers.
    float height = 2.0f;  ///< Metres.
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50;  ///< 0 most important to 99; gives way to the same or lower numbers.

    float maxSpeed = 1.0f;            ///< Top speed, m/s; 0 stands still.
    float acceleration = 10.0f;       ///< m/s^2.
    float rotationSpeed = 360.0f;     ///< Turn rate, degrees per second.
    float endReachedDistance = 0.2f;  ///< Stops this many metres before the end.
    float slowdownDistance = 0.6f;    ///< Starts slowing down this far from the end.
    bool canMove = true;              ///< Off: keeps its path but does not move.
    bool updateRotation = true;       ///< Turns the transform toward the motion.

    /// Where the agent is going (set by the DestinationSetter); infinite while unset.
    Vector3 destination{kNoPath, kNoPath, kNoPath};

    /// Asks the Seeker for a path from here to `destination`; false when there is no seeker, it
    /// is switched off, the destination is unset or no path exists (the old path is then dropped).
    bool SearchPath();
    /// Metres left along the current path; infinite without a path.
    float remainingDistance() const;
    /// True once within endReachedDistance of the path's end (a millimetre of rounding allowed).
    bool reachedEndOfPath() const;
    bool hasPath() const { return hasPath_; }
    const NavMeshPath& path() const { return path_; }
    /// Speed of the last step, m/s.
    float currentSpeed() const { return currentSpeed_; }
    Vector3 velocity() const { return velocity_; }
    /// Moves to `position` at once and drops the path; it leaves the crowd until its next step.
    void Teleport(Vector3 position);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Bind(ClassInfo<PathFollower>& c);

private:
    friend class NavigationState;
    void PlanWalk(float dt, detail::WalkPlan& plan);
    void EndWalk(const detail::WalkPlan& plan, Vector3 at, float dt);
    NavMeshPath path_;
    int nextCorner_ = 1;
    bool hasPath_ = false;
    bool searchedOnce_ = false;
    float currentSpeed_ = 0;
    Vector3 velocity_{};
};

}  // namespace engine
