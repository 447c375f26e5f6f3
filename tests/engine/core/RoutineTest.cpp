#include <functional>
#include <utility>

#include "CoreFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

using namespace engine;
using namespace coretest;

namespace {

/// A host whose routines write frame numbers into `marks`.
class Host : public Component {
public:
    std::vector<std::string> marks;
    int fixedSteps = 0;

    void FixedUpdate() override { ++fixedSteps; }

    void Mark(const std::string& m) { marks.push_back(m + "@" + std::to_string(Time::frameCount())); }

    Routine GameSeconds(float s) {
        Mark("begin");
        co_await WaitForSeconds(s);
        Mark("game");
    }
    Routine RealSeconds(float s) {
        co_await WaitForSecondsRealtime(s);
        Mark("real");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) co_await NextFrame();
        Mark("frames");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        Mark("end");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate();
        Mark("fixed" + std::to_string(fixedSteps));
    }
    Routine Until(std::function<bool()> p) {
        co_await WaitUntil(std::move(p));
        Mark("until");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine Child() {
        co_await WaitForSeconds(0.5f);
        Mark("child");
    }
    Routine Parent() {
        co_await Child();
        Mark("parent");
    }
    Routine StopsItself(Coroutine* self) {
        co_await NextFrame();
        StopCoroutine(*self);
        Mark("after-stop");  // still runs up to the next suspension
        co_await NextFrame();
        Mark("never");
    }
    static Routine Ticker(int* ticks) {
        for (;;) {
            co_await NextFrame();
            ++*ticks;
        }
    }
    Routine Spawner(int depth) {
        Mark("spawn" + std::to_string(depth));
        if (depth > 0) StartCoroutine(Spawner(depth - 1));
        co_return;
    }
};

class RoutineTest : public CoreTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        CoreTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    [[nodiscard]] int FrameOf(const std::string& mark) const {
        for (const auto& m : host->marks) {
            if (m.rfind(mark + "@", 0) == 0) return std::stoi(m.substr(mark.size() + 1));
        }
        return -1;
    }
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    Coroutine c = host->StartCoroutine(host->GameSeconds(1));
    EXPECT_EQ(host->marks, (std::vector<std::string>{"begin@0"}));
    EXPECT_TRUE(c.running());
}

TEST_F(RoutineTest, GameTimeUnderSlowMotionVersusRealTime) {
    struct Case {
        float scale;
        int gameFrame, realFrame;
    };
    // One second at 60 fps: 60 frames of game time at scale 1, 120 at 0.5; real time ignores it.
    for (const Case c : {Case{1.0f, 60, 60}, Case{0.5f, 120, 60}, Case{2.0f, 30, 60}}) {
        host->marks.clear();
        World::Reset();
        host = GameObject::Create("host")->AddComponent<Host>();
        Time::setTimeScale(c.scale);
        host->StartCoroutine(host->GameSeconds(1));
        host->StartCoroutine(host->RealSeconds(1));
        Frames(130);
        EXPECT_EQ(FrameOf("game"), c.gameFrame) << c.scale;
        EXPECT_EQ(FrameOf("real"), c.realFrame) << c.scale;
    }
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledTimeButNotUnscaled) {
    struct Counter : Component {
        int calls = 0;
        void Tick() { ++calls; }
        static void Bind(ClassInfo<Counter>& c) { c.Method("Tick", &Counter::Tick); }
    };
    auto* counter = host->gameObject()->AddComponent<Counter>();
    Time::setTimeScale(0);
    host->StartCoroutine(host->GameSeconds(0.1f));
    host->StartCoroutine(host->RealSeconds(0.1f));
    host->StartCoroutine(host->Frames(3));
    counter->Invoke("Tick", 0.0f);
    counter->InvokeRepeating("Tick", 0.1f, 0.1f);
    Frames(60);
    EXPECT_EQ(FrameOf("game"), -1);
    EXPECT_EQ(FrameOf("real"), 6);
    EXPECT_EQ(FrameOf("frames"), 3);
    EXPECT_EQ(counter->calls, 0);
    EXPECT_EQ(host->fixedSteps, 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4f);

    Time::setTimeScale(1);
    Frames(7);  // 0.1 s plus a frame
    EXPECT_NE(FrameOf("game"), -1);
    EXPECT_EQ(counter->calls, 2);  // the 0 s call and the first repeat
    EXPECT_GT(host->fixedSteps, 0);
}

