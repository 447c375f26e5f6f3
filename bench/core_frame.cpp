// One frame of the engine core under two loads: many updating components, and many pending
// delayed calls and routines. Reported per frame; the target is under 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Bob : public Component {
public:
    float phase = 0;
    void Update() override {
        phase += Time::deltaTime();
        Vector3 p = transform()->localPosition();
        p.y = phase * 0.01f;
        transform()->setLocalPosition(p);
    }
};

class Spin : public Component {
public:
    void Update() override { transform()->Rotate({0, 45 * Time::deltaTime(), 0}); }
};

class Watch : public Component {
public:
    int frames = 0;
    void LateUpdate() override { frames += transform()->position().y > 100.0f ? 1 : 0; }
};

void CoreFrame_UpdatingComponents(benchmark::State& state) {
    World::Reset();
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        GameObject* go = GameObject::Create("obj" + std::to_string(i));
        go->transform()->setPosition({static_cast<float>(i % 32), 0, static_cast<float>(i / 32)});
        go->AddComponent<Bob>();
        go->AddComponent<Spin>();
        go->AddComponent<Watch>();
    }
    World::Step(kFrame);  // Start
    for (auto _ : state) World::Step(kFrame);
    state.counters["objects"] = objects;
    state.SetItemsProcessed(state.iterations());
    World::Reset();
}
BENCHMARK(CoreFrame_UpdatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

class Busy : public Component {
public:
    int calls = 0;
    void Ping() { ++calls; }
    static void Bind(ClassInfo<Busy>& c) { c.Method("Ping", &Busy::Ping); }

    Routine Loop(float period) {
        for (;;) {
            co_await WaitForSeconds(period);
            ++calls;
        }
    }
    Routine Poll() {
        for (;;) co_await NextFrame();
    }
};

void CoreFrame_PendingCallsAndRoutines(benchmark::State& state) {
    World::Reset();
    const int pending = static_cast<int>(state.range(0));
    const int hosts = 100;
    std::vector<Busy*> busy;
    for (int i = 0; i < hosts; ++i) busy.push_back(GameObject::Create("busy" + std::to_string(i))->AddComponent<Busy>());
    // Half delayed calls (repeating, spread over 0.5-5 s), half routines: most wait on game
    // seconds, one in ten polls every frame.
    for (int i = 0; i < pending; ++i) {
        Busy* b = busy[static_cast<std::size_t>(i % hosts)];
        const float period = 0.5f + static_cast<float>(i % 97) * 0.05f;
        if (i % 2 == 0) {
            b->InvokeRepeating("Ping", period, period);
        } else if (i % 10 == 1) {
            b->StartCoroutine(b->Poll());
        } else {
            b->StartCoroutine(b->Loop(period));
        }
    }
    World::Step(kFrame);
    for (auto _ : state) World::Step(kFrame);
    const World::PendingCounts p = World::pending();
    state.counters["routines"] = p.routines;
    state.counters["delayedCalls"] = p.delayedCalls;
    World::Reset();
}
BENCHMARK(CoreFrame_PendingCallsAndRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
