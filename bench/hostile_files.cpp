// What refusing a hostile settings file costs next to reading a normal one: the default
// platform.json read and parsed, against 50 MB of brackets in its place (refused by its size
// before a byte is read) and 1 MiB of brackets (within the size cap, refused by the depth scan).
// Each reports its time, and the heap it needed at its peak as "peak_bytes"; the refusals also
// report "time_ratio" and "memory_ratio" against the normal file measured first in the same run.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "engine/io/JsonFile.h"
#include "engine/io/Storage.h"
#include "platform/PlatformSettings.h"

namespace {

std::atomic<std::size_t> liveBytes{0}, peakBytes{0};

void Count(void* p) {
    if (!p) return;
    const std::size_t now = liveBytes += malloc_usable_size(p);
    for (std::size_t peak = peakBytes; now > peak && !peakBytes.compare_exchange_weak(peak, now);) {}
}

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}
// Pairs with the malloc in operator new above.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (p) liveBytes -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

namespace fs = std::filesystem;
using engine::io::JsonFile;

// The cap and depth platform.json is read with.
constexpr engine::io::JsonLimits kLimits{1u << 20, 8};

struct Folder {
    fs::path path = fs::temp_directory_path() / ("sniper-bench-files-" + std::to_string(getpid()));
    Folder() {
        fs::create_directories(path);
        engine::io::Storage::SetDataFolder(path);
        std::ofstream(path / "normal.json") << platform::PlatformSettings().Write();
        std::ofstream big(path / "brackets50.json", std::ios::binary);
        const std::string chunk(1 << 20, '[');
        for (int i = 0; i < 50; ++i) big << chunk;
        std::ofstream(path / "brackets1.json", std::ios::binary) << std::string((1 << 20) - 1, '[');
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

double normalSeconds = 0;
double normalPeak = 0;

// One read of `name`, timed by hand so the ratio uses the same clock for every case.
void ReadFile(benchmark::State& state, const char* name, engine::io::JsonFileState expected, bool reference) {
    TheFolder();
    double seconds = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = liveBytes;
        peakBytes = before;
        const auto start = std::chrono::steady_clock::now();
        const auto read = JsonFile::Read(name, kLimits);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peak = std::max(peak, peakBytes - before);
        if (read.state != expected) state.SkipWithError(("unexpected outcome: " + read.error).c_str());
        benchmark::DoNotOptimize(read);
    }
    const double perRead = seconds / static_cast<double>(state.iterations());
    state.counters["peak_bytes"] = static_cast<double>(peak);
    if (reference) {
        normalSeconds = perRead;
        normalPeak = static_cast<double>(peak);
    } else if (normalSeconds > 0) {
        state.counters["time_ratio"] = perRead / normalSeconds;
        state.counters["memory_ratio"] = static_cast<double>(peak) / normalPeak;
    }
}

void BM_NormalPlatformJson(benchmark::State& state) {
    ReadFile(state, "normal.json", engine::io::JsonFileState::Read, true);
}
void BM_Refused50MBOfBrackets(benchmark::State& state) {
    ReadFile(state, "brackets50.json", engine::io::JsonFileState::Damaged, false);
}
void BM_Refused1MiBOfBrackets(benchmark::State& state) {
    ReadFile(state, "brackets1.json", engine::io::JsonFileState::Damaged, false);
}

}  // namespace

BENCHMARK(BM_NormalPlatformJson);
BENCHMARK(BM_Refused50MBOfBrackets);
BENCHMARK(BM_Refused1MiBOfBrackets);
