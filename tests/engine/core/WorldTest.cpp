#include <set>

#include "CoreFixture.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/StateHash.h"

using namespace engine;
using namespace coretest;

namespace {

using WorldTest = CoreTest;

class Spinner : public Component {
public:
    float degreesPerSecond = 90;
    int fixedCalls = 0;
    float fixedDelta = 0;
    void Update() override { transform()->Rotate({0, degreesPerSecond * Time::deltaTime(), 0}); }
    void FixedUpdate() override {
        ++fixedCalls;
        fixedDelta = Time::deltaTime();
    }
    Routine Pulse() {
        for (;;) {
            co_await WaitForSeconds(0.25f);
            transform()->Translate({0, 0.1f, 0});
        }
    }
};

// A small scripted scene; returns its final hash.
std::uint64_t RunScene(float slowAt) {
    World::Reset();
    for (int i = 0; i < 5; ++i) {
        GameObject* go = GameObject::Create("spinner" + std::to_string(i));
        go->transform()->setPosition({static_cast<float>(i), 0, 0});
        auto* s = go->AddComponent<Spinner>();
        s->degreesPerSecond = 30.0f * static_cast<float>(i + 1);
        s->StartCoroutine(s->Pulse());
    }
    for (int f = 0; f < 120; ++f) {
        if (f == 60) Time::setTimeScale(slowAt);
        World::Step(kFrame);
    }
    return StateHash();
}

}  // namespace

TEST_F(WorldTest, StateHashPinsAReplay) {
    const std::uint64_t a = RunScene(0.5f);
    const std::uint64_t b = RunScene(0.5f);
    const std::uint64_t c = RunScene(1.0f);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);

    // Each observable piece moves the hash.
    const std::uint64_t base = StateHash();
    GameObject::Find("spinner0")->SetActive(false);
    const std::uint64_t inactive = StateHash();
    EXPECT_NE(inactive, base);
    GameObject::Find("spinner1")->transform()->setLocalScale({1, 1, 1.0001f});
    EXPECT_NE(StateHash(), inactive);
    const std::uint64_t beforeTime = StateHash();
    Time::setTimeScale(0.25f);
    EXPECT_NE(StateHash(), beforeTime);
}

TEST_F(WorldTest, FixedStepsFollowGameTime) {
    auto* s = GameObject::Create("s")->AddComponent<Spinner>();
    Frames(60);  // one second: 50 steps of 0.02 s
    EXPECT_EQ(s->fixedCalls, 50);
    EXPECT_FLOAT_EQ(s->fixedDelta, 0.02f);
    EXPECT_NEAR(Time::fixedTime(), 1.0f, 1e-5f);

    // Slow motion: half the time scale and half the step gives the same step count per frame.
    s->fixedCalls = 0;
    Time::setTimeScale(0.5f);
    Time::setFixedDeltaTime(0.01f);
    Frames(60);
    EXPECT_EQ(s->fixedCalls, 50);
    EXPECT_FLOAT_EQ(s->fixedDelta, 0.01f);

    // A long frame is capped.
    s->fixedCalls = 0;
    Time::setTimeScale(1);
    Time::setFixedDeltaTime(0.02f);
    World::Step(5.0f);
    EXPECT_LE(s->fixedCalls, 18);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);
}

TEST_F(WorldTest, ClocksAndFrameCount) {
    EXPECT_EQ(Time::frameCount(), 0);
    Time::setTimeScale(0.5f);
    Frames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::deltaTime(), kFrame * 0.5f, 1e-7f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), kFrame, 1e-7f);
    Time::setTargetFrameRate(60);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    World::Reset();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::targetFrameRate(), -1);
}

TEST_F(WorldTest, PhaseHooksRunInFrameOrder) {
    std::vector<std::string> order;
    std::vector<HookId> ids;
    for (auto [phase, name] : {std::pair{Phase::SceneActivation, "activation"}, std::pair{Phase::Input, "input"},
                               std::pair{Phase::Animation, "animation"}, std::pair{Phase::Update, "update"},
                               std::pair{Phase::Input, "input2"}}) {
        ids.push_back(World::AddPhaseHook(phase, [&order, n = std::string(name)] { order.push_back(n); }));
    }
    World::Step(kFrame);
    for (HookId id : ids) World::RemoveHook(id);
    World::Step(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "input2", "update", "animation", "activation"}));
}

TEST_F(WorldTest, LayersAndMasks) {
    Layers::SetName(8, "Human");
    Layers::SetName(9, "ForNotBULLET");
    EXPECT_EQ(Layers::NameToLayer("Human"), 8);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("nope"), -1);
    EXPECT_EQ(Layers::LayerToName(9), "ForNotBULLET");
    const LayerMask m = LayerMask::GetMask("Human", "UI", "nope");
    EXPECT_EQ(m.value, (1 << 8) | (1 << 5));
    EXPECT_TRUE(m.Contains(8));
    EXPECT_FALSE(m.Contains(9));
    EXPECT_TRUE(LayerMask(-257).Contains(7));
    EXPECT_FALSE(LayerMask(-257).Contains(8));
    GameObject* g = GameObject::Create("g");
    g->setLayer(40);
    EXPECT_EQ(g->layer(), 31);
}

TEST_F(WorldTest, GuidsAreUniqueWellFormedAndLeaveRandomAlone) {
    const Random::State before = Random::state();
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = Guid::NewGuid();
        ASSERT_EQ(id.size(), 36u);
        EXPECT_EQ(id[14], '4');
        EXPECT_EQ(id[8], '-');
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
    EXPECT_EQ(Random::state(), before);
    World::Reset();
    const std::string first = Guid::NewGuid();
    World::Reset();
    EXPECT_EQ(Guid::NewGuid(), first);
}
