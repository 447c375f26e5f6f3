// The deathmatch bots against a bare reference, in one run (bench_deathmatch_bots):
//   DeathmatchFrame_FiveBotsVsEmpty  a frame of scene 94 ten seconds into the match, its five bots on
//                                    the navmesh moving, targeting and firing, beside a frame of an
//                                    empty world (counters: match_us, empty_us, ratio, bots: in play)
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "ScratchFolder.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/foundation/Save.h"
#include "game/foundation/SaveFile.h"
#include "platform/Platform.h"
#include "platform/Services.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void DeathmatchFrame_FiveBotsVsEmpty(benchmark::State& state) {
    bench::ScratchFolder folder{"sniper-bench-deathmatch"};
    EngineSettings settings;
    settings.dataFolder = folder.path;
    settings.contentRoot = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";
    Engine::Init(settings);
    platform::Install();
    LogCapture quiet;
    double match = 0, empty = 0;
    int bots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        World::Reset();
        platform::Services::Install(platform::PlatformSettings{});
        Save save;
        save.currLevel = 15;
        if (!SaveFile::Write(save) || !SceneManager::LoadScene(94)) {
            state.SkipWithError("scene 94 did not load");
            return;
        }
        for (int i = 0; i < 60 * 13; ++i) World::Step(kFrame);  // the count, then ten seconds of fight
        bots = 0;
        if (auto* roster = Deathmatch::EnemyManager::Instance.get())
            for (const auto& e : roster->EnemysDataList()) bots += !e->isHero && !e->inReserve ? 1 : 0;
        state.ResumeTiming();
        const auto t0 = Clock::now();
        for (int i = 0; i < 60; ++i) World::Step(kFrame);
        match += Seconds(Clock::now() - t0);
        state.PauseTiming();
        platform::Services::Uninstall();
        World::Reset();
        state.ResumeTiming();
        const auto t1 = Clock::now();
        for (int i = 0; i < 60; ++i) World::Step(kFrame);
        empty += Seconds(Clock::now() - t1);
    }
    const double frames = static_cast<double>(state.iterations()) * 60;
    state.counters["match_us"] = match / frames * 1e6;
    state.counters["empty_us"] = empty / frames * 1e6;
    state.counters["ratio"] = match / empty;
    state.counters["bots"] = bots;
    World::Reset();
}
BENCHMARK(DeathmatchFrame_FiveBotsVsEmpty)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
