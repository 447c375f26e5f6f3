// The game's program. Headless it steps fixed 1/60 s frames from build index 0 and reports how the
// run went; the desktop window comes later.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Reachability.h"
#include "engine/math/DateTime.h"
#include "engine/runtime/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/Services.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string contentDir;
    std::string network;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string inputFile;
    std::string now = "2026-01-01T00:00:00Z";
    std::string platformFile;
    std::vector<std::pair<std::string, std::string>> platform;  ///< Service options, in order.
};

int Usage(const std::string& why) {
    std::fprintf(stderr,
                 "sniper: %s\n"
                 "usage: sniper --headless [--data-dir DIR] [--frames N | --seconds S] [--input FILE] [--now UTC] [--content DIR]\n"
                 "                      [--network none|carrier|lan] [--platform FILE] [service options]\n"
                 "service options (override the data folder's platform.json, or FILE):\n%s",
                 why.c_str(), platform::PlatformSettings::OptionsHelp().c_str());
    return 2;
}

std::optional<double> ParseNumber(std::string_view text) {
    try {
        size_t used = 0;
        double v = std::stod(std::string(text), &used);
        if (used != text.size() || v < 0) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto i = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(sorted.size() - 1, i)];
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const char* v = (i + 1 < argc) ? argv[i + 1] : nullptr;
        if (a == "--headless") {
            opt.headless = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            Usage("runs the game");
            return 0;
        }
        const bool runnerOption = a == "--data-dir" || a == "--frames" || a == "--seconds" || a == "--input" ||
                                  a == "--now" || a == "--content" || a == "--network" || a == "--platform";
        bool serviceOption = false;
        if (!runnerOption) {
            platform::PlatformSettings scratch;
            const std::string error = scratch.ApplyOption(a, v ? v : "", serviceOption);
            if (!serviceOption) return Usage("unknown argument " + std::string(a));
            if (!v) return Usage(std::string(a) + " needs a value");
            if (!error.empty()) return Usage(error);
        }
        if (!v) return Usage(std::string(a) + " needs a value");
        ++i;
        if (serviceOption) {
            opt.platform.emplace_back(a, v);
        } else if (a == "--platform") {
            opt.platformFile = v;
        } else if (a == "--data-dir") {
            opt.dataDir = v;
        } else if (a == "--input") {
            opt.inputFile = v;
        } else if (a == "--network") {
            opt.network = v;
        } else if (a == "--content") {
            opt.contentDir = v;
        } else if (a == "--now") {
            opt.now = v;
        } else if (a == "--frames") {
            auto n = ParseNumber(v);
            if (!n || *n != static_cast<double>(static_cast<long>(*n))) return Usage("--frames needs a whole number");
            opt.frames = static_cast<long>(*n);
        } else {
            auto s = ParseNumber(v);
            if (!s) return Usage("--seconds needs a number of seconds");
            opt.seconds = *s;
        }
    }
    if (!opt.headless) return Usage("the desktop window is not built yet; run with --headless");
    if (opt.frames && opt.seconds) return Usage("give --frames or --seconds, not both");

    const long frames = opt.frames    ? *opt.frames
                        : opt.seconds ? static_cast<long>(*opt.seconds / kFrameSeconds + 0.5)
                                      : 600;

    engine::ScriptedInput script;
    if (!opt.inputFile.empty()) {
        std::string error;
        if (!script.LoadFile(opt.inputFile, error)) {
            std::fprintf(stderr, "sniper: %s\n", error.c_str());
            return 1;
        }
    }

    // The run's clock starts at a fixed instant and follows simulated time, so a replay is exact.
    const auto start = engine::DateTime::Parse(opt.now);
    if (!start) return Usage("--now needs a date and time such as 2026-01-01T00:00:00Z");
    const std::int64_t startTicks = start->ToUniversalTime().ticks();
    engine::DateTime::SetUtcClock([startTicks] {
        return startTicks + static_cast<std::int64_t>(
                                static_cast<double>(engine::Time::realtimeSinceStartup()) * 1e7);
    });

    if (!opt.network.empty() && !engine::io::Reachability::Parse(opt.network))
        return Usage("--network needs none, carrier or lan");

    engine::EngineSettings settings;
    settings.dataFolder = opt.dataDir;
    settings.contentRoot = opt.contentDir;
    engine::Engine::Init(settings);
    engine::World::Reset();

    // The phone's services: the data folder's platform.json (or --platform FILE), then the options.
    platform::PlatformSettings services;
    if (!opt.platformFile.empty()) {
        if (auto error = platform::PlatformSettings::LoadFile(opt.platformFile, services); !error.empty()) {
            std::fprintf(stderr, "sniper: %s\n", error.c_str());
            return 1;
        }
    } else {
        services = platform::PlatformSettings::LoadOrCreate();
    }
    for (const auto& [option, value] : opt.platform) {
        bool known = false;
        if (auto error = services.ApplyOption(option, value, known); !error.empty()) return Usage(error);
    }
    if (!opt.network.empty()) services.device.network = opt.network;
    platform::Services::Install(services);
    if (!engine::SceneManager::LoadScene(0)) {
        std::fprintf(stderr, "sniper: the start-up scene (build index 0) could not be loaded\n");
        return 1;
    }

    std::vector<double> costs;
    costs.reserve(static_cast<size_t>(frames));
    using Clock = std::chrono::steady_clock;
    const auto runStart = Clock::now();
    for (long f = 0; f < frames; ++f) {
        script.FeedUntil(static_cast<double>(f + 1) * kFrameSeconds);
        const auto t0 = Clock::now();
        engine::World::Step(static_cast<float>(kFrameSeconds));
        costs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    const double wall = std::chrono::duration<double>(Clock::now() - runStart).count();
    engine::Engine::Quit();

    std::sort(costs.begin(), costs.end());
    const double fps = wall > 0 ? static_cast<double>(frames) / wall : 0;
    std::printf("frames=%ld fps=%.0f median_ms=%.4f p99_ms=%.4f hash=%016" PRIx64 "\n", frames, fps,
                Percentile(costs, 0.5), Percentile(costs, 0.99), engine::StateHash());
    return 0;
}
