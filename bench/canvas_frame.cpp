// The level canvas at its busiest beside an empty one, in one run: a HUD frame of the shipped
// canvas ("prebaf/Level/Canvas") with 20 alarmed bandits' off-screen arrows while the hero aims
// and the claim's four reward flights (10 + 4 + 10 + 10 icons, relaunched as they end), against
// a frame of a canvas with nothing on it (the engine's own floor for a canvas scene).
// Counters: hud_us and empty_us per frame, and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/UI/MainUI.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/UI/VictoryUI.h"
#include "game/UI/VictoryWindowReward.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/Human.h"
#include "CanvasFloor.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// The claim's four flights, each launched again when it has ended.
struct Flights {
    UIResourceParticlesFx* fx = nullptr;
    VictoryUI* victory = nullptr;
    MainUI* ui = nullptr;
    void Launch(int which) {
        const struct {
            int count;
            CurrencyType type;
            VictoryWindowReward* from;
            GameObject* to;
        } flights[] = {{10, CurrencyType::Cash, victory->moneyReward.get(), ui->moneyContainer.get()},
                       {4, CurrencyType::Cash, victory->bonusReward.get(), ui->moneyContainer.get()},
                       {10, CurrencyType::Gold, victory->goldReward.get(), ui->moneyGoldContainer.get()},
                       {10, CurrencyType::CharCard1, victory->cardReward.get(), victory->CardMoneyForVictory.get()}};
        const auto& f = flights[which];
        UIResourceParticlesFx::SpawnData data;
        data.particlesCount = f.count;
        data.type = f.type;
        data.from = f.from->transform();
        data.to = f.to->transform();
        data.scaleOnDest = f.to->transform();
        data.toLabel = f.to->GetComponentInChildren<Text>(true);
        data.resourceCount = 140;
        data.onEnd = [this, which] { Launch(which); };
        (void)fx->SpawnParticles(UIResourceParticlesFx::EffectType::Swap, std::move(data));
    }
};

MainUI* BusyCanvas(Flights& flights) {
    GameController* gc = GameObject::Create("GameController")->AddComponent<GameController>();
    gc->CurrLevel() = 8;
    GameObject* rig = GameObject::Create("Operator");
    auto* camera = rig->AddComponent<CameraControll>();
    GameObject* eye = GameObject::Create("Main Camera", rig->transform());
    eye->setTag("MainCamera");
    eye->AddComponent<Camera>();
    GameObject* canvas = Object::Instantiate(Resources::Load<GameObject>("prebaf/Level/Canvas").get());
    canvas->setName("Canvas");
    auto* ui = canvas->GetComponent<MainUI>();
    World::Step(kFrame);

    ui->HideAndShowAllElementOnStartLevel();
    ui->shotWindows->SetActive(true);
    ui->scope->SetActive(true);
    camera->OperState() = StateOperType::aiming;
    for (int i = 0; i < 20; ++i) {
        // Bandits around and behind the hero: most of them off screen.
        GameObject* bandit = GameObject::Create("bandit");
        bandit->SetActive(false);  // a record the arrows read, without the bandit's own set-up
        bandit->transform()->setPosition(
            {static_cast<float>((i % 5) * 8 - 16), 0, static_cast<float>(i / 5 * 10 - 15)});
        auto* human = bandit->AddComponent<Human>();
        human->IsAttempt() = true;
        ui->AddEnemyArrow(human);
    }
    // The win window's reward views are the flights' start points.
    ui->winWindows->SetActive(true);
    ui->CheckAttapmtUpdate();
    flights.ui = ui;
    flights.fx = ui->ParticlesFx();
    flights.victory = ui->winWindows->GetComponent<VictoryUI>();
    if (flights.victory->CardMoneyForVictory) flights.victory->CardMoneyForVictory->SetActive(true);
    for (int f = 0; f < 4; ++f) flights.Launch(f);
    for (int i = 0; i < 120; ++i) World::Step(kFrame);  // every flight under way
    return ui;
}

void CanvasFrame_HudBesideEmpty(benchmark::State& state) {
    Engine::Init();
    LogCapture quiet;
    Resources::SetContentRoot(std::filesystem::path(SNIPER_SOURCE_DIR) / "content");
    World::Reset();
    Flights flights;
    BusyCanvas(flights);
    double hud = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        World::Step(kFrame);
        hud += Seconds(Clock::now() - t0);
    }
    const auto frames = static_cast<std::int64_t>(state.iterations());
    const double empty = bench::EmptyCanvasSeconds(frames, kFrame);
    state.counters["hud_us"] = hud / static_cast<double>(frames) * 1e6;
    state.counters["empty_us"] = empty / static_cast<double>(frames) * 1e6;
    state.counters["ratio"] = hud / empty;
}

}  // namespace

BENCHMARK(CanvasFrame_HudBesideEmpty)->Unit(benchmark::kMicrosecond);
