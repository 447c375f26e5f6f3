// One frame of the engine core under two loads: many updating components, and many pending
// delayed calls and routines. Reported per frame; the target is under 0.5 ms.
//
// Beside them, the core's costs against plain C++ in the same run (counters):
//   CoreFrame_DispatchVsPlainLoop/N   a frame with N Update components against a loop of virtual
//                                     Update calls over the same objects: ratio (goal <= 2 at
//                                     10,000, <= 3 at 100,000)
//   CoreFrame_Destroy*/N              destruction cost per object (flat when it is linear), with
//                                     the plain loop's cost per call for scale
//   CoreFrame_RoutineVsBareCoroutine  a routine resumed after NextFrame against a bare coroutine
//                                     resume: ratio (goal <= 3)
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The fixed step makes each frame's delta the same, whatever the real time between the calls.
constexpr float kFrame = 1.0f / 60.0f;

// Writes its transform every frame, so each object has a changed position to deal with.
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
    // 45 degrees a second is 0.75 degrees per frame at this step.
    void Update() override { transform()->Rotate({0, 45 * Time::deltaTime(), 0}); }
};

// Reads the world position after the Update calls of the frame have changed the transform. Bob
// raises y by 0.01 a second, so 100 is 10,000 game seconds away; the comparison is there to use
// the value.
class Watch : public Component {
public:
    int frames = 0;
    void LateUpdate() override { frames += transform()->position().y > 100.0f ? 1 : 0; }
};

// Each object carries all three components, so 1000 objects mean 3000 calls into components per
// frame.
void CoreFrame_UpdatingComponents(benchmark::State& state) {
    World::Reset();
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        GameObject* go = GameObject::Create("obj" + std::to_string(i));
        // A grid 32 wide: object 70 stands at x = 6, z = 2.
        go->transform()->setPosition({static_cast<float>(i % 32), 0, static_cast<float>(i / 32)});
        go->AddComponent<Bob>();
        go->AddComponent<Spin>();
        go->AddComponent<Watch>();
    }
    World::Step(kFrame);  // Start
    for (auto _ : state) World::Step(kFrame);
    state.counters["objects"] = objects;
    // One item is one frame, so the items per second reported are frames per second.
    state.SetItemsProcessed(state.iterations());
    World::Reset();
}
BENCHMARK(CoreFrame_UpdatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The host for both kinds of pending work: Ping is called by name, while Loop and Poll run as
// routines.
class Busy : public Component {
public:
    int calls = 0;
    void Ping() { ++calls; }
    // The name given here must match the string passed to InvokeRepeating.
    static void Bind(ClassInfo<Busy>& c) { c.Method("Ping", &Busy::Ping); }

    // Has no end of its own and waits again after each count, so the number of pending routines
    // stays level.
    Routine Loop(float period) {
        for (;;) {
            co_await WaitForSeconds(period);
            ++calls;
        }
    }
    // Wakes every frame and does nothing else, which leaves the bare cost of resuming.
    Routine Poll() {
        for (;;) co_await NextFrame();
    }
};

// With 10,000 pending there are 5000 repeating calls, 1000 polling routines and 4000 timed ones,
// spread over 100 hosts.
void CoreFrame_PendingCallsAndRoutines(benchmark::State& state) {
    World::Reset();
    const int pending = static_cast<int>(state.range(0));
    const int hosts = 100;
    std::vector<Busy*> busy;
    busy.reserve(hosts);
    for (int i = 0; i < hosts; ++i)
        busy.push_back(GameObject::Create("busy" + std::to_string(i))->AddComponent<Busy>());
    // Half delayed calls (repeating, spread over 0.5-5 s), half routines: most wait on game
    // seconds, one in ten polls every frame.
    for (int i = 0; i < pending; ++i) {
        Busy* b = busy[static_cast<std::size_t>(i % hosts)];
        // Runs from 0.5 to 5.3 seconds in steps of 0.05. As 97 does not divide evenly into the 100
        // hosts, the items of one host get different periods: host 0 has 0.5 for i = 0 and 0.65
        // for i = 100.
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
    // Read before the reset, so the counters show the load that was really pending after the
    // measured frames.
    const World::PendingCounts p = World::pending();
    state.counters["routines"] = p.routines;
    state.counters["delayedCalls"] = p.delayedCalls;
    World::Reset();
}
BENCHMARK(CoreFrame_PendingCallsAndRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// ----- against plain C++ -----

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The body is a single increment, so what gets measured is nearly all the cost of reaching it.
class Ticker final : public Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// The same components' Update through a plain loop of virtual calls.
Clock::duration PlainLoop(const std::vector<Component*>& comps) {
    // The memory clobber comes before the second clock reading, so the increments have to be
    // written within the timed span.
    const auto t0 = Clock::now();
    for (Component* c : comps) c->Update();
    benchmark::ClobberMemory();
    return Clock::now() - t0;
}

// One object per component. The world owns them, so the pointers are good until the next reset.
std::vector<Component*> MakeTickers(int n) {
    std::vector<Component*> comps;
    comps.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) comps.push_back(GameObject::Create("t")->AddComponent<Ticker>());
    return comps;
}

// Each iteration times one engine frame and then the plain loop over the same components, so both
// sides do the same increments on the same memory.
void CoreFrame_DispatchVsPlainLoop(benchmark::State& state) {
    World::Reset();
    const std::vector<Component*> comps = MakeTickers(static_cast<int>(state.range(0)));
    World::Step(kFrame);  // Start
    double engine = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        World::Step(kFrame);
        engine += Seconds(Clock::now() - t0);
        plain += Seconds(PlainLoop(comps));
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engine / frames * 1e6;
    state.counters["plain_us"] = plain / frames * 1e6;
    // Both totals cover the same number of frames, so no division by frames is needed.
    state.counters["ratio"] = engine / plain;
    World::Reset();
}
BENCHMARK(CoreFrame_DispatchVsPlainLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Destroys N objects made in `make` (not timed) with one frame; reports ns per object.
template <class Make>
void DestroyBench(benchmark::State& state, Make make) {
    // Each round builds n objects untimed, then times their removal. The make callback has to give
    // every object it returns a Ticker as its first added component.
    const int n = static_cast<int>(state.range(0));
    double destroy = 0, plain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clears what the last round left behind, such as the parent of destroyed children.
        World::Reset();
        const std::vector<GameObject*> objects = make(n);
        std::vector<Component*> comps;
        comps.reserve(objects.size());
        // Slot 1 is the first component added after the Transform, which is the Ticker.
        for (GameObject* g : objects) comps.push_back(g->componentAt(1));
        // Starts the components now, so that this work does not land in the timed step below.
        World::Step(kFrame);
        plain += Seconds(PlainLoop(comps));
        state.ResumeTiming();
        const auto t0 = Clock::now();
        // The calls and the step after them are timed together, so work put off until the frame is
        // included.
        for (GameObject* g : objects) Object::Destroy(g);
        World::Step(kFrame);
        destroy += Seconds(Clock::now() - t0);
    }
    // Five rounds of 1000 objects make 5000; 10 ms in total would be 2000 ns per object.
    const double total = static_cast<double>(state.iterations()) * n;
    state.counters["destroy_ns_per_object"] = destroy / total * 1e9;
    state.counters["plain_ns_per_call"] = plain / total * 1e9;
    World::Reset();
}

// Here the objects have no parent, so the removal works on the scene's roots.
void CoreFrame_DestroyRoots(benchmark::State& state) {
    DestroyBench(state, [](int n) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(GameObject::Create("r"));
            out.back()->AddComponent<Ticker>();
        }
        return out;
    });
}
BENCHMARK(CoreFrame_DestroyRoots)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// All objects hang under one parent, which is not in the returned list and so outlives them. If
// removing a child cost time in proportion to its siblings, the figure per object would grow with
// n.
void CoreFrame_DestroyChildrenOfOneParent(benchmark::State& state) {
    DestroyBench(state, [](int n) {
        Transform* parent = GameObject::Create("parent")->transform();
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(GameObject::Create("c", parent));
            out.back()->AddComponent<Ticker>();
        }
        return out;
    });
}
BENCHMARK(CoreFrame_DestroyChildrenOfOneParent)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A scene switch: every root of the old scene goes.
void CoreFrame_SceneSwitch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        World::Reset();
        for (int i = 0; i < n; ++i) GameObject::Create("r")->AddComponent<Ticker>();
        // The old scene's components have started before the switch is timed.
        World::Step(kFrame);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        // The timed span also holds the making of the new empty scene, a fixed cost that matters
        // less as n grows.
        World::ActivateScene(std::make_unique<Scene>("next"));
        total += Seconds(Clock::now() - t0);
    }
    state.counters["destroy_ns_per_object"] = total / (static_cast<double>(state.iterations()) * n) * 1e9;
    World::Reset();
}
BENCHMARK(CoreFrame_SceneSwitch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The smallest coroutine C++ offers: resumed by hand, suspends at once again.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body does not begin until the first resume.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so it is left to destroy() to free it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    // Bare has no destructor and copies share the handle, so whoever holds it must destroy it
    // exactly once.
    std::coroutine_handle<promise_type> handle;
};

