// The level's helpers under load, each beside its reference in one run:
// - the visibility manager's frame with 10 and with 100 actors beside one plain pair of
//   Physics::Raycast calls (it tests one actor every second frame, so its cost must not grow with
//   the actors: the ratio stays near 1 for both counts);
// - the enemy-count balancer on 50 people beside a plain loop of the same hit sums and shuffle;
// - a frame of 40 loot icons flying to their counter beside a plain loop of the same moves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/campaign/EnemiesVisibilityManager.h"
#include "game/campaign/HpSystemEnemyBalancer.h"
#include "game/campaign/LootSystemController.h"
#include "game/campaign/LootSystemUI.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/campaign/newEnemy/IEnemiesVisibility.h"
#include "game/foundation/LevelHpSystemEnemy.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// A person as the visibility manager sees it.
class BenchSeen : public Component, public IEnemiesVisibility {
public:
    Ref<GameObject> bar;
    Ref<Collider> head;
    bool shown = false;
    bool IsDeadF() const override { return false; }
    GameObject* GetHealthBar() override { return bar.get(); }
    Collider* GetHead() override { return head.get(); }
    void SetBarActive(bool v, bool) override { shown = v; }
    static void Bind(ClassInfo<BenchSeen>&) {}
};

}  // namespace

ENGINE_REGISTER_CLASS(BenchSeen)

namespace {

// `n` people 20 to 45 m ahead behind a row of crates that hides every other bar.
struct SightScene {
    EnemiesVisibilityManager* manager = nullptr;
    std::vector<Vector3> bars, heads;
    explicit SightScene(int n) {
        Engine::Init();
        World::Reset();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->AddComponent<Camera>();
        std::vector<Ref<IEnemiesVisibility>> actors;
        for (int i = 0; i < n; ++i) {
            const float x = static_cast<float>(i % 20) - 10.0f, z = 20.0f + static_cast<float>(i / 20) * 5.0f;
            GameObject* body = GameObject::Create("person" + std::to_string(i));
            body->transform()->setPosition({x, 0, z});
            auto* seen = body->AddComponent<BenchSeen>();
            GameObject* h = GameObject::Create("head", body->transform());
            h->transform()->setLocalPosition({0, 1.7f, 0});
            seen->head = h->AddComponent<SphereCollider>();
            seen->bar = GameObject::Create("bar");
            seen->bar->transform()->setPosition({x, 2.5f, z});
            actors.emplace_back(seen);
            if (i % 2 == 0) {
                GameObject* crate = GameObject::Create("crate");
                crate->transform()->setPosition({x * 0.75f, 1.9f, z * 0.75f});
                crate->AddComponent<BoxCollider>()->setSize({0.8f, 0.4f, 0.3f});
            }
        }
        World::Step(1.0f / 60);
        if (Time::frameCount() % 2 != 0) World::Step(1.0f / 60);  // an even frame: a test frame
        manager = GameObject::Create("GameController")->AddComponent<EnemiesVisibilityManager>();
        manager->Init(actors);
        for (const Ref<IEnemiesVisibility>& a : actors) {
            bars.push_back(a->GetHealthBar()->transform()->position());
            heads.push_back(a->GetHead()->bounds().center);
        }
    }
};

// One frame of the visibility manager. The frame counter does not move here, so every call is a
// test frame: the worst case, one actor and at most two rays. The reference casts both rays at the
// same actor in turn, so the ratio is the manager's own overhead (it may cast one ray, not two).
void Visibility_FrameVsRaycastPair(benchmark::State& state) {
    SightScene scene(static_cast<int>(state.range(0)));
    const LayerMask mask = scene.manager->layerMask;
    const Vector3 eye{0, 0, 0};
    double ours = 0, plain = 0;
    long iterations = 0;
    std::size_t next = 0;  // the reference casts at the same actors in the same turn
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < 100; ++i) scene.manager->Update();
        const auto t1 = Clock::now();
        bool hit = false;
        for (int i = 0; i < 100; ++i, next = (next + 1) % scene.bars.size()) {
            hit ^= Physics::Raycast(eye, scene.bars[next] - eye, 60, mask, QueryTriggerInteraction::Ignore);
            hit ^= Physics::Raycast(eye, scene.heads[next] - eye, 60, mask, QueryTriggerInteraction::Ignore);
        }
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(hit);
        ours += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
        ++iterations;
    }
    state.counters["ratio"] = ours / plain;
    state.counters["frame_us"] = ours / static_cast<double>(iterations * 100) * 1e6;
    World::Reset();
}
BENCHMARK(Visibility_FrameVsRaycastPair)->Arg(10)->Arg(100);

