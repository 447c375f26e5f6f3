// The deathmatch hero's target pick beside its reference:
//  - Deathmatch_TargetPickBesideRays: GetNearestTarget over five bots in the view list, with the
//    sight ray each closer candidate costs, beside the same five rays cast through Physics directly.
// Counters: the medians of both sides in µs and their ratio (the goal row in bench/goals.tsv).
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Deathmatch_TargetPickBesideRays(benchmark::State& state) {
    LogCapture quiet;
    World::Reset();
    GameObject* heroObject = GameObject::Create("Hero");
    auto* hero = heroObject->AddComponent<Deathmatch::HeroController>();
    std::vector<Vector3> bots;
    // Farthest first, so that every candidate is closer than the best so far and costs its ray.
    for (int i = 0; i < 5; ++i) {
        GameObject* body = GameObject::Create("Bot");
        const Vector3 at{static_cast<float>(i - 2) * 3, 0, 14.0f - static_cast<float>(i) * 2};
        body->transform()->setPosition(at);
        body->AddComponent<BoxCollider>()->setSize({1, 3, 1});
        auto entry = std::make_shared<Deathmatch::EnemyData>();
        entry->id = i;
        entry->inReserve = false;
        entry->trnsfrm = body->transform();
        entry->botScript = body->AddComponent<Deathmatch::EnemyBot>();
        hero->enemysInTrapezoid[static_cast<std::size_t>(i)] = entry;
        bots.push_back(at);
    }
    const Vector3 here = heroObject->transform()->position();
    const Vector3 up = heroObject->transform()->up();
    std::vector<double> pick, rays;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(hero->GetNearestTarget());
        pick.push_back(Us(Clock::now() - t0));
        t0 = Clock::now();
        for (const Vector3& at : bots) {
            Vector3 d = (at + up) - (here + up);
            d.y = 0;
            RaycastHit hit;
            benchmark::DoNotOptimize(Physics::Raycast(here + up, d.normalized(), hit, Vector3::Distance(here, at)));
        }
        rays.push_back(Us(Clock::now() - t0));
    }
    state.counters["pick_us"] = Median(pick);
    state.counters["rays_us"] = Median(rays);
    state.counters["ratio"] = Median(rays) > 0 ? Median(pick) / Median(rays) : 0;
    World::Reset();
}
BENCHMARK(Deathmatch_TargetPickBesideRays)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
