/*
 * Turns the command line into checked options and drives the engine through a run of fixed 1/60 s
 * frames. ParseRunOptions tests values while no engine is running yet, and Start leans on that: it
 * dereferences the parsed clock and time-zone offset without testing them again. Start comes
 * first, then one Step per frame, then Finish; the frame costs, the step count and the starting
 * moment gather in the Runner between them. Simulated time feeds the game's clock and the input
 * script, while real time only goes into the measured costs, the frame rate and the pacing of
 * network waits.
 */
#include "Runner.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <thread>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/Reachability.h"
#include "engine/math/DateTime.h"
#include "engine/runtime/Engine.h"
#include "platform/Platform.h"
#include "platform/PlatformSettings.h"
#include "platform/Services.h"

namespace sniper {
namespace {

// The longest run the options take: eleven days of simulated time, so a frame count and the
// frame-cost list stay within what a long fits and memory holds.
constexpr double kMaxSeconds = 1'000'000;
// Sixty frames for each simulated second, so the limit is 60,000,000 frames.
constexpr double kMaxFrames = kMaxSeconds * 60;

// The run's clock must stay inside what the save's dates and the consent string hold: the TC
// string counts deciseconds since 1970 in 36 bits, which run out on 2187-10-06, and a day of
// run time stays below that.
constexpr const char* kEarliestNow = "1970-01-01T00:00:00Z";
constexpr const char* kLatestNow = "2187-10-05T00:00:00Z";

// A finite number of 0 or more ("nan", "inf" and negative numbers are refused).
std::optional<double> ParseNumber(std::string_view text) {
    // std::stod throws both for text without a number and for a value a double cannot hold; either
    // one becomes an empty result here.
    try {
        size_t used = 0;
        double v = std::stod(std::string(text), &used);
        // stod stops at the first character it cannot use, so "12x" would pass as 12 without the
        // length test.
        if (used != text.size() || !std::isfinite(v) || v < 0) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

// "+HH:MM" or "-HH:MM", within 14 hours of UTC.
std::optional<engine::TimeSpan> ParseUtcOffset(std::string_view text) {
    // The lambda indexes without a bounds check, so the length test below has to come before its
    // first call.
    auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1; };
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    for (std::size_t i : {1u, 2u, 4u, 5u})
        if (digit(i) < 0) return std::nullopt;
    // "+05:30" gives 5 and 30, which is 330 minutes against the limit of 840; "+14:00" just passes
    // and "+14:01" does not.
    const int hours = digit(1) * 10 + digit(2), minutes = digit(4) * 10 + digit(5);
    if (minutes > 59 || hours * 60 + minutes > 14 * 60) return std::nullopt;
    // The sign goes on the hours and the minutes alike: "-03:30" has to mean 210 minutes behind
    // UTC, not three hours behind and thirty minutes ahead.
    const int sign = text[0] == '-' ? -1 : 1;
    return engine::TimeSpan(0, sign * hours, sign * minutes, 0);
}

// Writes `w` and `h` only when both halves pass, so a refused text leaves the caller's size as it
// was.
bool ParseSize(std::string_view text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto a = ParseNumber(text.substr(0, x)), b = ParseNumber(text.substr(x + 1));
    if (!a || !b || *a < 64 || *b < 64 || *a > 8192 || *b > 8192) return false;
    // Refuses fractions such as 540.5. The range test above has already run, so the casts to int
    // cannot overflow.
    if (*a != static_cast<int>(*a) || *b != static_cast<int>(*b)) return false;
    w = static_cast<int>(*a);
    h = static_cast<int>(*b);
    return true;
}

// Why `dir` cannot be the data folder ("" when it can): it, or the nearest part of it that
// exists, must be a folder, as the rest is made on the first write.
std::string DataFolderProblem(const std::string& dir) {
    // An empty name means no folder was given, which is no problem here.
    if (dir.empty()) return {};
    std::error_code ec;
    // Walks upwards until something exists: for "saves/a/b" with only "saves" on disk it tries b,
    // then a, and judges "saves". The error_code overloads keep a failing lookup from throwing.
    for (std::filesystem::path p = std::filesystem::absolute(dir, ec); !p.empty(); p = p.parent_path()) {
        const std::filesystem::file_status st = std::filesystem::status(p, ec);
        if (std::filesystem::exists(st)) {
            if (std::filesystem::is_directory(st)) return {};
            // The same obstacle gets two wordings: the named path is itself a file, or a file sits
            // where one of its parent folders would have to be.
            return p == std::filesystem::absolute(dir, ec)
                       ? "\"" + dir + "\" is a file; name a folder (it is made when missing)"
                       : "\"" + dir + "\" cannot be made: \"" + p.string() + "\" is a file";
        }
        // The parent of a root is the root itself, so without this test the loop would not end
        // when the root cannot be found.
        if (p == p.parent_path()) break;
    }
    return {};
}

// The content folder when --content names none: where the engine looks by default (beside the
// program, or above it in a build inside the checkout), then where this build's content is, then
// ./content. Empty with `looked` listing the places when none holds a build list.
std::filesystem::path FindContent(std::string& looked) {
    // The order is the priority, as the first place holding a build.json wins.
    std::vector<std::filesystem::path> places = engine::Resources::ContentRootCandidates();
#ifdef SNIPER_CONTENT_DIR
    places.emplace_back(SNIPER_CONTENT_DIR);
#endif
    std::error_code ec;
    places.push_back(std::filesystem::current_path(ec) / "content");
    for (const auto& place : places) {
        if (std::filesystem::is_regular_file(place / "build.json", ec)) return place;
        // Gathers the places tried as a comma-separated list for the message Start gives when none
        // fits.
        looked += (looked.empty() ? "" : ", ") + place.lexically_normal().string();
    }
    return {};
}

// Expects ascending values and picks the nearest rank without interpolating: with 101 costs, p =
// 0.99 gives index 99, and with 4 costs p = 0.5 gives 1.5, which rounds to index 2. An empty list
// gives 0.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto i = static_cast<size_t>(std::lround(p * static_cast<double>(sorted.size() - 1)));
    return sorted[std::min(sorted.size() - 1, i)];
}

}  // namespace

std::string UsageText() {
    return "usage: sniper [--size WxH] [--screenshot FILE] [--dev-tools] [--mute] [common options]\n"
           "       sniper --headless [common options]\n"
           "common options: [--data-dir DIR] [--frames N | --seconds S] [--input FILE] [--now UTC] [--utc-offset "
           "+HH:MM]\n"
           "                [--content DIR]\n"
           "                [--network none|carrier|lan] [--platform FILE] [--scene FILE] [service options]\n"
           "--scene FILE loads that scene file (*.scene.json) in place of the start-up scene\n"
           "service options (override the data folder's platform.json, or FILE):\n" +
           platform::PlatformSettings::OptionsHelp();
}

// Each failure sets `error` and returns in one comma expression. By then `opt` may be partly
// filled, so it is of use only after ParseResult::Run. When an option is repeated the last value
// stands, except for service options, which are all kept in order.
ParseResult ParseRunOptions(int argc, char** argv, RunOptions& opt, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Only a peek at the next argument: plain flags continue without consuming it. A value is
        // taken as it stands, so "--frames --mute" tries to read "--mute" as the number and fails.
        const char* v = (i + 1 < argc) ? argv[i + 1] : nullptr;
        if (a == "--headless") {
            opt.headless = true;
            continue;
        }
        if (a == "--dev-tools") {
            opt.devTools = true;
            continue;
        }
        if (a == "--mute") {
            opt.mute = true;
            continue;
        }
        // Returns at once, so arguments after it are not looked at, while a mistake before it has
        // already been reported.
        if (a == "--help" || a == "-h") return ParseResult::Help;
        // Each name in this list needs its own branch below. The final else reads its value as
        // seconds, so a name added only here would be treated as --seconds.
        const bool runnerOption = a == "--data-dir" || a == "--frames" || a == "--seconds" || a == "--input" ||
                                  a == "--now" || a == "--utc-offset" || a == "--content" || a == "--network" ||
                                  a == "--platform" || a == "--size" || a == "--screenshot" || a == "--scene";
        bool serviceOption = false;
        if (!runnerOption) {
            // A throwaway settings object tries the option out, to learn whether the name is known
            // and the value acceptable. An unknown name is reported before a missing value, and a
            // missing value before a bad one.
            platform::PlatformSettings scratch;
            const std::string why = scratch.ApplyOption(a, v ? v : "", serviceOption);
            if (!serviceOption) return error = "unknown argument " + std::string(a), ParseResult::Error;
            if (!v) return error = std::string(a) + " needs a value", ParseResult::Error;
            if (!why.empty()) return error = why, ParseResult::Error;
        }
        if (!v) return error = std::string(a) + " needs a value", ParseResult::Error;
        ++i;
        if (serviceOption) {
            // Only the text is kept; Start applies it once the platform file has been read, so
            // that the option overrides the file.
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
        } else if (a == "--utc-offset") {
            // The result is only tested here; the text is stored and Start parses it again.
            if (!ParseUtcOffset(v))
                return error = "--utc-offset needs +HH:MM or -HH:MM, at most 14 hours (+03:00)", ParseResult::Error;
            opt.utcOffset = v;
        } else if (a == "--scene") {
            opt.sceneFile = v;
        } else if (a == "--screenshot") {
            opt.screenshot = v;
        } else if (a == "--size") {
            if (!ParseSize(v, opt.width, opt.height))
                return error = "--size needs WIDTHxHEIGHT in pixels, 64 to 8192 each (540x960)", ParseResult::Error;
        } else if (a == "--frames") {
            auto n = ParseNumber(v);
            // The range is tested before the cast to long below, and the floor comparison refuses
            // fractions. Zero frames are accepted.
            if (!n || *n > kMaxFrames || *n != std::floor(*n))
                return error =
                           "--frames needs a whole number from 0 to " + std::to_string(static_cast<long>(kMaxFrames)),
                       ParseResult::Error;
            opt.frames = static_cast<long>(*n);
        } else {
            auto s = ParseNumber(v);
            if (!s || *s > kMaxSeconds)
                return error = "--seconds needs a number of seconds from 0 to " +
                               std::to_string(static_cast<long>(kMaxSeconds)),
                       ParseResult::Error;
            opt.seconds = *s;
        }
    }
    // Rules between options wait until the loop is over, so the order of the arguments does not
    // matter. A given 0 still counts as given, because the optionals are tested for presence and
    // not for their value.
    if (opt.frames && opt.seconds) return error = "give --frames or --seconds, not both", ParseResult::Error;
    if (opt.headless && !opt.screenshot.empty())
        return error = "--screenshot needs the window; leave out --headless", ParseResult::Error;
    if (!opt.screenshot.empty() && !opt.frames && !opt.seconds)
        return error = "--screenshot needs --frames N or --seconds S (which frame to keep)", ParseResult::Error;
    if (!opt.network.empty() && !engine::io::Reachability::Parse(opt.network))
        return error = "--network needs none, carrier or lan", ParseResult::Error;
    // This also covers the default of RunOptions::now, so Start can count on a time that parses.
    const std::optional<engine::DateTime> now = engine::DateTime::Parse(opt.now);
    if (!now) return error = "--now needs a date and time such as 2026-01-01T00:00:00Z", ParseResult::Error;
    // Compared in UTC, so a time written with an offset is judged by the instant it stands for.
    const std::int64_t ticks = now->ToUniversalTime().ticks();
    if (ticks < engine::DateTime::Parse(kEarliestNow)->ticks() || ticks > engine::DateTime::Parse(kLatestNow)->ticks())
        return error = std::string("--now needs a time from ") + kEarliestNow + " to " + kLatestNow +
                       " (the save and the consent string hold no other)",
               ParseResult::Error;
    if (auto why = DataFolderProblem(opt.dataDir); !why.empty()) return error = "--data-dir " + why, ParseResult::Error;
    std::error_code ec;
    if (!opt.contentDir.empty() &&
        !std::filesystem::is_regular_file(std::filesystem::path(opt.contentDir) / "build.json", ec))
        return error = "--content \"" + opt.contentDir + "\" holds no build.json (the build list of a content folder)",
               ParseResult::Error;
    if (!opt.sceneFile.empty() && !std::filesystem::is_regular_file(opt.sceneFile, ec))
        return error = "--scene \"" + opt.sceneFile + "\" is no file (name a scene file, *.scene.json)",
               ParseResult::Error;
    return ParseResult::Run;
}

