// The arena's fighting against its bare references, in one run (bench_arena_fight):
//   ArenaFrame_Snow3VsEmpty      a frame of the room "Levels/Snow_3" with all six enemies chasing the
//                                hero, shooting and throwing (its projectiles in flight), beside a
//                                frame of an empty world (counters: arena_us, empty_us, ratio,
//                                projectiles: those alive at the end)
//   CoinPass_300VsPlainLoop      one pass of the coin collection over 300 live coins beside a plain
//                                loop moving the same 300 points toward the same target (counters:
//                                pass_us, plain_us, ratio)
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBomb.h"
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBullet.h"
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyStone.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/World/ParticleManager.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
// Doubles as the time step handed to the coin pass and to its plain loop.
constexpr float kFrame = 1.0f / 60.0f;
// Both benchmarks add up these fractional seconds and scale them to microseconds at the end.
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Snow_3 under the mode controller, baked, the hero held at its start with health to spare, and
// every enemy told to chase him.
void Snow3() {
    // Each call builds the room from nothing, so one iteration's damage and projectiles do not
    // carry over into the next.
    World::Reset();
    (void)PhysicsSettings::ApplyFromContent();
    auto* lm = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    // Disabled before the first step, so the controller does not run the mode itself; here it
    // serves as the room's parent.
    lm->setEnabled(false);
    GameObject* body = GameObject::Create("Hero");
    body->setTag("Hero");
    // A kinematic body is not moved by forces or hits, which holds the hero in place.
    body->AddComponent<Rigidbody>()->setIsKinematic(true);
    body->AddComponent<CapsuleCollider>()->setCenter({0, 1, 0});
    auto* hero = body->AddComponent<HeroControllerShooter>();
    // With the hero's own script off, his state and health are set by hand below.
    hero->setEnabled(false);
    hero->_heroState = HeroState::idle;
    // Enough health that the hits of the run do not kill him and end the chase.
    hero->heroHealth = 1e9f;
    body->transform()->setPosition({0, 0, 4});
    if (auto coins = Resources::Load<GameObject>("prebaf/Shooter/ParticleManager")) Object::Instantiate(coins.get());
    auto room = Resources::Load<GameObject>("Levels/Snow_3");
    // If the template does not load, made stays null and the function returns with no enemies in
    // the world; the projectiles counter then reads 0.
    GameObject* made = room ? Object::Instantiate(room.get(), lm->transform()) : nullptr;
    if (made == nullptr) return;
    // The mesh is baked before the first step, so the enemies have something to walk on when they
    // start.
    made->GetComponentInChildren<NavMeshSurface>()->BuildNavMesh();
    World::Step(kFrame);
    TargetController* targets = made->GetComponentInChildren<TargetController>();
    // The list has to be filled first, because the loop below goes through enemyList to set off
    // each enemy's reaction.
    targets->AddEnemysToList();
    targets->HeroFirstMove(true);
    for (const Ref<Enemy>& e : targets->enemyList)
        if (e) e->ReactionDelay();
}

// Each iteration times 60 frames of the fight and then 60 of an empty world with its own clock.
// The library's time covers both parts, so the counters are the figures to read.
void ArenaFrame_Snow3VsEmpty(benchmark::State& state) {
    Engine::Init();
    double arena = 0, empty = 0;
    int projectiles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Snow3();
        for (int i = 0; i < 60; ++i) World::Step(kFrame);  // a second in: chasing, aiming, firing
        state.ResumeTiming();
        const auto t0 = Clock::now();
        for (int i = 0; i < 60; ++i) World::Step(kFrame);
        arena += Seconds(Clock::now() - t0);
        state.PauseTiming();
        // Counted before the reset removes them and overwritten each iteration, so the counter
        // shows the last one.
        projectiles = static_cast<int>(Object::FindObjectsOfType<EnemyBullet>().size() +
                                       Object::FindObjectsOfType<EnemyBomb>().size() +
                                       Object::FindObjectsOfType<EnemyStone>().size());
        // Clearing the room happens while timing is paused, so it counts for neither side.
        World::Reset();
        state.ResumeTiming();
        const auto t1 = Clock::now();
        for (int i = 0; i < 60; ++i) World::Step(kFrame);
        empty += Seconds(Clock::now() - t1);
    }
    // Five iterations of 60 frames make 300; a total of 0.9 s would give 3000 us per frame.
    const double frames = static_cast<double>(state.iterations()) * 60;
    state.counters["arena_us"] = arena / frames * 1e6;
    state.counters["empty_us"] = empty / frames * 1e6;
    state.counters["ratio"] = arena / empty;
    state.counters["projectiles"] = projectiles;
    World::Reset();
}
BENCHMARK(ArenaFrame_Snow3VsEmpty)->Unit(benchmark::kMillisecond)->Iterations(5);

// Times the game's coin pass and a bare loop on the same start positions, one after the other in
// each iteration.
void CoinPass_300VsPlainLoop(benchmark::State& state) {
    Engine::Init();
    World::Reset();
    auto* coins = GameObject::Create("ParticleManager")->AddComponent<ParticleManager>();
    auto* ps = GameObject::Create("Coins")->AddComponent<ParticleSystem>();
    // In world space the particle positions and the target share the same coordinates.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    std::vector<Particle> start(300);
    // Lays out 20 columns and 15 rows: i = 45 gives x = 5 - 10 = -5 and, by integer division, z =
    // 2 * 2 = 4.
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i].position = {static_cast<float>(i % 20) - 10, 0.2f, static_cast<float>(i / 20) * 2};
    // More than five units from the nearest coin, so no point of the plain loop arrives in its
    // single step.
    const Vector3 target{0, 1, -5};
    std::vector<Particle> particles;
    std::vector<Vector3> points(start.size());
    double pass = 0, plain = 0;
    for (auto _ : state) {
        // A fresh copy, made before the clock starts, gives each pass the same 300 coins whatever
        // the last pass did to them.
        particles = start;
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(coins->CollectPass(particles, *ps, target, kFrame));
        const auto t1 = Clock::now();
        // Refilled between the two timed parts, so the copying is charged to neither.
        for (std::size_t i = 0; i < start.size(); ++i) points[i] = start[i].position;
        const auto t2 = Clock::now();
        // Ten units a second is about 0.167 units in this one step.
        for (Vector3& p : points) p = Vector3::MoveTowards(p, target, 10 * kFrame);
        // Marks the moved points as used, so the loop cannot be optimised away.
        benchmark::DoNotOptimize(points.data());
        const auto t3 = Clock::now();
        pass += Seconds(t1 - t0);
        plain += Seconds(t3 - t2);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pass_us"] = pass / n * 1e6;
    state.counters["plain_us"] = plain / n * 1e6;
    state.counters["ratio"] = pass / plain;
    World::Reset();
}
BENCHMARK(CoinPass_300VsPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
