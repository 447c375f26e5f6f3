// The curve bullet's probe of one steering frame: a 0.2 m all-hits ray, its hits sorted nearest
// first, beside the same query and sort on Bullet directly. 60 colliders stand in a lane the way
// a curve level's bandits and walls do; the probe origins sit just in front of them.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "BulletRays.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
// Ray length in metres, shared by both sides; it also turns Bullet's hit fractions back into
// distances.
constexpr float kProbe = 0.2f;

struct ProbeScene {
    std::vector<Vector3> origins;
    ProbeScene() {
        Engine::Init();
        World::Reset();
        for (int i = 0; i < 60; ++i) {
            GameObject* go = GameObject::Create("c" + std::to_string(i));
            // Six columns 2 m apart and ten rows 1.5 m apart: i = 59 gives column 5, row 9, so x =
            // 5 and z = 17.5.
            const Vector3 at{static_cast<float>(i % 6) * 2.0f - 5.0f, 1.2f, 4.0f + static_cast<float>(i / 6) * 1.5f};
            go->transform()->setPosition(at);
            if (i % 2 == 0)
                go->AddComponent<CapsuleCollider>();
            else
                go->AddComponent<BoxCollider>();
            // The 0.2 m ray runs from 0.55 to 0.35 m in front of the centre, so it meets a body
            // only if the front surface lies in that span.
            origins.push_back(at + Vector3{0, 0, -0.55f});    // the probe just short of the body
            origins.push_back(at + Vector3{0.7f, 0, -0.6f});  // and beside it: no hit
        }
        World::Step(0.02f);
    }
};

// Kept between calls, since clear() leaves the capacity in place and a probe then allocates
// nothing here.
std::vector<float> gEngineDistances, gBulletFractions;

int EngineProbe(Vector3 origin) {
    const auto found = Physics::RaycastAll(origin, {0, 0, 1}, kProbe, -257, QueryTriggerInteraction::Collide);
    gEngineDistances.clear();
    for (const RaycastHit& h : found) gEngineDistances.push_back(h.distance);
    std::sort(gEngineDistances.begin(), gEngineDistances.end());
    return static_cast<int>(gEngineDistances.size());
}

int BulletProbe(Vector3 origin) {
    const auto& cb = bench::BulletRayAll(origin, origin + Vector3{0, 0, kProbe});
    gBulletFractions.clear();
    // A fraction runs from 0 to 1 along the ray, so 0.25 becomes 0.05 m, the same unit the engine
    // side sorts.
    for (int i = 0; i < cb.m_hitFractions.size(); ++i) gBulletFractions.push_back(cb.m_hitFractions[i] * kProbe);
    std::sort(gBulletFractions.begin(), gBulletFractions.end());
    return static_cast<int>(gBulletFractions.size());
}

// Returns the mean nanoseconds per call of fn: 50 rounds over 120 origins divide the elapsed time
// by 6000. Adding to hits keeps the results in use.
template <class Fn>
double TimePerQuery(Fn fn, int rounds, const std::vector<Vector3>& origins, long& hits) {
    const auto t0 = Clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const Vector3& o : origins) hits += fn(o);
    return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() /
           (rounds * static_cast<double>(origins.size()));
}

void CurveProbe_EngineVsBullet(benchmark::State& state) {
    ProbeScene scene;
    gEngineDistances.reserve(16);
    gBulletFractions.reserve(16);
    long hits = 0;
    // Warm-up for both sides; the returned times are dropped.
    TimePerQuery(EngineProbe, 10, scene.origins, hits);
    TimePerQuery(BulletProbe, 10, scene.origins, hits);
    double ours = 0, bullet = 0;
    for (auto _ : state) {
        // Both sides run within each iteration, so a slow spell of the machine tends to touch both
        // and disturb the ratio less.
        bullet += TimePerQuery(BulletProbe, 50, scene.origins, hits);
        ours += TimePerQuery(EngineProbe, 50, scene.origins, hits);
    }
    benchmark::DoNotOptimize(hits);
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ns"] = ours / n;
    state.counters["bullet_ns"] = bullet / n;
    state.counters["ratio"] = ours / bullet;
    // Origin 0 faces the first capsule. This must run before the reset below, while the colliders
    // still stand.
    state.counters["hits_at_a_body"] = static_cast<double>(EngineProbe(scene.origins[0]));
    World::Reset();
}
BENCHMARK(CurveProbe_EngineVsBullet)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