long Runner::FrameBudget(long fallback) const {
    // --frames wins over --seconds. Seconds round to the nearest frame: 2.51 s is 150.6 frames and
    // gives 151.
    return options_.frames    ? *options_.frames
           : options_.seconds ? std::lround(*options_.seconds / kFrameSeconds)
                              : fallback;
}

// Expects options that ParseRunOptions accepted. The input script is loaded before anything global
// is touched, so a bad script leaves the clock and the engine alone.
engine::Result<void> Runner::Start(const RunOptions& opt) {
    using engine::ErrorCode;
    using engine::Fail;
    options_ = opt;
    if (!opt.inputFile.empty()) {
        if (engine::Result<void> loaded = script_.LoadFile(opt.inputFile); !loaded) return loaded;
    }

    // The run's clock starts at a fixed instant and follows simulated time, so a replay is exact.
    const std::int64_t startTicks = engine::DateTime::Parse(opt.now)->ToUniversalTime().ticks();
    // The lambda outlives this call, so it holds the start by value. A tick is 100 ns: after 2.5
    // simulated seconds the clock stands 25,000,000 ticks past the start.
    engine::DateTime::SetUtcClock([startTicks] {
        return startTicks + static_cast<std::int64_t>(static_cast<double>(engine::Time::realtimeSinceStartup()) * 1e7);
    });

    // Calendar days and league seasons turn at local midnight: a run names its time zone.
    if (!opt.utcOffset.empty()) engine::DateTime::SetFixedLocalOffset(*ParseUtcOffset(opt.utcOffset));

    engine::EngineSettings settings;
    settings.dataFolder = opt.dataDir;
    settings.contentRoot = opt.contentDir;
    if (settings.contentRoot.empty()) {
        std::string looked;
        settings.contentRoot = FindContent(looked);
        if (settings.contentRoot.empty())
            return Fail(ErrorCode::NotFound, "no game content found (a folder with build.json); looked in " + looked +
                                                 "; give --content DIR");
    }
    engine::Engine::Init(settings);
    platform::Install();
    engine::World::Reset();

    // The phone's services: the data folder's platform.json (or --platform FILE), then the options.
    platform::PlatformSettings services;
    // With --platform the data folder's own settings file is neither read nor created by this
    // code.
    if (!opt.platformFile.empty()) {
        if (auto why = platform::PlatformSettings::LoadFile(opt.platformFile, services); !why.empty())
            return Fail(ErrorCode::InvalidArgument, why);
    } else {
        services = platform::PlatformSettings::LoadOrCreate();
    }
    // Runs after the file is loaded and in command-line order, so an option beats the file and a
    // later option beats an earlier one. `known` is not looked at, as ParseRunOptions has refused
    // unknown names.
    for (const auto& [option, value] : opt.platform) {
        bool known = false;
        if (auto why = services.ApplyOption(option, value, known); !why.empty())
            return Fail(ErrorCode::InvalidArgument, why);
    }
    // Applied last, so --network overrides the file and the service options; when it is empty
    // their value stays.
    if (!opt.network.empty()) services.device.network = opt.network;
    platform::Services::Install(services);
    // The scene's own errors are logged; the player is told which scene it was.
    if (!opt.sceneFile.empty()) {
        if (engine::Result<void> loaded = engine::SceneManager::LoadSceneFromFile(opt.sceneFile); !loaded)
            return Fail(loaded.code(), "the scene file \"" + opt.sceneFile + "\" could not be loaded");
    } else if (engine::Result<void> loaded = engine::SceneManager::LoadScene(0); !loaded)
        return Fail(loaded.code(), "the start-up scene (build index 0) could not be loaded");
    // Reserves for the expected frames, or 600 when no length was given. The cap of 1,048,576
    // entries holds this to 8 MB where the longest run would ask for 480 MB; a longer run lets the
    // vector grow.
    costs_.reserve(static_cast<size_t>(std::clamp(FrameBudget(600), 0L, 1L << 20)));
    // Taken after loading, so the set-up does not lower the reported frame rate.
    started_ = std::chrono::steady_clock::now();
    return engine::Ok();
}

