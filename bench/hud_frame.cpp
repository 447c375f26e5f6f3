// The campaign HUD under its heaviest load beside an empty canvas, in one run: a frame with 20
// off-screen enemy arrows turning and fading while the hero aims and the claim's four currency
// flights (money, head-shot bonus, gold, cards) running, against a frame of the same canvas with
// nothing on it. The ratio is what the HUD adds to a bare frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/ArrowUISniperMod.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/newEnemy/Human.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

RectTransform* Rect(const char* name, Transform* parent, Vector2 at) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->setAnchoredPosition(at);
    return rt;
}

// The level canvas with its camera; `hud` adds the arrows, their enemies and the effect.
struct Canvas {
    GameObject* root = nullptr;
    UIResourceParticlesFx* fx = nullptr;
    RectTransform *claim = nullptr, *money = nullptr, *gold = nullptr, *cards = nullptr;
    Text *moneyText = nullptr, *goldText = nullptr;
    std::vector<WaitUntil> flights;

    explicit Canvas(bool hud) {
        auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->setTag("MainCamera");
        root = GameObject::Create("Canvas");
        root->AddComponent<engine::Canvas>();
        if (!hud) return;
        GameObject::Create("CameraRig")->AddComponent<CameraControll>()->OperState() = StateOperType::aiming;
        auto* arrows = Rect("Arrows", root->transform(), {0, 0})->gameObject()->AddComponent<ArrowUISniperMod>();
        for (int i = 0; i < 20; ++i) {
            auto* enemy = GameObject::Create("Enemy")->AddComponent<Human>();
            const float a = static_cast<float>(i) * 0.31f;
            enemy->transform()->setPosition({30 * std::sin(a), 0, 30 * std::cos(a)});
            enemy->IsAttempt() = true;
            arrows->AddEnemy(enemy);
        }
        fx = Rect("ParticlesFx", root->transform(), {0, 0})->gameObject()->AddComponent<UIResourceParticlesFx>();
        claim = Rect("Claim", root->transform(), {0, -300});
        money = Rect("Money", root->transform(), {-200, 400});
        gold = Rect("Gold", root->transform(), {200, 400});
        cards = Rect("Cards", root->transform(), {0, 420});
        moneyText = money->gameObject()->AddComponent<Text>();
        goldText = gold->gameObject()->AddComponent<Text>();
    }
    // The claim's four flights, started again as soon as all have ended.
    void KeepFlying() {
        for (WaitUntil& f : flights)
            if (!f.predicate()) return;
        flights.clear();
        struct Flight {
            int count;
            CurrencyType type;
            RectTransform* to;
            Text* label;
            int amount;
        };
        for (const Flight& f :
             {Flight{10, CurrencyType::Cash, money, moneyText, 140},
              Flight{4, CurrencyType::Cash, money, moneyText, 40}, Flight{10, CurrencyType::Gold, gold, goldText, 25},
              Flight{10, CurrencyType::CharCard1, cards, nullptr, 3}}) {
            UIResourceParticlesFx::SpawnData d;
            d.particlesCount = f.count;
            d.type = f.type;
            d.from = claim;
            d.to = f.to;
            d.toLabel = f.label;
            d.resourceCount = f.amount;
            d.scaleOnDest = f.to;
            flights.push_back(fx->SpawnParticles(UIResourceParticlesFx::EffectType::Swap, d));
        }
    }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void HudFrame_ArrowsAndFlightsVsEmptyCanvas(benchmark::State& state) {
    Engine::Init();
    World::Reset();
    double hud = 0;
    {
        Canvas canvas(true);
        World::Step(kFrame);
        for (auto _ : state) {
            canvas.KeepFlying();
            const auto t0 = Clock::now();
            World::Step(kFrame);
            hud += Seconds(Clock::now() - t0);
        }
    }
    World::Reset();
    // The same number of frames of the bare canvas.
    double empty = 0;
    {
        Canvas canvas(false);
        World::Step(kFrame);
        for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
            const auto t0 = Clock::now();
            World::Step(kFrame);
            empty += Seconds(Clock::now() - t0);
        }
    }
    World::Reset();
    const double frames = static_cast<double>(state.iterations());
    state.counters["hud_us"] = hud / frames * 1e6;
    state.counters["empty_us"] = empty / frames * 1e6;
    state.counters["ratio"] = hud / empty;
}

}  // namespace

BENCHMARK(HudFrame_ArrowsAndFlightsVsEmptyCanvas)->Unit(benchmark::kMicrosecond);