// The first resume runs just to the co_await, and each later one adds 1: three resumes raise the
// counter by 2.
Bare BareLoop(int* counter) {
    for (;;) {
        co_await std::suspend_always{};
        ++*counter;
    }
}

// Does the same single increment per resume as BareLoop, so the difference between them is the
// engine's share.
class Poller : public Component {
public:
    int resumes = 0;
    Routine Poll() {
        for (;;) {
            co_await NextFrame();
            ++resumes;
        }
    }
};

// Runs n routines on 100 hosts beside n bare coroutines and times one resume of each per
// iteration.
void CoreFrame_RoutineVsBareCoroutine(benchmark::State& state) {
    World::Reset();
    const int n = static_cast<int>(state.range(0));
    std::vector<Poller*> hosts;
    hosts.reserve(100);
    for (int i = 0; i < 100; ++i) hosts.push_back(GameObject::Create("host")->AddComponent<Poller>());
    for (int i = 0; i < n; ++i) {
        Poller* p = hosts[static_cast<std::size_t>(i % 100)];
        p->StartCoroutine(p->Poll());
    }
    int bareCount = 0;
    std::vector<Bare> bare;
    bare.reserve(n);
    for (int i = 0; i < n; ++i) bare.push_back(BareLoop(&bareCount));
    // An untimed step, so that starting the hosts is not measured.
    World::Step(kFrame);
    double engine = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        World::Step(kFrame);
        engine += Seconds(Clock::now() - t0);
        t0 = Clock::now();
        // Each handle is suspended inside an endless loop, so it can be resumed again every
        // iteration.
        for (Bare& b : bare) b.handle.resume();
        benchmark::ClobberMemory();
        plain += Seconds(Clock::now() - t0);
    }
    // Both sides are divided by the same count: iterations times n.
    const double resumes = static_cast<double>(state.iterations()) * n;
    state.counters["routine_ns"] = engine / resumes * 1e9;
    state.counters["bare_ns"] = plain / resumes * 1e9;
    state.counters["ratio"] = engine / plain;
    // Frees the coroutine frames, which nothing else would release.
    for (Bare& b : bare) b.handle.destroy();
    World::Reset();
}
BENCHMARK(CoreFrame_RoutineVsBareCoroutine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
