// The arcade HUD at its busiest beside an empty canvas, in one run: a frame with 20 coins in the
// air (bursts topped up as coins land, each landing counting the money text up) and every counter
// and the backpack refreshed, against a frame of a canvas with nothing on it.
// Counters: hud_us and empty_us per frame, and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"
#include "game/scripts/arcade/ui/MoneySpawn.h"
#include "platform/Services.h"
#include "CanvasFloor.h"

using namespace engine;

namespace {

// The measured HUD frames and the empty canvas frames use the same step length, so the two sides
// are comparable.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCoins = 20;
using Clock = std::chrono::steady_clock;

// Gives fractional seconds; the counters multiply by 1e6 to show microseconds.
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// A counter: a parent (hidden at 0 for the goods) holding its text.
Text* Counter(GameObject* canvas, const std::string& name, Vector3 at) {
    // The box carries the image and its child carries the text. The text is what gets returned, so
    // callers that need the box go through the text's parent.
    GameObject* box = GameObject::Create(name, canvas->transform());
    box->transform()->setPosition(at);
    box->AddComponent<Image>();
    return GameObject::Create("Text", box->transform())->AddComponent<Text>();
}

// Plain pointers to objects the world owns: they must not be used after the world is reset.
struct Hud {
    ArcadeMainUi* ui = nullptr;
    MoneySpawn* spawn = nullptr;
    Transform* start = nullptr;
};

// Creates the settings and the controller first, then the canvas, and wires the fields of both UI
// components before the first step, so they are set by the time that step runs.
Hud BusyHud() {
    (void)GameObject::Create("builds");
    GameObject::Create("ArcadeSetting")->AddComponent<ArcadeSetting>();
    auto* gc = GameObject::Create("ArcadeGameController")->AddComponent<ArcadeGameController>();
    GameObject* canvas = bench::MakeCanvas();
    GameObject* coin = GameObject::Create("Coin", canvas->transform());
    coin->AddComponent<Image>();
    // The coin is the template for moneyPrefab, so it stays inactive itself.
    coin->SetActive(false);
    auto* spawn = canvas->AddComponent<MoneySpawn>();
    spawn->moneyPrefab = coin;
    auto* ui = canvas->AddComponent<ArcadeMainUi>();
    ui->_woodText = Counter(canvas, "Wood", {100, 1800, 0});
    ui->_rockText = Counter(canvas, "Rock", {250, 1800, 0});
    ui->_woodBoardText = Counter(canvas, "Boards", {400, 1800, 0});
    ui->_arcadeMoneyText = Counter(canvas, "ArcadeMoney", {550, 1800, 0});
    ui->_moneyCoinText = Counter(canvas, "Coins", {700, 1800, 0});
    ui->_moneyText = Counter(canvas, "Money", {900, 1800, 0});
    // A sibling of the money text under the same box, placed at the box's own position.
    GameObject* end = GameObject::Create("Image_end", ui->_moneyText->transform()->parent());
    end->transform()->setPosition({900, 1800, 0});
    ui->_backPackCapacityText = Counter(canvas, "BackPack", {540, 200, 0});
    ui->_backPackCapacityText->transform()->parent()->gameObject()->AddComponent<Button>();
    GameObject* start = GameObject::Create("Start", canvas->transform());
    start->transform()->setPosition({540, 960, 0});
    // One step lets the components start before the stocks change.
    World::Step(kFrame);
    // Three of each kind makes the amounts non-zero, so the counters that hide at 0 are part of
    // the load.
    for (ResursTypeEnum kind : {ResursTypeEnum::wood, ResursTypeEnum::rock, ResursTypeEnum::woodBoard,
                                ResursTypeEnum::arcadeMoney, ResursTypeEnum::MoneyCoin}) {
        gc->SetResurse(kind, 3, false);
    }
    return {ui, spawn, start->transform()};
}

/// Tops the flight up to 20 coins of 1 and refreshes every counter.
void HudFrame(const Hud& hud) {
    // With 14 coins flying, missing is 6, and the call launches 6 coins worth 6 in all, one each.
    // With 20 still in the air nothing is launched.
    if (const int missing = kCoins - hud.spawn->Flying(); missing > 0) {
        hud.ui->ShowMoneyEffect(*hud.start, missing, missing);
    }
    // Called every frame whether or not an amount has changed, so the refresh is part of each
    // measured frame.
    hud.ui->SetResursCountUi(true);
    World::Step(kFrame);
}

void ArcadeHud_CoinsAndCountersBesideEmpty(benchmark::State& state) {
    bench::ScratchFolder folder{"sniper-bench-arcade-hud"};
    EngineSettings settings;
    settings.dataFolder = folder.path;
    // The path comes from the build's source folder, so the benchmark finds its content from any
    // working directory.
    settings.contentRoot = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";
    Engine::Init(settings);
    LogCapture quiet;
    World::Reset();
    platform::Services::Install(platform::PlatformSettings{});
    // Both saves are written before BusyHud builds the scene, so whatever loads during set-up
    // finds them.
    Save save;
    save.money = 1000;
    (void)SaveFile::Write(save);
    SaveArcade arcade;
    arcade.FirstLoad = false;
    (void)ArcadeSaveBridge::Write(arcade);
    const Hud hud = BusyHud();
    // Half a game second, not timed, before measuring starts.
    for (int i = 0; i < 30; ++i) HudFrame(hud);  // the burst spread out
    double busy = 0;
    int flying = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        HudFrame(hud);
        busy += Seconds(Clock::now() - t0);
        // Read after the clock has stopped. Coins that land during the step are not yet replaced,
        // so the average can be below 20.
        flying += hud.spawn->Flying();
    }
    const auto frames = static_cast<std::int64_t>(state.iterations());
    // Runs as many frames as the loop did, so the ratio of the two totals is also the ratio per
    // frame.
    const double empty = bench::EmptyCanvasSeconds(frames, kFrame);
    state.counters["hud_us"] = busy / static_cast<double>(frames) * 1e6;
    state.counters["empty_us"] = empty / static_cast<double>(frames) * 1e6;
    state.counters["ratio"] = busy / empty;
    state.counters["coins_flying"] = static_cast<double>(flying) / static_cast<double>(frames);
}

}  // namespace

// The library chooses the iteration count and may call the function several times, which is why
// the whole set-up is inside it.
BENCHMARK(ArcadeHud_CoinsAndCountersBesideEmpty)->Unit(benchmark::kMicrosecond);
