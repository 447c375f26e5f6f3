// Level 15's window frame after the alarm with the sun's shadows beside the same frame without,
// in one run: each iteration steps the world once and draws it twice under Mesa's software
// renderer, once with QualitySettings.shadows on and once off, in alternating order.
//
// Counters: shadows_ms and plain_ms (the mean frame, drawing and glFinish), their ratio (the
// goal: at most 2), draw_calls with shadows (the shadow map's calls included) and without.
// The window needs a display (run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1).
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include "GlWindow.h"
#include "LevelAfterAlarm.h"
#include "ScratchFolder.h"
#include "desktop/GlRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/Engine.h"
#include "platform/Platform.h"
#include "platform/Services.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

void LevelShadows_Level15WindowFrame(benchmark::State& state) {
    const bench::GlWindow window;
    if (window.error) return state.SkipWithError(window.error);
    sniper::GlRenderer renderer;
    if (const Result<void> ready = renderer.Init(); !ready) return state.SkipWithError(ready.message().c_str());
    bench::ScratchFolder folder{"sniper-bench-level-shadows"};
    bench::StartEngine(folder);
    platform::Install();
    LogCapture quiet;
    if (!bench::LoadLevelAfterTheAlarm(15)) return state.SkipWithError("level 15 did not load");

    auto draw = [&](bool shadows) {
        QualitySettings::shadows = shadows ? ShadowQuality::All : ShadowQuality::Disable;
        const auto t0 = Clock::now();
        renderer.DrawFrame(540, 960);
        SDL_GL_SwapWindow(window.window);
        glFinish();
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    draw(true);  // uploads and the shadow map's first allocation
    draw(false);
    double withShadows = 0, without = 0;
    int callsWith = 0, callsWithout = 0;
    bool shadowsFirst = true;
    for (auto _ : state) {
        World::Step(kFrame);
        for (bool shadows : {shadowsFirst, !shadowsFirst}) {
            const double ms = draw(shadows);
            (shadows ? withShadows : without) += ms;
            (shadows ? callsWith : callsWithout) = renderer.drawCalls();
        }
        shadowsFirst = !shadowsFirst;
    }
    QualitySettings::ResetToDefaults();
    platform::Services::Uninstall();
    World::Reset();
    const double n = static_cast<double>(state.iterations());
    state.counters["shadows_ms"] = withShadows / n;
    state.counters["plain_ms"] = without / n;
    state.counters["ratio"] = without > 0 ? withShadows / without : 0;
    state.counters["draw_calls"] = callsWith;
    state.counters["draw_calls_plain"] = callsWithout;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
// 300 frames: five seconds of the level after the alarm.
BENCHMARK(LevelShadows_Level15WindowFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
