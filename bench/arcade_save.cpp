// The arcade's full save on leaving (every building record refreshed, then the arcade file written)
// with 60 building records, beside one write of the campaign save in the same run: the arcade's
// quit sequence should cost about what the campaign pays for one save.
//
// Counters: arcade_us and main_us per save, and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/Buildings/PlaceForBuild.h"
#include "platform/Services.h"

namespace {

void ArcadeSave_60BuildingsBesideMainSave(benchmark::State& state) {
    bench::ScratchFolder folder{"sniper-bench-arcade-save"};
    engine::LogCapture quiet;
    bench::StartEngine(folder);
    SaveArcade arcade;
    arcade.FirstLoad = false;
    (void)ArcadeSaveBridge::Write(arcade);
    engine::GameObject* builds = engine::GameObject::Create("builds");
    auto* hub = engine::GameObject::Create("ArcadeGameController")->AddComponent<ArcadeGameController>();
    hub->_buildCont = builds;
    hub->LoadBuildData();  // nothing saved yet; from here the hub records and refreshes the children
    for (int i = 0; i < 60; ++i) {
        // Half finished buildings, half places that answer for their own record.
        const std::string name = (i % 2 ? "Place_" : "Build_") + std::to_string(i);
        engine::GameObject* b = engine::GameObject::Create(name, builds->transform());
        b->transform()->setPosition({i * 1.5f, 0, -i * 0.25f});
        if (i % 2) {
            auto* place = b->AddComponent<PlaceForBuild>();
            place->_nameStroika = "Stroika_" + std::to_string(i);
            place->_resursNeed = {{40, ResursTypeEnum::wood}, {25, ResursTypeEnum::rock}};
            hub->SaveBuildData(name, BuildSave::BuildTypeEnum::place);
        } else {
            hub->SaveBuildData(name, BuildSave::BuildTypeEnum::none);
        }
    }
    const Save main = SaveFile::Load();
    double arcadeUs = 0, mainUs = 0;
    for (auto _ : state) {
        arcadeUs = bench::MicrosecondsPer(20, [hub] {
            hub->SavaAllBuildData();
            hub->Save();
        });
        mainUs = bench::MicrosecondsPer(20, [&main] { (void)SaveFile::Write(main); });
    }
    state.counters["arcade_us"] = arcadeUs;
    state.counters["main_us"] = mainUs;
    state.counters["ratio"] = mainUs > 0 ? arcadeUs / mainUs : 0;
    engine::World::Reset();
}
BENCHMARK(ArcadeSave_60BuildingsBesideMainSave)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
