// A 60-shot gatling burst through the hit-scan rule, beside the same all-hits queries and sort
// made on Bullet directly, in one program. Each shot's line holds an ignored "collider" marker
// nearest (so no impact effect is made) and then five soldiers, so the rule walks every hit.
// Reports both costs per burst and their ratio (rule / Bullet, the median of the iterations).
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "BulletRays.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/weapons/Weapon/HitScanRule.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBurst = 60;

// A soldier that takes every hit and never dies, so each shot walks all five.
class BurstSoldier : public Human {
public:
    long hitsTaken = 0;
    void Start() override {}
    void addDamage(const RaycastHit&, Vector3, int, bool, bool, bool) override { ++hitsTaken; }
    static void Bind(ClassInfo<BurstSoldier>& c) { c.Base<Human>(); }
};

struct BurstScene {
    std::vector<Vector3> origins;  // one a shot, spread over a 6 x 10 grid of lines

    BurstScene() {
        Engine::Init();
        World::Reset();
        Resources::SetContentRoot(SNIPER_SOURCE_DIR "/content");
        for (int line = 0; line < kBurst; ++line) {
            const float x = static_cast<float>(line % 10) * 2.0f, y = 1.0f + static_cast<float>(line / 10) * 2.0f;
            GameObject* marker = GameObject::Create("collider");
            marker->transform()->setPosition({x, y, 5});
            marker->AddComponent<BoxCollider>();
            for (int i = 0; i < 5; ++i) {
                GameObject* soldier = GameObject::Create("bandit");
                soldier->setTag("human");
                soldier->transform()->setPosition({x, y, 10.0f + 4.0f * static_cast<float>(i)});
                soldier->AddComponent<BoxCollider>();
                soldier->AddComponent<BurstSoldier>();
            }
            origins.push_back({x, y, 0});
        }
        World::Step(1.0f / 60);
        Physics::SyncTransforms();
    }
};

// Bullet's own all-hits query over the same world, sorted nearest first as the rule does.
std::size_t BulletShot(Vector3 origin) {
    static std::vector<int> order;
    bench::NearestFirst(bench::BulletRayAll(origin, origin + Vector3{0, 0, HitScanRule::kRayLength}), order);
    return order.size();
}

void HitScan_GatlingBurstVsBulletRayAllAndSort(benchmark::State& state) {
    BurstScene scene;
    Ref<GameObject> pending;
    HitScanShot shot;
    shot.direction = {0, 0, 1};
    shot.damage = 10;
    shot.effectFacesNormal = true;
    shot.hitsCollectibles = true;
    double ours = 0, bullet = 0;
    std::size_t seen = 0;
    for (int warm = 0; warm < 2; ++warm)
        for (const Vector3& o : scene.origins) {
            seen += BulletShot(o);
            shot.origin = shot.gunPos = o;
            seen += HitScanRule::ResolveShot(shot, pending) ? 1 : 0;
        }
    // The machine is shared: each iteration times both sides back to back and the ratio is the
    // median of the iterations' ratios, so a busy moment moves one iteration, not the figure.
    std::vector<double> ratios;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (const Vector3& o : scene.origins) seen += BulletShot(o);
        const double b = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        t0 = Clock::now();
        for (const Vector3& o : scene.origins) {
            shot.origin = shot.gunPos = o;
            seen += HitScanRule::ResolveShot(shot, pending) ? 1 : 0;
        }
        const double r = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        bullet += b;
        ours += r;
        ratios.push_back(r / b);
    }
    benchmark::DoNotOptimize(seen);
    const double n = static_cast<double>(state.iterations());
    state.counters["rule_burst_us"] = ours / n;
    state.counters["bullet_burst_us"] = bullet / n;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["hits_per_shot"] = static_cast<double>(BulletShot(scene.origins[0]));
    World::Reset();
}
BENCHMARK(HitScan_GatlingBurstVsBulletRayAllAndSort)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