TEST_F(RoutineTest, WaitKindsResumeInTheirPhase) {
    host->StartCoroutine(host->Frames(2));
    host->StartCoroutine(host->EndOfFrame());
    host->StartCoroutine(host->Fixed());
    bool flag = false;
    host->StartCoroutine(host->Until([&flag] { return flag; }));
    Frames(1);
    EXPECT_EQ(FrameOf("end"), 1);
    EXPECT_EQ(FrameOf("frames"), -1);
    EXPECT_EQ(FrameOf("fixed1"), -1);  // no fixed step yet: 1/60 s < 0.02 s
    Frames(1);
    EXPECT_EQ(FrameOf("frames"), 2);
    EXPECT_EQ(FrameOf("fixed1"), 2);  // right after the first FixedUpdate
    EXPECT_EQ(FrameOf("until"), -1);
    flag = true;
    Frames(1);
    EXPECT_EQ(FrameOf("until"), 3);

    // A condition true at the await goes on at once.
    host->StartCoroutine(host->Until([] { return true; }));
    EXPECT_EQ(host->marks.back(), "until@3");
}

TEST_F(RoutineTest, StopOneStopAllAndStopItself) {
    Coroutine a = host->StartCoroutine(host->Forever());
    Coroutine b = host->StartCoroutine(host->Forever());
    Frames(1);
    EXPECT_EQ(host->marks.size(), 2u);
    host->StopCoroutine(a);
    EXPECT_FALSE(a.running());
    Frames(1);
    EXPECT_EQ(host->marks.size(), 3u);
    host->StopAllCoroutines();
    EXPECT_FALSE(b.running());
    Frames(2);
    EXPECT_EQ(host->marks.size(), 3u);
    EXPECT_EQ(World::pending().routines, 0);

    host->marks.clear();
    Coroutine self;
    self = host->StartCoroutine(host->StopsItself(&self));
    Frames(3);
    EXPECT_EQ(host->marks, (std::vector<std::string>{"after-stop@5"}));
    EXPECT_FALSE(self.running());
}

TEST_F(RoutineTest, RoutinesDieWithTheirObjectNotWithDisable) {
    Coroutine c = host->StartCoroutine(host->Forever());
    host->setEnabled(false);
    Frames(1);
    EXPECT_TRUE(c.running());
    EXPECT_EQ(host->marks.size(), 1u);

    host->gameObject()->SetActive(false);
    EXPECT_FALSE(c.running());
    host->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(host->marks.size(), 1u);

    // On an inactive object nothing starts.
    host->gameObject()->SetActive(false);
    {
        LogCapture log;
        EXPECT_FALSE(host->StartCoroutine(host->Forever()).running());
        EXPECT_EQ(log.Count(LogType::Error, "StartCoroutine"), 1);
    }
    host->gameObject()->SetActive(true);

    // A routine started on another component lives with that one.
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    int ticks = 0;
    Coroutine d = other->StartCoroutine(Host::Ticker(&ticks));
    Object::Destroy(host->gameObject());
    Frames(1);
    EXPECT_TRUE(d.running());
    EXPECT_EQ(ticks, 1);
    Object::Destroy(other->gameObject());
    Frames(2);
    EXPECT_FALSE(d.running());
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(World::pending().routines, 0);
}

TEST_F(RoutineTest, AwaitingAnotherRoutine) {
    host->StartCoroutine(host->Parent());
    Frames(29);
    EXPECT_EQ(FrameOf("parent"), -1);
    Frames(2);
    EXPECT_EQ(FrameOf("child"), 30);
    EXPECT_EQ(FrameOf("parent"), 30);

    // Awaiting a handle; a stopped routine counts as ended.
    host->marks.clear();
    Coroutine forever = host->StartCoroutine(host->Forever());
    struct Waiter : Component {
        bool done = false;
        Routine Wait(Coroutine c) {
            co_await c;
            done = true;
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Wait(forever));
    Frames(3);
    EXPECT_FALSE(w->done);
    host->StopCoroutine(forever);
    EXPECT_TRUE(w->done);
}

TEST_F(RoutineTest, RoutinesStartRoutines) {
    host->StartCoroutine(host->Spawner(3));
    EXPECT_EQ(host->marks, (std::vector<std::string>{"spawn3@0", "spawn2@0", "spawn1@0", "spawn0@0"}));
    EXPECT_EQ(World::pending().routines, 0);
}

TEST_F(RoutineTest, WaitForSecondsZeroWaitsAFrame) {
    struct Zero : Component {
        int frame = -1;
        Routine Run() {
            co_await WaitForSeconds(0);
            frame = Time::frameCount();
        }
    };
    // Also when game time stands still: zero seconds is one frame, not "when time moves".
    for (float scale : {1.0f, 0.0f}) {
        World::Reset();
        Time::setTimeScale(scale);
        auto* z = GameObject::Create("zero")->AddComponent<Zero>();
        Frames(1);
        z->StartCoroutine(z->Run());
        EXPECT_EQ(z->frame, -1) << scale;
        Frames(1);
        EXPECT_EQ(z->frame, 2) << scale;
    }
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    struct Thrower : Component {
        Routine Run() {
            co_await NextFrame();
            throw std::runtime_error("boom");
        }
    };
    auto* t = host->gameObject()->AddComponent<Thrower>();
    LogCapture log;
    Coroutine c = t->StartCoroutine(t->Run());
    Coroutine normal = host->StartCoroutine(host->Frames(2));
    EXPECT_EQ(c.exception(), nullptr) << "none while it runs";
    Frames(2);
    EXPECT_FALSE(c.running());
    EXPECT_EQ(log.Count(LogType::Error, "boom"), 1);
    EXPECT_EQ(FrameOf("frames"), 2);
    // The handle keeps what ended it, for a caller that treats a throw as a failure.
    ASSERT_NE(c.exception(), nullptr);
    EXPECT_THROW(std::rethrow_exception(c.exception()), std::runtime_error);
    EXPECT_EQ(normal.exception(), nullptr);
}

TEST_F(RoutineTest, ResetRunsNoGameCode) {
    static bool resumed = false;
    resumed = false;
    struct Waiter : Component {
        Routine Wait(Coroutine c) {
            co_await c;
            resumed = true;
        }
        void OnDestroy() override { resumed = true; }
        void OnDisable() override { resumed = true; }
    };
    Coroutine forever = host->StartCoroutine(host->Forever());
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Wait(forever));
    World::Reset();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(World::pending().routines, 0);
}

