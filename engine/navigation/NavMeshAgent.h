#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

namespace detail {
struct WalkPlan;
}

/// Moves its object along navmesh paths: accelerates up to `speed`, turns toward where it goes,
/// brakes before the goal (autoBraking) and stops within `stoppingDistance` of it. Agents on the
/// navmesh walk together after Update on game time, in the mesh's crowd: an agent about to run
/// into another of the same or a more important `avoidancePriority` steps round it, keeping
/// `radius` apart; otherwise it keeps to its path exactly.
class NavMeshAgent : public Component {
public:
    float radius = 0.5f;  ///< Metres kept from other agents.
    float height = 2.0f;  ///< Metres.
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50;     ///< 0 most important to 99; gives way to the same or lower numbers.
    float speed = 3.5f;             ///< Top speed, m/s.
    float acceleration = 8.0f;      ///< m/s^2, speeding up and braking.
    float angularSpeed = 120.0f;    ///< Turn rate, degrees per second.
    float stoppingDistance = 0.0f;  ///< Stops this many metres short of the goal.
    bool autoBraking = true;        ///< Slows down to stop at the goal instead of overshooting.
    bool updateRotation = true;     ///< Turns the transform toward the motion.
    bool isStopped = false;         ///< Holds still (path kept) while true.

    /// Calculates a path to `target` from the current position and follows it; false when no
    /// path (the agent then has none).
    bool SetDestination(Vector3 target);
    /// The goal of the current path (the position when it has none).
    Vector3 destination() const;
    /// Metres left along the path; 0 without one.
    float remainingDistance() const;
    bool hasPath() const { return hasPath_; }
    /// Paths are calculated at once, never pending.
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    const NavMeshPath& path() const { return path_; }
    /// Current velocity, m/s.
    Vector3 velocity() const { return velocity_; }
    /// Moves to the nearest mesh point within 1 m of `position` at once, dropping the path and
    /// leaving the crowd until its next step; false (nothing moves) when the mesh is not there.
    bool Warp(Vector3 position);
    /// Drops the path; the agent stands.
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

    static void Bind(ClassInfo<NavMeshAgent>& c);

private:
    friend class NavigationState;
    void PlanWalk(float dt, detail::WalkPlan& plan);
    void EndWalk(const detail::WalkPlan& plan, Vector3 at, float dt);
    NavMeshPath path_;
    Vector3 destination_{};
    Vector3 velocity_{};
    float currentSpeed_ = 0;
    int nextCorner_ = 1;
    bool hasPath_ = false;
};

}  // namespace engine
