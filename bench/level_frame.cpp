// A headless frame of the shipped level 15 (the boss level) after its alarm, when every actor
// moves: the boss circling his points, his bandits running to cover and firing, the camera, the
// HUD, the bars and the loot; beside an empty scene's frame in the same program.
//
// Counters: level_p99_ms and level_median_ms (the goal: p99 at most 5 % of the 16.7 ms frame,
// share_of_frame_pct), empty_p99_ms and empty_median_ms for scale, and their ratio.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Level15.h"
#include "ScratchFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Storage.h"
#include "engine/runtime/Engine.h"
#include "platform/Platform.h"
#include "platform/Services.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameMs = 1000.0 / 60.0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

void LevelFrame_Level15AfterAlarmBesideEmpty(benchmark::State& state) {
    bench::ScratchFolder folder{"sniper-bench-level-frame"};
    EngineSettings settings;
    settings.dataFolder = folder.path;
    settings.contentRoot = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";
    Engine::Init(settings);
    platform::Install();
    LogCapture quiet;
    if (!bench::LoadLevel15AfterTheAlarm()) {
        state.SkipWithError("level 15 did not load");
        return;
    }
    std::vector<double> level;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        World::Step(kFrame);
        level.push_back(Ms(Clock::now() - t0));
    }
    platform::Services::Uninstall();
    World::Reset();

    GameObject::Create("Nothing");
    World::Step(kFrame);
    std::vector<double> empty;
    for (std::size_t i = 0; i < level.size(); ++i) {
        const auto t0 = Clock::now();
        World::Step(kFrame);
        empty.push_back(Ms(Clock::now() - t0));
    }
    World::Reset();

    const double p99 = Percentile(level, 0.99), emptyP99 = Percentile(empty, 0.99);
    state.counters["level_p99_ms"] = p99;
    state.counters["level_median_ms"] = Percentile(level, 0.5);
    state.counters["empty_p99_ms"] = emptyP99;
    state.counters["empty_median_ms"] = Percentile(empty, 0.5);
    state.counters["share_of_frame_pct"] = 100.0 * p99 / kFrameMs;
    state.counters["ratio"] = emptyP99 > 0 ? p99 / emptyP99 : 0;
}
// 1200 frames: twenty seconds of the level after the alarm, the boss's whole circle and more.
BENCHMARK(LevelFrame_Level15AfterAlarmBesideEmpty)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