// 50 people, 40 of them removable in three Importance groups, three hits each.
struct BalancerScene {
    std::vector<Human*> humans;
    LevelHpSystemEnemy hp;
    BalancerScene() {
        Engine::Init();
        World::Reset();
        for (Kind kind : {Kind::standart_v1, Kind::standart_v2}) {
            EnemyDataLevelHpSystem e;
            e.TypeEnemy = kind;
            e.StartHp = 250;
            hp.AllTypes->push_back(e);
        }
        for (int i = 0; i < 50; ++i) {
            GameObject* go = GameObject::Create("human");
            go->SetActive(false);
            Human* h = go->AddComponent<Human>();
            h->IsRemovingCandidate = i % 5 != 0;
            h->Importance = 1 + i % 3;
            humans.push_back(h);
        }
    }
    using Kind = EnemyDataLevelHpSystem::EnemyType;
};

// The same work as a plain loop: hit sums from a flat array, then one seeded shuffle and the picks.
int PlainBalance(const std::vector<int>& hits, const std::vector<int>& candidates, int level) {
    int sum = 0;
    for (int h : hits) sum += h;
    const Random::SeedScope seed(level * 238);
    std::vector<int> order = candidates;
    HpSystemEnemyBalancer::ShuffleList(order);
    int removed = 0;
    for (int i : order) {
        if (sum <= static_cast<int>(hits.size()) || static_cast<int>(hits.size()) - removed <= 3) break;
        sum -= hits[static_cast<std::size_t>(i)];
        ++removed;
    }
    return removed;
}

void Balancer_50PeopleVsPlainLoop(benchmark::State& state) {
    BalancerScene scene;
    std::vector<int> hits(50, 3), candidates;
    for (int i = 0; i < 50; ++i)
        if (i % 5 != 0) candidates.push_back(i);
    double ours = 0, plain = 0;
    long removed = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        removed += static_cast<long>(
            HpSystemEnemyBalancer()
                .GetExcessEnemies(scene.humans, scene.hp, GameController::GameTypes::Sniper, 100, false, false, 31)
                .size());
        const auto t1 = Clock::now();
        removed += PlainBalance(hits, candidates, 31);
        const auto t2 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(removed);
    state.counters["ratio"] = ours / plain;
    state.counters["call_us"] = ours / static_cast<double>(state.iterations()) * 1e6;
    World::Reset();
}
BENCHMARK(Balancer_50PeopleVsPlainLoop);

// 40 icons on a 540 x 960 canvas, flying to a counter far enough away that none arrives.
struct IconScene {
    LootSystemUI* ui = nullptr;
    IconScene() {
        Engine::Init();
        World::Reset();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->AddComponent<Camera>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* part = GameObject::Create("LootMoneyUI", canvas->transform());
        part->AddComponent<RectTransform>();
        ui = part->AddComponent<LootSystemUI>();
        GameObject* panel = GameObject::Create("CounterPanel", part->transform());
        panel->AddComponent<RectTransform>();
        GameObject* label = GameObject::Create("Label", panel->transform());
        label->AddComponent<RectTransform>()->setLocalPosition({1e7f, 1e7f, 0});
        ui->moneyCounterLabel = label->AddComponent<Text>();
        GameObject* icon = GameObject::Create("icon");
        icon->SetActive(false);
        ui->canvasParticlePref = icon->AddComponent<RectTransform>();
        icon->AddComponent<Image>();
        ui->Init(nullptr, 100);
        GameObject* pickup = GameObject::Create("pickup");
        WorldParticle particle;
        particle.rigidbody = pickup->AddComponent<Rigidbody>();
        particle.RewardValue = 1;
        for (int i = 0; i < 40; ++i) {
            pickup->transform()->setPosition({static_cast<float>(i % 8) - 4, static_cast<float>(i / 8), 20});
            ui->SpawnParticle(particle);
        }
    }
};

void LootIcons_40FlyingVsPlainLoop(benchmark::State& state) {
    IconScene scene;
    std::vector<Vector3> positions(40);
    std::vector<Quaternion> rotations(40, Quaternion::identity());
    const Vector3 target{1e7f, 1e7f, 0};
    double ours = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.ui->Update();
        const auto t1 = Clock::now();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            positions[i] = Vector3::MoveTowards(positions[i], target, (700 + 1500 * 0.1f) / 60);
            rotations[i] = rotations[i] * Quaternion::Euler(0, 0, 270.0f / 60);
        }
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(rotations.data());
        ours += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["icons"] = static_cast<double>(scene.ui->spawnedParticles.size());
    state.counters["ratio"] = ours / plain;
    state.counters["frame_us"] = ours / static_cast<double>(state.iterations()) * 1e6;
    World::Reset();
}
BENCHMARK(LootIcons_40FlyingVsPlainLoop);

}  // namespace
