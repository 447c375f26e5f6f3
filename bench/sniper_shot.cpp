// One sniper shot through five bandits standing in a line, beside the bare engine query it is
// built on (the same 150-unit ray-all, copied and sorted by distance), in one program. The shot's
// cost is everything one release of the finger does: the sorted ray, five hits handed to the
// bandits, the impact effects, the shake and the recoil's tweens. Reports both costs per shot and
// their ratio (shot / bare query).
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
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/OperatorController.h"
#include "game/campaign/SettingsTemplates/RecoilTemplates.h"
#include "game/campaign/SettingsTemplates/RiflesTemplates.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/HeroRiffleData.h"
#include "game/foundation/HeroSkinData.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// A bandit that takes every hit and never dies, so each shot walks all five.
class ToughBandit : public Human {
public:
    long hitsTaken = 0;
    void Start() override {}
    void addDamage(const RaycastHit&, Vector3, int, bool, bool, bool) override { ++hitsTaken; }
    static void Bind(ClassInfo<ToughBandit>& c) { c.Base<Human>(); }
};

struct ShotScene {
    CameraControll* rig = nullptr;
    HeroController* hero = nullptr;
    Camera* camera = nullptr;

    ShotScene() {
        Engine::Init();
        World::Reset();
        Resources::SetContentRoot(SNIPER_SOURCE_DIR "/content");
        // A level controller over a fresh record's skins and rifles, for the damage and stability formulas.
        auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
        for (int id = 1; id <= 12; ++id) {
            HeroSkinData skin(id);
            skin.Open = id == 1;
            gc->_saveGame.HeroSkinsData->push_back(skin);
            HeroRiffleData rifle(id);
            rifle.Open = id == 1;
            gc->_saveGame.HeroRifflesData->push_back(rifle);
        }
        GameObject* templates = GameObject::Create("Templates");
        auto* rifles = templates->AddComponent<RiflesTemplates>();
        rifles->heroRifles.resize(2);
        templates->AddComponent<RecoilTemplates>();

        GameObject* root = GameObject::Create("HeroRig");
        GameObject* pivot = GameObject::Create("Operator", root->transform());
        pivot->transform()->setPosition({0, 1, 0});
        pivot->AddComponent<OperatorController>();
        GameObject* eye = GameObject::Create("Main Camera", pivot->transform());
        eye->setTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        rig = eye->AddComponent<CameraControll>();
        eye->AddComponent<CamShake>();
        GameObject* figure = GameObject::Create("Hero", root->transform());
        hero = figure->AddComponent<HeroController>();
        for (int i = 0; i < 5; ++i) {
            GameObject* bandit = GameObject::Create("bandit", static_cast<Transform*>(nullptr));
            bandit->setTag("human");
            bandit->transform()->setPosition({0, 1, 10.0f + 4.0f * static_cast<float>(i)});
            bandit->AddComponent<BoxCollider>();
            bandit->AddComponent<ToughBandit>();
        }
        World::Step(1.0f / 60);
        rig->Initialize();
        hero->rifleTemplate = RiflesTemplates::HeroRifles{};
        hero->recoilTemplate = RecoilTemplates::RecoilTemplate{};
        Physics::SyncTransforms();
    }
    void Arm() const {
        hero->_countAmo = 12;
        rig->_readyToAttack = true;
        rig->goToPlayStarted = false;
        rig->_busy = false;
        rig->_operState = StateOperType::aiming;
    }
    // The bare query the shot starts with: the same ray, copied and sorted by distance.
    [[nodiscard]] std::size_t BareRay() const {
        const Transform* t = camera->transform();
        const auto found = Physics::RaycastAll(t->position(), t->forward(), 150, ~(1 << 8));
        std::vector<RaycastHit> hits(found.begin(), found.end());
        std::stable_sort(hits.begin(), hits.end(),
                         [](const auto& a, const auto& b) { return a.distance < b.distance; });
        return hits.size();
    }
};

void Shot_FiveBanditsVsBareRayAllAndSort(benchmark::State& state) {
    ShotScene scene;
    constexpr int kShots = 50;
    double ours = 0, bare = 0;
    std::size_t seen = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kShots; ++i) seen += scene.BareRay();
        bare += std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / kShots;

        t0 = Clock::now();
        for (int i = 0; i < kShots; ++i) {
            scene.Arm();
            scene.rig->shot();
        }
        ours += std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / kShots;

        // Outside the clock: the effects' timed destruction and the recoil's tweens are cleared.
        state.PauseTiming();
        Tweens::KillAll();
        World::StepSeconds(1.1f);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(seen);
    const double n = static_cast<double>(state.iterations());
    state.counters["shot_us"] = ours / n;
    state.counters["bare_ray_us"] = bare / n;
    state.counters["ratio"] = ours / bare;
    state.counters["hits_per_ray"] = static_cast<double>(scene.BareRay());
    World::Reset();
}
BENCHMARK(Shot_FiveBanditsVsBareRayAllAndSort)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
