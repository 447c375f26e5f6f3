// The arena shooter in one program beside its references:
//  - Arena_RoomLoadBesideBake: a room load as the arena controller does it (the Snow_3 template
//    instantiated under the controller, its bake folders gathered, the navigation mesh baked, the
//    scene's folders put back) beside NavMeshSurface::BuildNavMesh on the same room's geometry.
//  - Arena_FrameBesideEmpty: a headless frame of "shooter_snow" with the hero walking through its
//    first room on the stick (camera, HUD, stick, bars) beside an empty scene's frame.
// Counters: the medians of both sides in ms and their ratio, and for the frame its p99 as a share of
// the 16.7 ms frame (the goal rows in bench/goals.tsv).
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/runtime/Engine.h"
#include "game/Arcade/Shooter/FolderList.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/foundation/Save.h"
#include "game/foundation/SaveFile.h"
#include "platform/Platform.h"
#include "platform/Services.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}
double Median(const std::vector<double>& v) { return Percentile(v, 0.5); }

struct Program {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "sniper-bench-arena";
    LogCapture quiet;
    Program() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        EngineSettings settings;
        settings.dataFolder = folder;
        settings.contentRoot = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";
        Engine::Init(settings);
        platform::Install();
    }
    ~Program() {
        World::Reset();
        std::filesystem::remove_all(folder);
    }
};

void Arena_RoomLoadBesideBake(benchmark::State& state) {
    Program program;
    World::Reset();
    GameObject* manager = GameObject::Create("LevelManager");
    manager->AddComponent<LevelManager>();
    GameObject* entrance = GameObject::Create("Entrance");
    manager->GetComponent<LevelManager>()->navBakeFolders = {Ref<GameObject>(entrance)};
    const Ref<GameObject> room = Resources::Load<GameObject>("Levels/Snow_3");
    if (!room) {
        state.SkipWithError("no room template Levels/Snow_3");
        return;
    }
    GameObject* reference = Object::Instantiate(room.get(), Vector3::zero(), Quaternion::identity(), nullptr);
    auto* surface = reference->GetComponentInChildren<NavMeshSurface>();
    std::vector<double> load, bake;
    for (auto _ : state) {
        auto t0 = Clock::now();
        GameObject* level =
            Object::Instantiate(room.get(), Vector3::zero(), Quaternion::identity(), manager->transform());
        level->GetComponentInChildren<FolderList>()->BakeNavMesh();
        load.push_back(Ms(Clock::now() - t0));
        Object::DestroyImmediate(level);
        t0 = Clock::now();
        benchmark::DoNotOptimize(surface->BuildNavMesh());
        bake.push_back(Ms(Clock::now() - t0));
    }
    state.counters["room_load_ms"] = Median(load);
    state.counters["bare_bake_ms"] = Median(bake);
    state.counters["ratio"] = Median(bake) > 0 ? Median(load) / Median(bake) : 0;
}
BENCHMARK(Arena_RoomLoadBesideBake)->Iterations(40)->Unit(benchmark::kMillisecond);

void Arena_FrameBesideEmpty(benchmark::State& state) {
    Program program;
    World::Reset();
    platform::Services::Install(platform::PlatformSettings{});
    Save save;
    save.currentContract = 2;
    if (!SaveFile::Write(save) || !SceneManager::LoadScene(93)) {
        state.SkipWithError("shooter_snow did not load");
        return;
    }
    for (int i = 0; i < 120; ++i) World::Step(kFrame);  // past the intro
    Input::FeedTouch(0, Input::FingerEvent::Down, {270, 250});
    World::Step(kFrame);
    Input::FeedTouch(0, Input::FingerEvent::Move, {270, 300});  // a slow walk up the room
    World::Step(kFrame);
    std::vector<double> arena;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        World::Step(kFrame);
        arena.push_back(Ms(Clock::now() - t0));
    }
    platform::Services::Uninstall();
    World::Reset();
    GameObject::Create("Nothing");
    World::Step(kFrame);
    std::vector<double> empty;
    for (std::size_t i = 0; i < arena.size(); ++i) {
        const auto t0 = Clock::now();
        World::Step(kFrame);
        empty.push_back(Ms(Clock::now() - t0));
    }
    state.counters["arena_median_ms"] = Median(arena);
    state.counters["arena_p99_ms"] = Percentile(arena, 0.99);
    state.counters["share_of_frame_pct"] = 100.0 * Percentile(arena, 0.99) / (1000.0 / 60.0);
    state.counters["empty_median_ms"] = Median(empty);
    state.counters["ratio"] = Median(empty) > 0 ? Median(arena) / Median(empty) : 0;
}
// 300 frames: five seconds of walking, the whole first room.
BENCHMARK(Arena_FrameBesideEmpty)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
