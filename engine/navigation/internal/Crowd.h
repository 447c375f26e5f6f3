#pragma once
#include <vector>

#include "engine/math/Vector3.h"

class dtCrowd;

namespace engine::detail {

class NavMeshData;

/// What one mover wants from a navigation step: where it stands, where its own walk along its
/// path would take it, and how it takes part in avoidance.
struct WalkPlan {
    bool moving = false;  ///< It walks this step (has a path, may move, not arrived).
    Vector3 from{};       ///< Where it stands.
    Vector3 to{};         ///< Where its own walk ends this step (from while not moving).
    int nextAfter = 1;    ///< Its next corner after that walk.
    Vector3 dir{};        ///< Direction of the last bit of that walk.
    float radius = 0.5f;
    float height = 2.0f;
    float topSpeed = 0;  ///< m/s; bounds the velocities avoidance may choose.
    int avoidance = 4;   ///< Avoidance quality: 0 none, 1 (low) to 4 (high).
    int priority = 50;   ///< 0 most important; a mover gives way to others of the same or lower number.
    int agent = -1;      ///< Its agent in the crowd; -1: not in it this step.
};

/// The agents of one navmesh in one Detour crowd. Movers ask for their own walk as a velocity;
/// a mover keeps that walk exactly unless it is on a collision course with a mover it must give
/// way to, and then takes the crowd's avoiding move. So a lone agent moves as it always has.
class Crowd {
public:
    static constexpr int kCapacity = 128;
    static constexpr float kMaxAgentRadius = 2.0f;
    /// Seconds ahead that avoidance looks, and that a collision course is checked over.
    static constexpr float kHorizon = 2.5f;

    explicit Crowd(NavMeshData& mesh);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    [[nodiscard]] const NavMeshData* mesh() const { return mesh_; }
    [[nodiscard]] dtCrowd* detour() const { return crowd_; }

    /// Puts `plan`'s mover in the crowd where it stands (adding, re-placing after a jump, or
    /// sliding the agent along) and asks for its walk; sets plan.agent (-1 when full or the mover
    /// stands off the mesh). `plan` must stay where it is until Resolve.
    void Prepare(WalkPlan& plan, int& agent, float dt);
    /// Steps the crowd.
    void Step(float dt);
    /// Where the mover ends this step: its own walk, or the crowd's avoiding move when it gives way.
    Vector3 Resolve(const WalkPlan& plan, float dt);
    void Remove(int agent);

private:
    NavMeshData* mesh_;
    dtCrowd* crowd_;
};

/// True when `b` comes within the two radii of `a` in the next `horizon` seconds, both keeping
/// their planned velocities (horizontal).
bool OnCollisionCourse(const WalkPlan& a, const WalkPlan& b, float dt, float horizon);

}  // namespace engine::detail
