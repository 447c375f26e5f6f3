// The run-time batcher over 1,000 crates of one material in one chunk beside one bare
// Mesh::CombineMeshes call on the same meshes and matrices: the batcher's own work (grouping by
// shadow settings and material, batching by vertex count, the new object) must stay within 1.2
// of the merge itself. The scene is rebuilt outside the timed part each round.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "game/weapons/rendering/RuntimeStaticBatcher.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCrates = 1000;

struct CrateYard {
    RuntimeStaticBatcher* batcher = nullptr;
    std::vector<CombineInstance> reference;
    CrateYard() {
        World::Reset();
        Mesh* box = Mesh::CreatePrimitive(PrimitiveType::Cube);
        Material* wood = RenderSystem::Keep(std::make_unique<Material>());
        GameObject* root = GameObject::Create("Batcher");
        root->SetActive(false);
        auto* area = root->AddComponent<BoxCollider>();
        area->setSize({100, 10, 100});
        batcher = root->AddComponent<RuntimeStaticBatcher>();
        batcher->boundsCollider = area;
        batcher->stepSize = {100, 10, 100};
        for (int i = 0; i < kCrates; ++i) {
            GameObject* crate = GameObject::Create("crate" + std::to_string(i));
            crate->transform()->setPosition(
                {static_cast<float>(i % 40) * 2 - 40, 0.5f, static_cast<float>(i / 40) * 2 - 25});
            auto* f = crate->AddComponent<MeshFilter>();
            f->sharedMesh = box;
            auto* r = crate->AddComponent<MeshRenderer>();
            r->setSharedMaterial(wood);
            batcher->meshFilters.emplace_back(f);
            batcher->meshRenderers.emplace_back(r);
            reference.push_back({Ref<Mesh>(box), 0,
                                 Matrix4x4::TRS(crate->transform()->position(), crate->transform()->rotation(),
                                                crate->transform()->lossyScale())});
        }
    }
};

void Batcher_1000CratesVsOneCombineMeshes(benchmark::State& state) {
    Engine::Init();
    double ours = 0, bare = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CrateYard yard;
        Mesh plain;
        state.ResumeTiming();
        const auto t0 = Clock::now();
        yard.batcher->gameObject()->SetActive(true);
        yard.batcher->Start();  // what the scene start runs
        const auto t1 = Clock::now();
        const Result<void> merged = plain.CombineMeshes(yard.reference, true, true);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(merged.ok());
        ours += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = ours / bare;
    state.counters["batch_us"] = ours / static_cast<double>(state.iterations()) * 1e6;
}

}  // namespace

BENCHMARK(Batcher_1000CratesVsOneCombineMeshes)->Unit(benchmark::kMicrosecond);
