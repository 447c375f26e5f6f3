// The alarmed step of 50 bandits running their bandit points on the path agent, beside 50 bare
// PathFollowers walking the same points (each sent on by the loop at the same 0.7 m arrival), in
// one program. Reports the cost per agent and frame of each and their ratio (bandits / bare).
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/LevelHpSystemEnemy.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
// Also the divisor in Run, so both sides must create exactly this many agents.
constexpr int kAgents = 50;
constexpr int kPoints = 400;  // more than a run can reach: the bandits never stop to fire
constexpr float kFrame = 1.0f / 60.0f;

// A 70 x 70 m floor with its navmesh, and for agent i a zig-zag of points down lane i.
struct Lanes {
    // routes[i][k] is point k of lane i. The pointers belong to world objects, so they go stale at
    // the next World::Reset.
    std::vector<std::vector<Transform*>> routes;

    Lanes() {
        // Each side builds its own Lanes, so this clears the other side's agents before anything
        // new is created.
        World::Reset();
        Resources::SetContentRoot(SNIPER_SOURCE_DIR "/content");
        GameObject* level = GameObject::Create("Level");
        auto* surface = level->AddComponent<NavMeshSurface>();
        GameObject* floor = GameObject::Create("floor", level->transform());
        // The box is 1 m thick, so lowering its centre by half puts the walking surface at y = 0,
        // the height of the points.
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->setStatic(true);
        floor->AddComponent<BoxCollider>()->setSize({70, 1, 70});
        (void)surface->BuildNavMesh();
        for (int i = 0; i < kAgents; ++i) {
            std::vector<Transform*> route;
            for (int k = 0; k < kPoints; ++k) {
                GameObject* p = GameObject::Create("p");
                // Lanes lie 1 m apart in x, and z swaps ends with each point. For i = 3, point 4
                // is (-22, 0, 26) and point 5 is (-22, 0, -23), so a leg is 48 to 52 m long and
                // stays on the floor.
                p->transform()->setPosition(
                    {-25.0f + static_cast<float>(i), 0, (k % 2 == 0 ? 25.0f : -25.0f) + static_cast<float>(k % 3)});
                route.push_back(p->transform());
            }
            routes.push_back(std::move(route));
        }
    }
};

// Runs `frames` frames and returns the nanoseconds of world stepping (plus `between`) per agent-frame.
template <class Between>
double Run(int frames, Between between) {
    const auto t0 = Clock::now();
    for (int f = 0; f < frames; ++f) {
        World::Step(kFrame);
        between();
    }
    // With 600 frames the divisor is 600 * 50 = 30,000, so 30 ms in total reads as 1000 ns per
    // agent-frame.
    return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / (frames * kAgents);
}

double Bandits(int frames) {
    // Must come before any other object is created, since its constructor resets the world.
    Lanes lanes;
    auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->setPosition({0, 1.5f, -40});
    hero->AddComponent<HeroController>();
    gc->hero = hero;
    // LevelHpSystem has to be filled before the record is added through it below.
    gc->_saveGame.LevelHpSystem.emplace();
    EnemyDataLevelHpSystem record;
    record.StartHp = 100;
    record.MaxDamageToStopLevel = 100;
    gc->_saveGame.LevelHpSystem->AllTypes->push_back(record);
    GameObject* human = GameObject::Create("human", GameObject::Create("Level_stuff")->transform());
    auto prefab = Resources::Load<GameObject>("prebaf/Human/Bandit");
    std::vector<Human*> bandits;
    for (int i = 0; i < kAgents; ++i) {
        GameObject* made = Object::Instantiate(prefab.get(), human->transform(), false);
        made->transform()->setPosition(lanes.routes[static_cast<std::size_t>(i)][0]->position());
        auto* h = made->GetComponent<Human>();
        h->humanBanditType = Human::HumanBanditType::runNonStop;
        h->speedWhenGoToShot = 4;
        // The bandit gets the whole route up front and moves on by itself inside World::Step, so
        // Run needs no work between frames here.
        for (Transform* p : lanes.routes[static_cast<std::size_t>(i)]) h->wayPointsBandit.emplace_back(p);
        bandits.push_back(h);
    }
    // The bandits go through one frame before the alarm is raised on them.
    World::Step(kFrame);
    for (Human* h : bandits) h->attemptStart();
    Run(60, [] {});  // warm: the first paths
    return Run(frames, [] {});
}

double BareFollowers(int frames) {
    Lanes lanes;
    std::vector<PathFollower*> followers;
    // The point each follower is heading for; 0 matches the target set in the loop below.
    std::vector<int> next(kAgents, 0);
    for (int i = 0; i < kAgents; ++i) {
        GameObject* agent = GameObject::Create("agent");
        agent->transform()->setPosition(lanes.routes[static_cast<std::size_t>(i)][0]->position());
        auto* setter = agent->AddComponent<DestinationSetter>();
        agent->AddComponent<Seeker>();
        auto* follower = agent->AddComponent<PathFollower>();
        // The same speed as the bandits' speedWhenGoToShot; change both together or the ratio
        // compares different walks.
        follower->maxSpeed = 4;
        setter->target = lanes.routes[static_cast<std::size_t>(i)][0];
        setter->Apply();
        follower->SearchPath();
        followers.push_back(follower);
    }
    // Runs after each step and inside the timed span, so steering the followers counts towards
    // their cost.
    auto sendOn = [&] {
        for (int i = 0; i < kAgents; ++i) {
            PathFollower* f = followers[static_cast<std::size_t>(i)];
            if (f->remainingDistance() >= 0.7f) continue;
            int& k = next[static_cast<std::size_t>(i)];
            // After point 399 the route starts again at 0, which keeps the index valid for a run
            // of any length.
            k = (k + 1) % kPoints;
            auto* setter = f->GetComponent<DestinationSetter>();
            setter->target = lanes.routes[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            setter->Apply();
            f->SearchPath();
        }
    };
    Run(60, sendOn);
    return Run(frames, sendOn);
}

void HumanAlarm_BanditsVsBarePathFollowers(benchmark::State& state) {
    Engine::Init();
    LogCapture quiet;
    double ours = 0, bare = 0;
    int runs = 0;
    // Scene building falls outside Run's clock but inside the benchmark's own time, so the
    // counters hold the result, not the reported milliseconds.
    for (auto _ : state) {
        ours += Bandits(600);
        bare += BareFollowers(600);
        ++runs;
    }
    state.counters["bandit_ns_per_agent_frame"] = ours / runs;
    state.counters["bare_ns_per_agent_frame"] = bare / runs;
    // Both sums cover the same number of runs, so their quotient equals the ratio of the two
    // averages.
    state.counters["ratio"] = ours / bare;
    World::Reset();
}
BENCHMARK(HumanAlarm_BanditsVsBarePathFollowers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