void Runner::Step(long index, bool feedScript) {
    // Feeds the events up to the end of this frame: frame 0 takes those up to 1/60 s. Multiplying
    // the index, rather than adding up steps, keeps rounding errors from piling up over a long
    // run.
    if (feedScript) script_.FeedUntil(static_cast<double>(index + 1) * kFrameSeconds);
    // Starts after the script is fed, and the cost is stored before any sleep below, so a cost
    // covers the world step alone. The sleep does count in the wall time behind the frame rate.
    const auto t0 = std::chrono::steady_clock::now();
    engine::World::Step(static_cast<float>(kFrameSeconds));
    costs_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    ++stepped_;
    // The network answers in real time: while a transfer runs, a headless frame lasts at least
    // its 1/60 s, so the game's waits on it (counted in frames) see what a phone would. The
    // window is paced to real time already.
    if (options_.headless && engine::io::HttpRequest::TransfersInFlight() > 0)
        std::this_thread::sleep_until(t0 + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(kFrameSeconds)));
}

std::string Runner::Finish() {
    // Read before Quit, so shutting down is not counted in the frame rate.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    engine::Engine::Quit();
    // Taken after Quit, so it covers the state as quitting left it; hashes are comparable only
    // between runs that keep this order.
    const std::uint64_t hash = engine::StateHash();
    // Sorts a copy, because lastCostMs reads the last element of `costs_` as the latest frame.
    std::vector<double> sorted = costs_;
    std::sort(sorted.begin(), sorted.end());
    const double fps = wall > 0 ? static_cast<double>(stepped_) / wall : 0;
    char line[160];
    std::snprintf(line, sizeof line, "frames=%ld fps=%.0f median_ms=%.4f p99_ms=%.4f hash=%016" PRIx64, stepped_, fps,
                  Percentile(sorted, 0.5), Percentile(sorted, 0.99), hash);
    return line;
}

}  // namespace sniper
