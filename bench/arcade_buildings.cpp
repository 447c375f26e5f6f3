// One frame's tick of the arcade base: 100 producers and 100 converters counting their stores on
// the frame clock, and 200 paying zones each taking one unit from the hero (what a physics step's
// trigger stay does), beside a plain loop over the same counters in the same run.
//
// Counters: frame_us (the frame with its 200 buildings), zones_us (the 200 zone steps), ours_us
// (both), plain_us per frame, and ratio = ours_us / plain_us.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"
#include "game/scripts/arcade/core/Producers/ProdactionBuild.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "platform/Services.h"

namespace {

// Each world step advances the game by 1/60 s, so one batch of 240 frames covers four game
// seconds.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBuildings = 200, kZones = 200, kFrames = 240;

// The reference: the same counters as bare structs.
struct PlainStore {
    // The countdown starts at two seconds, so a bare store gains its first unit after about 120
    // frames of 1/60 s.
    float countdown = 2;
    int stored = 0, capacity = 40;
};
// The billion owed and the billion in held drop by at most 200 a frame, so the taking branch keeps
// running for the whole benchmark.
struct PlainZone {
    int owed = 1'000'000'000;
};

// Builds the base, runs one step to start it, fills the stocks and then times three batches per
// iteration. The results are assigned, not summed, so the counters show the last iteration.
void ArcadeBuildings_FrameBesidePlainLoop(benchmark::State& state) {
    bench::ScratchFolder folder{"sniper-bench-arcade-buildings"};
    engine::LogCapture quiet;
    bench::StartEngine(folder);
    SaveArcade arcade;
    arcade.FirstLoad = false;
    (void)ArcadeSaveBridge::Write(arcade);
    engine::GameObject* builds = engine::GameObject::Create("builds");
    auto* hub = engine::GameObject::Create("ArcadeGameController")->AddComponent<ArcadeGameController>();
    engine::GameObject::Create("ArcadeSetting")->AddComponent<ArcadeSetting>();
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    // No floor is made here, so without this the hero would fall while the frames run.
    heroObject->AddComponent<engine::Rigidbody>()->setUseGravity(false);
    auto* hero = heroObject->AddComponent<HeroControllerArcade>();
    hub->_buildCont = builds;
    std::vector<BuildingConstruction*> zones;
    for (int i = 0; i < kBuildings; ++i) {
        engine::GameObject* b = engine::GameObject::Create("Build_" + std::to_string(i), builds->transform());
        b->transform()->setPosition({i * 3.0f, 0, 0});
        // Even numbers become producers and odd ones converters, which gives 100 of each.
        if (i % 2 == 0) {
            b->AddComponent<BuildAutoResours>()->_resursType = ResursTypeEnum::rock;
        } else {
            auto* mill = b->AddComponent<ProdactionBuild>();
            mill->_resursInType = ResursTypeEnum::wood;
            mill->_resursOutType = ResursTypeEnum::woodBoard;
        }
    }
    for (int i = 0; i < kZones; ++i) {
        engine::GameObject* z = engine::GameObject::Create("Stroika_" + std::to_string(i), builds->transform());
        // The zones stand in a row of their own at z = 10, with the buildings at z = 0.
        z->transform()->setPosition({i * 3.0f, 0, 10});
        auto* site = z->AddComponent<BuildingConstruction>();
        // The need is far beyond what the run can deliver, so no zone gets finished and drops out
        // of the load.
        site->SetData({{1'000'000'000, ResursTypeEnum::wood}}, "Build_x");
        zones.push_back(site);
    }
    engine::World::Step(kFrame);  // Awake and Start
    hub->SetResurse(ResursTypeEnum::wood, 1'000'000'000, false);
    // Declared outside the loop because the for header already declares a Transform pointer and
    // cannot also declare an int. The children include the zones, so the component test picks out
    // the converters.
    int i = 0;
    for (engine::Transform* t = builds->transform(); i < t->childCount(); ++i)
        if (auto* mill = t->GetChild(i)->gameObject()->GetComponent<ProdactionBuild>()) mill->SetData(1, 10, 0, {});
    // Set after the first step, so nothing the hero does while starting can overwrite it.
    hero->_canSpendResurs = true;

    std::vector<PlainStore> stores(kBuildings);
    std::vector<PlainZone> plainZones(kZones);
    int held = 1'000'000'000;
    double frameUs = 0, zonesUs = 0, plainUs = 0;
    for (auto _ : state) {
        frameUs = bench::MicrosecondsPer(kFrames, [&] { engine::World::Step(kFrame); });
        // The zones are called by hand, so their cost stays out of frame_us and is added to it
        // below.
        zonesUs = bench::MicrosecondsPer(kFrames, [&] {
            for (BuildingConstruction* site : zones) site->GetResursToBuild(*hero);
        });
        plainUs = bench::MicrosecondsPer(kFrames, [&] {
            for (PlainStore& s : stores) {
                // A full store skips its countdown, so it costs one comparison from then on.
                if (s.stored >= s.capacity) continue;
                s.countdown -= kFrame;
                if (s.countdown > 0) continue;
                ++s.stored;
                s.countdown = 2;
            }
            for (PlainZone& z : plainZones)
                if (z.owed > 0 && held > 0) {
                    --z.owed;
                    --held;
                }
            // These two calls make the results count as used; otherwise the compiler could drop
            // the loops.
            benchmark::DoNotOptimize(held);
            benchmark::ClobberMemory();
        });
    }
    state.counters["frame_us"] = frameUs;
    state.counters["zones_us"] = zonesUs;
    state.counters["ours_us"] = frameUs + zonesUs;
    state.counters["plain_us"] = plainUs;
    // The guard keeps a plain time of zero from becoming a division by zero.
    state.counters["ratio"] = plainUs > 0 ? (frameUs + zonesUs) / plainUs : 0;
    // Clears the world while the log capture and the scratch folder still exist, as both are
    // destroyed on return.
    engine::World::Reset();
}
BENCHMARK(ArcadeBuildings_FrameBesidePlainLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