TEST_F(RoutineTest, StoppedLongWaitsDoNotPileUp) {
    for (int round = 0; round < 20; ++round) {
        std::vector<Coroutine> handles;
        handles.reserve(100);
        for (int i = 0; i < 100; ++i) handles.push_back(host->StartCoroutine(host->GameSeconds(1000)));
        host->StopAllCoroutines();
        Frames(1);
    }
    EXPECT_EQ(World::pending().routines, 0);
    EXPECT_TRUE(World::pendingDueTimes().empty());
}

TEST_F(RoutineTest, NextFrameKeepsQueueOrderThroughStopsAndStarts) {
    struct Ticks : Component {
        std::vector<int> order;
        std::function<void()> onUpdate;
        void Update() override {
            if (onUpdate) std::exchange(onUpdate, nullptr)();
        }
        Routine Run(int id, std::function<void()> once) {
            for (;;) {
                co_await NextFrame();
                order.push_back(id);
                if (once) std::exchange(once, nullptr)();
            }
        }
    };
    auto* t = host->gameObject()->AddComponent<Ticks>();
    auto tens = [](int count, int extra) {
        std::vector<int> v;
        v.reserve(static_cast<std::size_t>(count) + 1);
        for (int i = 0; i < count; ++i) v.push_back(i * 10);
        if (extra >= 0) v.push_back(extra);
        return v;
    };

    // Stopping most of them between frames, or during Update (which squeezes the list before the
    // pass), keeps the order; one started in Update waits for the next frame.
    std::vector<Coroutine> c;
    c.reserve(200);
    for (int i = 0; i < 200; ++i) c.push_back(t->StartCoroutine(t->Run(i, nullptr)));
    for (int i = 100; i < 200; ++i)
        if (i % 10 != 0) t->StopCoroutine(c[static_cast<std::size_t>(i)]);
    t->onUpdate = [&] {
        for (int i = 0; i < 100; ++i)
            if (i % 10 != 0) t->StopCoroutine(c[static_cast<std::size_t>(i)]);
        t->StartCoroutine(t->Run(1000, nullptr));
    };
    Frames(1);
    EXPECT_EQ(t->order, tens(20, -1));
    t->order.clear();
    Frames(1);
    EXPECT_EQ(t->order, tens(20, 1000));

    // During the pass: one routine stops one that ran before it and one still to come, and starts
    // another, which follows the older ones from the next frame on.
    t->StopAllCoroutines();
    t->order.clear();
    c.clear();
    for (int i = 0; i < 5; ++i) {
        std::function<void()> once;
        if (i == 2)
            once = [&] {
                t->StopCoroutine(c[0]);
                t->StopCoroutine(c[4]);
                t->StartCoroutine(t->Run(9, nullptr));
            };
        c.push_back(t->StartCoroutine(t->Run(i, std::move(once))));
    }
    Frames(2);
    EXPECT_EQ(t->order, (std::vector<int>{0, 1, 2, 3, 1, 2, 3, 9}));
    EXPECT_EQ(World::pending().routines, 4);
}
