// Engine physics and navigation queries against the same queries made on Bullet and Detour
// directly, in one program: 150-unit ray-all queries through a scene of 200 colliders, and one
// path query with corners across a 100 x 100 m level. Each pair reports the cost per query, the
// ratio (engine / library; the aim is 1.10 or less) and heap allocations per warm query (aim 0).
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/internal/NavigationState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "BulletRays.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocation functions. GCC 12 takes the free() of a block
// from this operator new for a mismatch once both are inlined; they do match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// 200 colliders spread over a 150 m lane: boxes, spheres and capsules, some on bodies, some
// triggers; rays run along the lane from a fan of origins.
struct RayScene {
    std::vector<Vector3> origins;
    Vector3 direction{0, 0, 1};
    RayScene() {
        Engine::Init();  // the physics hooks (once per process)
        World::Reset();
        for (int i = 0; i < 200; ++i) {
            GameObject* go = GameObject::Create("c" + std::to_string(i));
            go->transform()->setPosition(
                {static_cast<float>((i * 7) % 9) - 4.0f, static_cast<float>((i * 3) % 5) - 2.0f, i * 0.75f});
            go->setLayer(i % 10 == 0 ? 8 : 0);
            switch (i % 3) {
                case 0:
                    go->AddComponent<BoxCollider>();
                    break;
                case 1:
                    go->AddComponent<SphereCollider>();
                    break;
                default:
                    go->AddComponent<CapsuleCollider>();
                    break;
            }
            if (i % 7 == 0) go->GetComponent<Collider>()->setIsTrigger(true);
            if (i % 5 == 0) go->AddComponent<Rigidbody>()->setIsKinematic(true);
        }
        World::Step(0.02f);
        for (int k = 0; k < 32; ++k)
            origins.push_back({static_cast<float>(k % 8) - 3.5f, static_cast<float>(k / 8) - 1.5f, -1});
    }
};

// The Bullet side: the same world, queried with Bullet's own all-hits callback.
int BulletRayAll(Vector3 origin, Vector3 direction) {
    return bench::BulletRayAll(origin, origin + direction * 150.0f).m_collisionObjects.size();
}

int EngineRayAll(Vector3 origin, Vector3 direction) {
    return static_cast<int>(Physics::RaycastAll(origin, direction, 150.0f, -257).size());
}

template <class Fn>
double TimePerQuery(Fn fn, int rounds, const std::vector<Vector3>& origins, Vector3 direction, long& hits) {
    const auto t0 = Clock::now();
    for (int r = 0; r < rounds; ++r) {
        for (const Vector3& o : origins) hits += fn(o, direction);
    }
    return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() /
           (rounds * static_cast<double>(origins.size()));
}

void RayAll_EngineVsBullet(benchmark::State& state) {
    RayScene scene;
    long hits = 0;
    TimePerQuery(EngineRayAll, 10, scene.origins, scene.direction, hits);  // warm both
    TimePerQuery(BulletRayAll, 10, scene.origins, scene.direction, hits);
    double ours = 0, bullet = 0;
    long allocs = 0, queries = 0;
    for (auto _ : state) {
        bullet += TimePerQuery(BulletRayAll, 20, scene.origins, scene.direction, hits);
        const long before = gAllocations.load();
        ours += TimePerQuery(EngineRayAll, 20, scene.origins, scene.direction, hits);
        allocs += gAllocations.load() - before;
        queries += 20 * static_cast<long>(scene.origins.size());
    }
    benchmark::DoNotOptimize(hits);
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ns"] = ours / n;
    state.counters["bullet_ns"] = bullet / n;
    state.counters["ratio"] = ours / bullet;
    state.counters["allocs_per_query"] = static_cast<double>(allocs) / static_cast<double>(queries);
    state.counters["hits_per_query"] = static_cast<double>(EngineRayAll(scene.origins[9], scene.direction));
    World::Reset();
}
BENCHMARK(RayAll_EngineVsBullet)->Unit(benchmark::kMillisecond)->Iterations(50);

// A 100 x 100 m floor with a grid of blocks; one path from corner to corner.
struct PathScene {
    Vector3 from{-48, 0, -48}, to{48, 0, 47};
    PathScene() {
        Engine::Init();
        World::Reset();
        GameObject* level = GameObject::Create("Level");
        auto* surface = level->AddComponent<NavMeshSurface>();
        surface->cellSize = 0.3f;
        surface->cellHeight = 0.2f;
        GameObject* floor = GameObject::Create("floor", level->transform());
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->setSize({100, 1, 100});
        for (int x = 0; x < 8; ++x) {
            for (int z = 0; z < 8; ++z) {
                GameObject* block = GameObject::Create("block", level->transform());
                block->transform()->setPosition({x * 12.0f - 42 + (z % 2) * 5.0f, 1, z * 12.0f - 42});
                block->AddComponent<BoxCollider>()->setSize({6, 2, 3 + (x % 3) * 2.0f});
            }
        }
        if (!surface->BuildNavMesh()) std::abort();
    }
};

int DetourPath(Vector3 from, Vector3 to) {
    const detail::NavMeshData& data = *NavigationState::Get().data;
    static std::vector<dtPolyRef> polys(4096);
    static std::vector<float> corners(512 * 3);
    const float ext[3] = {2, 2, 2};
    dtPolyRef a = 0, b = 0;
    float s[3], e[3];
    data.query()->findNearestPoly(&from.x, ext, &data.filter(), &a, s);
    data.query()->findNearestPoly(&to.x, ext, &data.filter(), &b, e);
    int n = 0, c = 0;
    data.query()->findPath(a, b, s, e, &data.filter(), polys.data(), &n, 4096);
    data.query()->findStraightPath(s, e, polys.data(), n, corners.data(), nullptr, nullptr, &c, 512);
    return c;
}

int EnginePath(Vector3 from, Vector3 to) {
    static NavMeshPath path;
    NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
    return static_cast<int>(path.corners.size());
}

void Path_EngineVsDetour(benchmark::State& state) {
    PathScene scene;
    long corners = 0;
    const std::vector<Vector3> one{scene.from};
    auto detour = [&scene](Vector3 f, Vector3) { return DetourPath(f, scene.to); };
    auto engine = [&scene](Vector3 f, Vector3) { return EnginePath(f, scene.to); };
    TimePerQuery(engine, 5, one, {}, corners);
    TimePerQuery(detour, 5, one, {}, corners);
    double ours = 0, direct = 0;
    long allocs = 0, queries = 0;
    for (auto _ : state) {
        direct += TimePerQuery(detour, 20, one, {}, corners);
        const long before = gAllocations.load();
        ours += TimePerQuery(engine, 20, one, {}, corners);
        allocs += gAllocations.load() - before;
        queries += 20;
    }
    benchmark::DoNotOptimize(corners);
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = ours / n / 1000;
    state.counters["detour_us"] = direct / n / 1000;
    state.counters["ratio"] = ours / direct;
    state.counters["allocs_per_query"] = static_cast<double>(allocs) / static_cast<double>(queries);
    state.counters["corners"] = EnginePath(scene.from, scene.to);
    World::Reset();
}
BENCHMARK(Path_EngineVsDetour)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
