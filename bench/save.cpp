// Write and read of a full save (12 skins, 12 rifles, 8 faces, a full 7-day calendar), the work
// the game does after nearly every change; the aim is under 100 µs per save. Where mono is
// installed, the reference runtime's BinaryFormatter does the same graph in the same run and the
// ratio (its time / ours) is reported as a counter.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/io/nrbf/Nrbf.h"
#include "game/foundation/SaveFile.h"
#include "tests/engine/io/nrbf/MonoInterop.h"
#include "tests/game/foundation/SaveSamples.h"

namespace {

namespace nrbf = engine::io::nrbf;

const Save& Full() {
    static const Save save = save_test::FullSave();
    return save;
}

/// Nanoseconds per write+read of the same graph by the reference runtime; 0 without mono.
double ReferenceNanoseconds() {
    static const double ns = [] {
        std::string why;
        const nrbf_test::MonoInterop* mono = nrbf_test::MonoInterop::Get(&why);
        if (!mono) {
            std::fprintf(stderr, "no reference timing: %s\n", why.c_str());
            return 0.0;
        }
        const auto file = mono->Folder() / "bench-save";
        nrbf_test::MonoInterop::WriteBytes(file, nrbf::Write(Full(), SaveFile::WriteOptions()));
        std::string out;
        if (mono->Run({"bench", file.string(), "3000"}, &out) != 0) {
            std::fprintf(stderr, "reference timing failed: %s\n", mono->LastError().c_str());
            return 0.0;
        }
        const auto at = out.find("ns_per_save ");
        return at == std::string::npos ? 0.0 : std::stod(out.substr(at + 12));
    }();
    return ns;
}

void BM_WriteSave(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = nrbf::Write(Full(), SaveFile::WriteOptions());
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMicrosecond);

void BM_ReadSave(benchmark::State& state) {
    const auto bytes = nrbf::Write(Full(), SaveFile::WriteOptions());
    for (auto _ : state) {
        auto read = nrbf::Read<Save>(bytes, SaveFile::ReadOptions());
        if (!read) state.SkipWithError(read.status.error.c_str());
        benchmark::DoNotOptimize(read.record->money);
    }
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMicrosecond);

void BM_WriteAndReadSave(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        const auto bytes = nrbf::Write(Full(), SaveFile::WriteOptions());
        auto read = nrbf::Read<Save>(bytes, SaveFile::ReadOptions());
        benchmark::DoNotOptimize(read.record->money);
        ++rounds;
    }
    const double ours = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                        double(rounds ? rounds : 1);
    if (const double reference = ReferenceNanoseconds(); reference > 0) {
        state.counters["reference_us"] = reference / 1000.0;
        state.counters["reference_ratio"] = reference / ours;
    }
}
BENCHMARK(BM_WriteAndReadSave)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A hostile file of the reference runtime's shape: one 12 MB text referenced 500,000 times in
// the old equipment queue. The reader must refuse it within its memory budget, in well under a
// second (copying every reference would need 6 TB).
void BM_RefuseSharedText(benchmark::State& state) {
    static const auto hostile = save_test::SharedTextSave(12u << 20, 500'000);
    for (auto _ : state) {
        auto read = nrbf::Read<Save>(hostile, SaveFile::ReadOptions());
        if (read) state.SkipWithError("the hostile file was accepted");
        benchmark::DoNotOptimize(read.status.error.data());
    }
    state.counters["file_bytes"] = double(hostile.size());
}
BENCHMARK(BM_RefuseSharedText)->Unit(benchmark::kMillisecond);

}  // namespace
