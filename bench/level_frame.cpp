// A headless frame of a shipped level after its alarm, when every actor moves: people running to
// cover and firing, waves coming in, the camera, the HUD, the bars and the loot; beside an empty
// scene's frame in the same program. Two levels: 15 (the first boss) and the busiest written level
// of 17 to 45, the one the level table gives the most people.
//
// Counters: level_p99_ms and level_median_ms (the goal: p99 at most 5 % of the 16.7 ms frame,
// share_of_frame_pct), empty_p99_ms and empty_median_ms for scale, their ratio, and the level.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "LevelAfterAlarm.h"
#include "ScratchFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/JsonUtility.h"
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

// The written level of `first` to `last` with the most people, civilians and crowd in the level
// table; 0 when none is written.
int BusiestLevel(int first, int last) {
    std::ifstream file(std::filesystem::path(SNIPER_SOURCE_DIR) / "content" / "levels" / "campaign.json");
    std::stringstream text;
    text << file.rdbuf();
    auto table = engine::io::ParseJson(text.str());
    if (!table) return 0;
    int busiest = 0;
    std::size_t most = 0;
    for (const auto& row : (*table)["levels"]) {
        const int level = row.value("level", 0);
        if (level < first || level > last || row.contains("placeholder") || row.contains("waitsFor")) continue;
        std::size_t people = 0;
        for (const char* group : {"people", "civilians", "crowd"})
            if (row.contains(group)) people += row[group].size();
        if (people > most) most = people, busiest = level;
    }
    return busiest;
}

void LevelFrameAfterAlarmBesideEmpty(benchmark::State& state, int levelNumber) {
    bench::ScratchFolder folder{"sniper-bench-level-frame"};
    EngineSettings settings;
    settings.dataFolder = folder.path;
    settings.contentRoot = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";
    Engine::Init(settings);
    platform::Install();
    LogCapture quiet;
    if (levelNumber == 0 || !bench::LoadLevelAfterTheAlarm(levelNumber)) {
        state.SkipWithError("the level did not load");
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
    state.counters["level"] = levelNumber;
}

void LevelFrame_Level15AfterAlarmBesideEmpty(benchmark::State& state) { LevelFrameAfterAlarmBesideEmpty(state, 15); }
void LevelFrame_Busiest17To45AfterAlarmBesideEmpty(benchmark::State& state) {
    LevelFrameAfterAlarmBesideEmpty(state, BusiestLevel(17, 45));
}
// 1200 frames: twenty seconds of the level after the alarm, the boss's whole circle and more.
BENCHMARK(LevelFrame_Level15AfterAlarmBesideEmpty)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelFrame_Busiest17To45AfterAlarmBesideEmpty)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
