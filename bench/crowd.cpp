// Thirty navmesh agents swapping sides across a 40 x 40 m floor, so that they keep running into
// each other: the engine's navigation step beside Detour's crowd stepping the same agents (same
// radius, speed, avoidance quality) toward the same goals, in one program. Reports the cost per
// frame of each and the ratio (engine / Detour; the aim is 1.10 or less).
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/internal/Crowd.h"
#include "engine/navigation/internal/NavigationState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kAgents = 30;
constexpr float kFrame = 1.0f / 60.0f;

// Agent i starts on a 14 m circle and walks to the opposite point, then back.
Vector3 Side(int i, bool far) {
    const float angle = static_cast<float>(i) * 6.2831853f / kAgents + (far ? 3.14159265f : 0.0f);
    return {14 * std::cos(angle), 0, 14 * std::sin(angle)};
}

struct CrowdScene {
    std::vector<NavMeshAgent*> agents;
    std::vector<bool> goingFar;
    dtCrowd* direct = nullptr;
    std::vector<bool> directFar;

    CrowdScene() {
        Engine::Init();
        World::Reset();
        GameObject* level = GameObject::Create("Level");
        auto* surface = level->AddComponent<NavMeshSurface>();
        GameObject* floor = GameObject::Create("floor", level->transform());
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->setSize({40, 1, 40});
        if (!surface->BuildNavMesh()) std::abort();
        World::Step(kFrame);
        for (int i = 0; i < kAgents; ++i) {
            GameObject* go = GameObject::Create("agent");
            go->transform()->setPosition(Side(i, false));
            auto* a = go->AddComponent<NavMeshAgent>();
            a->SetDestination(Side(i, true));
            agents.push_back(a);
            goingFar.push_back(true);
        }
        World::Step(kFrame);  // enabled and in the crowd

        detail::NavMeshData& data = *NavigationState::Get().data;
        direct = dtAllocCrowd();
        direct->init(detail::Crowd::kCapacity, detail::Crowd::kMaxAgentRadius, data.mesh());
        // The same avoidance settings as the engine's crowd.
        const dtCrowd* ours = data.crowd().detour();
        for (int q = 0; q < 4; ++q) direct->setObstacleAvoidanceParams(q, ours->getObstacleAvoidanceParams(q));
        for (int i = 0; i < kAgents; ++i) {
            dtCrowdAgentParams p{};
            p.radius = agents[static_cast<std::size_t>(i)]->radius;
            p.height = agents[static_cast<std::size_t>(i)]->height;
            p.maxAcceleration = agents[static_cast<std::size_t>(i)]->acceleration;
            p.maxSpeed = agents[static_cast<std::size_t>(i)]->speed;
            p.collisionQueryRange = p.radius * 12;
            p.pathOptimizationRange = p.radius * 30;
            p.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_ANTICIPATE_TURNS;
            p.obstacleAvoidanceType = 3;
            const Vector3 at = Side(i, false);
            direct->addAgent(&at.x, &p);
            Target(i, true);
            directFar.push_back(true);
        }
    }
    ~CrowdScene() {
        dtFreeCrowd(direct);
        World::Reset();
    }
    void Target(int i, bool far) {
        const detail::NavMeshData& data = *NavigationState::Get().data;
        const Vector3 goal = Side(i, far);
        const float ext[3] = {2, 2, 2};
        dtPolyRef ref = 0;
        float nearest[3];
        data.query()->findNearestPoly(&goal.x, ext, &data.filter(), &ref, nearest);
        direct->requestMoveTarget(i, ref, nearest);
    }
    // Sends those that arrived back the other way (outside the timed step).
    void Turn() {
        for (int i = 0; i < kAgents; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (agents[k]->remainingDistance() < 0.3f) {
                goingFar[k] = !goingFar[k];
                agents[k]->SetDestination(Side(i, goingFar[k]));
            }
            const Vector3 goal = Side(i, directFar[k]);
            if (dtVdist2D(direct->getAgent(i)->npos, &goal.x) < 0.3f) {
                directFar[k] = !directFar[k];
                Target(i, directFar[k]);
            }
        }
    }
};

void Crowd_EngineVsDetour(benchmark::State& state) {
    CrowdScene scene;
    NavigationState& nav = NavigationState::Get();
    double ours = 0, detour = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.direct->update(kFrame, nullptr);
        const auto t1 = Clock::now();
        nav.Step(kFrame);
        const auto t2 = Clock::now();
        detour += std::chrono::duration<double, std::micro>(t1 - t0).count();
        ours += std::chrono::duration<double, std::micro>(t2 - t1).count();
        scene.Turn();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = ours / n;
    state.counters["detour_us"] = detour / n;
    state.counters["ratio"] = ours / detour;
    state.counters["in_crowd"] = nav.crowdAgentCount();
}
BENCHMARK(Crowd_EngineVsDetour)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
