// The level's people against their bare references, in one run:
//   Movers_InertiaVsPlainLoop      one frame of 100 WaypointMovementInertia movers on 8-point loops
//                                  beside a plain loop stepping 100 points along the same paths
//                                  (counters: movers_us, their Update calls; frame_us, the whole
//                                  world frame they run in; plain_us; ratio = movers / plain)
//   Crowd_CivilBaseVsPathFollower  a frame of 30 crowd civilians walking their loops on a navmesh
//                                  beside 30 bare path agents (setter, seeker, follower) walking
//                                  the same loops (counters: crowd_us, bare_us, ratio)
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "game/campaign/GameController.h"
#include "game/campaign/MovementScripts/WaypointMovementInertia.h"
#include "game/campaign/MovementScripts/WaypointsContainer.h"
#include "game/campaign/newEnemy/CivilBase.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMovers = 100;
constexpr int kLoopPoints = 8;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Point k of walker i's loop: an octagon of radius 3 around the walker's own centre.
Vector3 LoopPoint(int i, int k) {
    const float angle = 6.2831853f * static_cast<float>(k) / kLoopPoints;
    return {static_cast<float>(i % 10) * 8 + 3 * std::cos(angle), 0,
            static_cast<float>(i / 10) * 8 + 3 * std::sin(angle)};
}

// The reference: each point walks toward its next waypoint at a fixed speed and takes the next
// index on arrival, the least a waypoint walker does.
struct PlainWalker {
    Vector3 position;
    int index = 0;
};
void PlainStep(std::vector<PlainWalker>& walkers, float speed, float dt) {
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        PlainWalker& w = walkers[i];
        const Vector3 goal = LoopPoint(static_cast<int>(i), w.index);
        w.position = Vector3::MoveTowards(w.position, goal, speed * dt);
        if ((w.position - goal).sqrMagnitude() < 0.05f * 0.05f) w.index = (w.index + 1) % kLoopPoints;
    }
    benchmark::DoNotOptimize(walkers.data());
}

void Movers_InertiaVsPlainLoop(benchmark::State& state) {
    Engine::Init();
    World::Reset();
    std::vector<WaypointMovementInertia*> movers;
    for (int i = 0; i < kMovers; ++i) {
        GameObject* path = GameObject::Create("path" + std::to_string(i));
        for (int k = 0; k < kLoopPoints; ++k)
            GameObject::Create(std::to_string(k), path->transform())->transform()->setPosition(LoopPoint(i, k));
        auto* mover = GameObject::Create("walker" + std::to_string(i))->AddComponent<WaypointMovementInertia>();
        mover->ChangeWaypointsContainer(path->AddComponent<WaypointsContainer>(), 0, false);
        mover->Init();
        movers.push_back(mover);
    }
    std::vector<PlainWalker> plain(kMovers);
    for (int i = 0; i < kMovers; ++i) plain[static_cast<std::size_t>(i)].position = LoopPoint(i, 0);
    for (int warm = 0; warm < 60; ++warm) World::Step(kFrame);
    // The movers' own frame (their Update, as the world calls it), the whole world frame they run
    // in, and the plain loop.
    double moverTime = 0, frameTime = 0, plainTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (WaypointMovementInertia* mover : movers) mover->Update();
        const auto t1 = Clock::now();
        World::Step(kFrame);
        const auto t2 = Clock::now();
        PlainStep(plain, 3, kFrame);
        moverTime += Seconds(t1 - t0);
        frameTime += Seconds(t2 - t1);
        plainTime += Seconds(Clock::now() - t2);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["movers_us"] = moverTime / frames * 1e6;
    state.counters["frame_us"] = frameTime / frames * 1e6;
    state.counters["plain_us"] = plainTime / frames * 1e6;
    state.counters["ratio"] = moverTime / plainTime;
    World::Reset();
}
BENCHMARK(Movers_InertiaVsPlainLoop)->Unit(benchmark::kMicrosecond);

constexpr int kCrowd = 30;

// A 90 x 30 m floor under one navmesh, and for each of 30 walkers a loop of four points.
std::vector<std::vector<GameObject*>> CrowdLevel() {
    World::Reset();
    GameObject* level = GameObject::Create("Level_stuff");
    GameObject* floor = GameObject::Create("floor", level->transform());
    floor->transform()->setPosition({40, -0.5f, 10});
    floor->AddComponent<BoxCollider>()->setSize({90, 1, 30});
    level->AddComponent<NavMeshSurface>()->BuildNavMesh();
    std::vector<std::vector<GameObject*>> loops;
    for (int i = 0; i < kCrowd; ++i) {
        const Vector3 centre{static_cast<float>(i % 10) * 8, 0, static_cast<float>(i / 10) * 8};
        std::vector<GameObject*> loop;
        for (Vector3 corner : {Vector3{-2, 0, -2}, Vector3{2, 0, -2}, Vector3{2, 0, 2}, Vector3{-2, 0, 2}}) {
            GameObject* point = GameObject::Create("p", level->transform());
            point->transform()->setPosition(centre + corner);
            loop.push_back(point);
        }
        loops.push_back(loop);
    }
    return loops;
}

// The bare agent walks its loop the plainest way: the next point as soon as it is close.
class BareLoop : public Component {
public:
    std::vector<GameObject*> points;
    int index = 0;
    void Update() override {
        auto* follower = GetComponent<PathFollower>();
        if (follower->remainingDistance() >= 0.7f) return;
        index = (index + 1) % static_cast<int>(points.size());
        auto* setter = GetComponent<DestinationSetter>();
        setter->target = points[static_cast<std::size_t>(index)]->transform();
        setter->Apply();
        follower->SearchPath();
    }
};

GameObject* Agent(Vector3 at, GameObject* first) {
    GameObject* body = GameObject::Create("agent");
    body->transform()->setPosition(at);
    body->AddComponent<DestinationSetter>()->target = first->transform();
    body->AddComponent<Seeker>();
    body->AddComponent<PathFollower>()->maxSpeed = 2;
    return body;
}

double CrowdFrames(benchmark::State& state, bool crowd) {
    const auto loops = CrowdLevel();
    GameObject::Create("GameController")->AddComponent<GameController>();
    for (const auto& loop : loops) {
        GameObject* body = Agent(loop[0]->transform()->position() + Vector3{0.5f, 0, 0}, loop[0]);
        if (crowd) {
            auto* civil = body->AddComponent<CivilBase>();
            civil->CivilRelaxType = CivilBase::CivilRelaxTypeEnum::civil_walk_loop;
            civil->speedRelax = 2;
            civil->stayWaitSecond = 0.5f;
            for (GameObject* p : loop) civil->wayPointsRelax.emplace_back(p);
        } else {
            body->AddComponent<BareLoop>()->points = loop;
        }
    }
    for (int warm = 0; warm < 30; ++warm) World::Step(kFrame);
    double total = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const auto t0 = Clock::now();
        World::Step(kFrame);
        total += Seconds(Clock::now() - t0);
    }
    (void)state;
    return total / 300;
}

void Crowd_CivilBaseVsPathFollower(benchmark::State& state) {
    Engine::Init();
    double crowd = 0, bare = 0;
    for (auto _ : state) {
        crowd += CrowdFrames(state, true);
        bare += CrowdFrames(state, false);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["crowd_us"] = crowd / runs * 1e6;
    state.counters["bare_us"] = bare / runs * 1e6;
    state.counters["ratio"] = crowd / bare;
    World::Reset();
}
BENCHMARK(Crowd_CivilBaseVsPathFollower)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
