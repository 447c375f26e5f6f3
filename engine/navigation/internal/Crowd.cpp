/*
 * Feeds movers into a Detour crowd and decides whether each keeps its own walk or takes the
 * crowd's. A step needs Prepare for the movers, then Step, then Resolve for each of them, because
 * Resolve compares a plan with the neighbours' plans through pointers that Prepare stored in the
 * agents. A mover without an agent simply gets its own planned end point back.
 */
#include "engine/navigation/internal/Crowd.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/navigation/internal/NavMeshData.h"

namespace engine::detail {
namespace {

// Metres between where a mover stands and its agent beyond which the agent is placed afresh
// (a warp, a teleport, a script moving the transform) instead of slid along the mesh.
constexpr float kJump = 1.0f;
// An agent that cannot get within this of its mover (off the mesh, behind a wall) sits out.
constexpr float kMisplaced = 0.25f;
// Our own walk already accelerates; the crowd may change velocity at once.
constexpr float kNoAccelerationLimit = 1000.0f;

// Ignores height, since the agent sits on the mesh surface while the mover's transform may stand a
// little above or below it.
float FlatDistance(const float* a, Vector3 b) {
    const float dx = a[0] - b.x, dz = a[2] - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Avoidance quality: more velocity samples (divisions, rings, refinement) for better choices.
dtObstacleAvoidanceParams Quality(unsigned char divs, unsigned char rings, unsigned char depth) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = Crowd::kHorizon;
    p.gridSize = 33;
    p.adaptiveDivs = divs;
    p.adaptiveRings = rings;
    p.adaptiveDepth = depth;
    return p;
}

Vector3 PlannedVelocity(const WalkPlan& p, float dt) { return dt > 0 ? (p.to - p.from) / dt : Vector3{}; }

}  // namespace

Crowd::Crowd(NavMeshData& mesh) : mesh_(&mesh), crowd_(dtAllocCrowd()) {
    // On failure crowd_ stays null, and the methods that use it check for that, so movers then
    // walk without avoidance.
    if (crowd_ == nullptr || !crowd_->init(kCapacity, kMaxAgentRadius, mesh.mesh())) {
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    // Slots 0 to 3 serve avoidance levels 1 to 4; Prepare subtracts one to pick the slot.
    const dtObstacleAvoidanceParams levels[4] = {Quality(5, 2, 1), Quality(5, 2, 2), Quality(7, 2, 3),
                                                 Quality(7, 3, 3)};
    for (int i = 0; i < 4; ++i) crowd_->setObstacleAvoidanceParams(i, &levels[i]);
    // Gives agents, which use filter 0, the same walkable polygons as path queries.
    crowd_->getEditableFilter(0)->setIncludeFlags(mesh.filter().getIncludeFlags());
    crowd_->getEditableFilter(0)->setExcludeFlags(mesh.filter().getExcludeFlags());
}

Crowd::~Crowd() { dtFreeCrowd(crowd_); }

void Crowd::Remove(int agent) {
    if (crowd_ != nullptr && agent >= 0) crowd_->removeAgent(agent);
}

void Crowd::Prepare(WalkPlan& plan, int& agent, float dt) {
    // Cleared first, so each early return leaves the mover out of this step.
    plan.agent = -1;
    if (crowd_ == nullptr) return;
    const Vector3 velocity = PlannedVelocity(plan, dt);
    dtCrowdAgentParams p{};
    p.radius = std::clamp(plan.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(plan.height, 0.01f);
    p.maxAcceleration = kNoAccelerationLimit;
    // A mover still slowing down can plan a walk faster than topSpeed; the larger value keeps the
    // crowd from cutting that velocity.
    p.maxSpeed = std::max(plan.topSpeed, velocity.magnitude());
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = plan.avoidance > 0 ? DT_CROWD_OBSTACLE_AVOIDANCE : 0;
    p.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(plan.avoidance, 1, 4) - 1);
    p.queryFilterType = 0;
    // Resolve reads neighbours' plans through this pointer, so it must be renewed each step along
    // with the other parameters.
    p.userData = &plan;

    if (agent >= 0) {
        const dtCrowdAgent* a = crowd_->getAgent(agent);
        // A slot that is no longer active, or an agent over kJump from its mover, is given up and
        // a new agent added below.
        if (a == nullptr || !a->active || dtVdist(a->npos, &plan.from.x) > kJump) {
            crowd_->removeAgent(agent);
            agent = -1;
        }
    }
    if (agent < 0) {
        agent = crowd_->addAgent(&plan.from.x, &p);
        if (agent < 0) return;
    } else {
        crowd_->updateAgentParameters(agent, &p);
    }
    dtCrowdAgent* a = crowd_->getEditableAgent(agent);
    // Sliding follows the mesh and stops at its edges, so the agent may end short of the mover;
    // the check below catches that. The corridor keeps its own position, hence the copy to npos.
    if (FlatDistance(a->npos, plan.from) > 1e-4f) {
        a->corridor.movePosition(&plan.from.x, mesh_->query(), &mesh_->filter());
        dtVcopy(a->npos, a->corridor.getPos());
    }
    if (a->state != DT_CROWDAGENT_STATE_WALKING || FlatDistance(a->npos, plan.from) > kMisplaced) {
        crowd_->removeAgent(agent);
        agent = -1;
        return;
    }
    crowd_->requestMoveVelocity(agent, &velocity.x);
    plan.agent = agent;
}

void Crowd::Step(float dt) {
    if (crowd_ != nullptr) crowd_->update(dt, nullptr);
}

Vector3 Crowd::Resolve(const WalkPlan& plan, float dt) {
    if (crowd_ == nullptr || plan.agent < 0) return plan.to;
    dtCrowdAgent* a = crowd_->getEditableAgent(plan.agent);
    if (a->state != DT_CROWDAGENT_STATE_WALKING) return plan.to;
    if (plan.avoidance > 0) {
        for (int i = 0; i < a->nneis; ++i) {
            const auto* other = static_cast<const WalkPlan*>(crowd_->getAgent(a->neis[i].idx)->params.userData);
            // Equal numbers make both movers give way; with 40 against 50 only the 50 does. A
            // neighbour whose plan has no agent this step is passed over.
            if (other != nullptr && other->agent >= 0 && other->priority <= plan.priority &&
                OnCollisionCourse(plan, *other, dt, kHorizon))
                return {a->npos[0], a->npos[1], a->npos[2]};
        }
    }
    // It holds its line: the others see it walking as it does.
    const Vector3 v = PlannedVelocity(plan, dt);
    // Only the velocity is overwritten. The agent's position stays where the crowd put it until
    // the next Prepare slides it to the mover.
    dtVcopy(a->vel, &v.x);
    return plan.to;
}

// Finds the moment of closest approach from b's position and velocity relative to a. Two movers of
// radius 0.5 walking head-on at 1 m/s each from 4 m apart meet at t = 2, so the result is true.
// From 6 m apart t is cut to 2.5, the gap is then 1 m, and 1 < 1 is false.
bool OnCollisionCourse(const WalkPlan& a, const WalkPlan& b, float dt, float horizon) {
    const float reach = a.radius + b.radius;
    const Vector3 va = PlannedVelocity(a, dt), vb = PlannedVelocity(b, dt);
    const float px = b.from.x - a.from.x, pz = b.from.z - a.from.z;
    const float vx = vb.x - va.x, vz = vb.z - va.z;
    const float vv = vx * vx + vz * vz;
    // With almost no relative motion the gap does not change, so the present distance decides.
    const float t = vv > 1e-8f ? std::clamp(-(px * vx + pz * vz) / vv, 0.0f, horizon) : 0.0f;
    const float dx = px + vx * t, dz = pz + vz * t;
    return dx * dx + dz * dz < reach * reach;
}

}  // namespace engine::detail
