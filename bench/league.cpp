// The league against its bare references, in one run:
//   League_PlaceVsStableSort      the place query over a 10,000-row roster (sorted in place,
//                                 stably) beside a plain std::stable_sort of the same scores
//                                 (counters: place_us, plain_us, ratio = place / plain)
//   League_TableBuildVsStableSort the table window of the shipped league canvas built over 20 and
//                                 10,000 rows beside the same plain sort (build_us, row_us, ratio)
//   League_FileVsDirectCalls      one save and one load of a 20-row season file beside the same
//                                 JSON, AES and Base64 calls made directly with a plain file write
//                                 and read (counters: league_us, direct_us, ratio), and beside them
//                                 with the durable write the file needs, synced and renamed
//                                 (durable_us, ratio_durable)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/io/Crypto.h"
#include "engine/io/JsonUtility.h"
#include "engine/io/Storage.h"
#include "game/progression/Leaderboard/LeagueController.h"

namespace {

using Clock = std::chrono::steady_clock;
double Micro(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

LeaderboardData Roster(int rows) {
    LeaderboardData d;
    engine::Random::SeedScope seed(7);
    for (int i = 0; i < rows; ++i) {
        PlayerInfo p;
        p.name = "Bot" + std::to_string(i);
        p.score = engine::Random::Range(0, 5000);  // many equal scores
        p.isMainPlayer = i == rows / 2;
        d.playersList->push_back(p);
    }
    d.seasonStartDate = "2026-03-06T00:00:00.0000000+00:00";
    d.seasonEndDate = "2026-03-09T00:00:00.0000000+00:00";
    d.xValue = 140;
    d.playerName = "Player1234567";
    return d;
}

void League_PlaceVsStableSort(benchmark::State& state) {
    LeagueController league;
    const LeaderboardData base = Roster(10000);
    std::vector<int> scores;
    for (const PlayerInfo& p : *base.playersList) scores.push_back(p.score);
    double placeUs = 0, plainUs = 0;
    for (auto _ : state) {
        league.leaderboardData = base;
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(league.GetPlayerPlaceInLegue());
        placeUs += Micro(Clock::now() - t0);
        std::vector<int> plain = scores;
        t0 = Clock::now();
        std::stable_sort(plain.begin(), plain.end(), std::greater<>());
        benchmark::DoNotOptimize(plain.data());
        plainUs += Micro(Clock::now() - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["place_us"] = placeUs / n;
    state.counters["plain_us"] = plainUs / n;
    state.counters["ratio"] = placeUs / plainUs;
}
BENCHMARK(League_PlaceVsStableSort)->Unit(benchmark::kMicrosecond);

// The file's calls made directly: JSON, AES and Base64, then a plain write and read; `durable`
// writes as the storage must, a temporary file synced and renamed over the old one, the folder synced.
void DirectSaveAndLoad(const LeaderboardData& data, const std::vector<std::uint8_t>& key,
                       const std::filesystem::path& path, bool durable) {
    const std::string json = engine::io::JsonUtility::ToJson(data);
    const auto cipher = engine::io::Aes::EncryptCbc(key, LeagueController::kFileIv, engine::io::ToBytes(json));
    const std::string text = engine::io::Base64::Encode(cipher.value());
    if (durable) {
        std::string temp = path.string() + ".XXXXXX";
        const int fd = mkstemp(temp.data());
        benchmark::DoNotOptimize(write(fd, text.data(), text.size()));
        fsync(fd);
        close(fd);
        std::rename(temp.c_str(), path.c_str());
        const int dir = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        fsync(dir);
        close(dir);
    } else {
        std::ofstream(path) << text;
    }
    std::stringstream read;
    read << std::ifstream(path).rdbuf();
    const auto plain =
        engine::io::Aes::DecryptCbc(key, LeagueController::kFileIv, engine::io::Base64::Decode(read.str()).value());
    benchmark::DoNotOptimize(engine::io::JsonUtility::FromJson<LeaderboardData>(engine::io::ToText(plain.value())));
}

// The table window built over the roster from the shipped league canvas: one row template
// copied, filled and placed a row, the place query first.
void League_TableBuildVsStableSort(benchmark::State& state) {
    engine::Engine::Init();
    engine::Resources::SetContentRoot(std::filesystem::path(SNIPER_SOURCE_DIR) / "content");
    const int rows = static_cast<int>(state.range(0));
    const LeaderboardData base = Roster(rows);
    std::vector<int> scores;
    for (const PlayerInfo& p : *base.playersList) scores.push_back(p.score);
    double buildUs = 0, plainUs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::World::Reset();
        auto* league = engine::GameObject::Create("League")->AddComponent<LeagueController>();
        for (int i = 0; i < 5; ++i) league->leaguesList.push_back(LeagueInfo{"bronze", {}, 15000, 40000});
        league->leaderboardData = base;
        engine::GameObject* canvas = engine::Object::Instantiate(
            engine::Resources::Load<engine::GameObject>("prebaf/UI/Leaderboard/LeaderboardCanvasPrefab").get());
        engine::GameObject* table = canvas->transform()->GetChild(0)->gameObject();
        state.ResumeTiming();
        auto t0 = Clock::now();
        table->SetActive(true);
        buildUs += Micro(Clock::now() - t0);
        std::vector<int> plain = scores;
        t0 = Clock::now();
        std::stable_sort(plain.begin(), plain.end(), std::greater<>());
        benchmark::DoNotOptimize(plain.data());
        plainUs += Micro(Clock::now() - t0);
    }
    engine::World::Reset();
    const double n = static_cast<double>(state.iterations());
    state.counters["build_us"] = buildUs / n;
    state.counters["plain_us"] = plainUs / n;
    state.counters["row_us"] = buildUs / n / rows;
    state.counters["ratio"] = buildUs / plainUs;
}
BENCHMARK(League_TableBuildVsStableSort)->Arg(20)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

void League_FileVsDirectCalls(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sniper-bench-league";
    std::filesystem::create_directories(folder);
    engine::io::Storage::SetDataFolder(folder);
    LeagueController league;
    league.saveFilePath = "leaderboard";
    league.leaderboardData = Roster(20);
    const auto key = LeagueController::FileKey(league.encryptionKey);
    double leagueUs = 0, directUs = 0, durableUs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        league.SaveLeaderboardData();
        league.LoadLeaderboardData();
        leagueUs += Micro(Clock::now() - t0);

        t0 = Clock::now();
        DirectSaveAndLoad(*league.leaderboardData, key, folder / "direct", false);
        directUs += Micro(Clock::now() - t0);

        t0 = Clock::now();
        DirectSaveAndLoad(*league.leaderboardData, key, folder / "durable", true);
        durableUs += Micro(Clock::now() - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["league_us"] = leagueUs / n;
    state.counters["direct_us"] = directUs / n;
    state.counters["durable_us"] = durableUs / n;
    state.counters["ratio"] = leagueUs / directUs;
    state.counters["ratio_durable"] = leagueUs / durableUs;
    std::filesystem::remove_all(folder);
}
BENCHMARK(League_FileVsDirectCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
