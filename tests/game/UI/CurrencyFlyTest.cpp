#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/UI/UiImageBasedParticle.h"
#include "game/UI/UiImageBasedParticleSystem.h"
#include "tests/game/UI/UiFixture.h"

using Fx = UIResourceParticlesFx;

class CurrencyFlyTest : public UiShellTest {
protected:
    void SetUp() override {
        UiShellTest::SetUp();
        fx = Rect("ParticlesFx", {0, 0}, nullptr, {540, 960})->gameObject()->AddComponent<Fx>();
        source = Rect("Claim", {0, -300});
        counter = Rect("Money", {0, 400});
        label = Label("MoneyText", {0, 0}, counter->gameObject());
    }
    /// A launch of `count` icons worth `amount`, from the claim button to the money counter.
    Fx::SpawnData Data(int count, int amount, int startValue = 0) {
        Fx::SpawnData d;
        d.particlesCount = count;
        d.type = CurrencyType::Cash;
        d.from = source;
        d.to = counter;
        d.toLabel = label;
        d.toLabelStartValue = startValue;
        d.resourceCount = amount;
        d.scaleOnDest = counter;
        return d;
    }
    /// Runs frames until `wait` holds (at most `seconds`); the frames it took.
    int RunUntil(engine::WaitUntil& wait, float seconds = 10) {
        int frames = 0;
        while (!wait.predicate() && frames < seconds * 60) {
            h.StepFrames(1);
            ++frames;
        }
        return frames;
    }

    Fx* fx = nullptr;
    engine::RectTransform* source = nullptr;
    engine::RectTransform* counter = nullptr;
    engine::Text* label = nullptr;
};

// Swap with 10 icons: the first leaves at once, the others a little over 0.12 s apart; the source
// counts down a tenth per emission, the counter up a tenth per arrival; the counter pops to 1.3
// at each arrival and is back at 1 0.3 s after the last.
TEST_F(CurrencyFlyTest, SwapEmitsEveryTwelveHundredthsAndCountsBothLabels) {
    engine::Text* from = Label("Reward", {0, 0}, source->gameObject());
    std::vector<int> emittedAt, arrivals;
    int ends = 0;
    Fx::SpawnData d = Data(10, 140, 500);
    d.fromLabel = from;
    d.fromLabelStartValue = 140;
    d.onEmitted = [&](int n) {
        emittedAt.push_back(h.framesRun());
        EXPECT_EQ(n, int(emittedAt.size()));
    };
    d.onDestination = [&](int n) { arrivals.push_back(n); };
    d.onEnd = [&] { ++ends; };
    engine::WaitUntil wait = fx->SpawnParticles(Fx::EffectType::Swap, d);
    ASSERT_EQ(emittedAt.size(), 1u) << "the first icon leaves inside the call";
    EXPECT_EQ(from->text, "126");
    RunUntil(wait);
    ASSERT_EQ(emittedAt.size(), 10u);
    for (std::size_t i = 1; i < emittedAt.size(); ++i) {
        const int gap = emittedAt[i] - emittedAt[i - 1];
        EXPECT_TRUE(gap == 7 || gap == 8) << "frames between emissions " << i << ": " << gap;
    }
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(from->text, "0");
    EXPECT_EQ(label->text, "640");
    EXPECT_GT(counter->localScale().x, 1.2f);
    h.StepSeconds(0.32f);
    EXPECT_EQ(counter->localScale().x, 1);
    EXPECT_TRUE(fx->systems[0]->IsIdle());
}

// Running values are shown rounded half to even, and a label keeps its running value across
// launches (a later start value is ignored): the claim's money and head-shot flights add up.
TEST_F(CurrencyFlyTest, LabelsRoundHalfToEvenAndKeepTheirRunningValue) {
    struct Case {
        int start;
        const char* afterFirst;
    };
    for (auto [start, text] : {Case{0, "12"}, Case{1, "14"}}) {
        engine::Text* l = Label("L" + std::to_string(start), {0, 0}, counter->gameObject());
        Fx::SpawnData d = Data(2, 25, start);
        d.toLabel = l;
        std::vector<std::string> shown;
        d.onDestination = [&](int) { shown.push_back(l->text); };
        engine::WaitUntil wait = fx->SpawnParticles(Fx::EffectType::Swap, d);
        RunUntil(wait);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], text) << "start " << start;
    }
    Fx::SpawnData money = Data(10, 100, 1000);
    Fx::SpawnData bonus = Data(4, 40, 7);  // ignored: the label is registered already
    engine::WaitUntil a = fx->SpawnParticles(Fx::EffectType::Swap, money);
    engine::WaitUntil b = fx->SpawnParticles(Fx::EffectType::Swap, bonus);
    RunUntil(a);
    RunUntil(b);
    EXPECT_EQ(label->text, "1140");
    Fx::SpawnData later = Data(1, 60, 0);
    engine::WaitUntil c = fx->SpawnParticles(Fx::EffectType::Swap, later);
    RunUntil(c);
    EXPECT_EQ(label->text, "1200");
    EXPECT_EQ(*fx->LabelContent(label), 1200);
}

// A flight of 0 icons (a reward of 0) ends inside the call: labels on their sums, onEnd run.
TEST_F(CurrencyFlyTest, NoIconsEndsAtOnce) {
    for (auto type : {Fx::EffectType::Blast, Fx::EffectType::Swap, Fx::EffectType::SwapFade}) {
        engine::Text* l = Label("Gold", {0, 0}, counter->gameObject());
        Fx::SpawnData d = Data(0, 25, 10);
        d.toLabel = l;
        int ends = 0, arrivals = 0;
        d.onEnd = [&] { ++ends; };
        d.onDestination = [&](int) { ++arrivals; };
        engine::WaitUntil wait = fx->SpawnParticles(type, d);
        EXPECT_TRUE(wait.predicate());
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(arrivals, 0);
        EXPECT_EQ(l->text, "35");
        engine::Object::DestroyImmediate(l->gameObject());
    }
    EXPECT_TRUE(fx->systems.empty()) << "nothing was launched";
}

// A launch between two emissions holds no live icon; a second launch then gets its own system,
// so both finish (sharing one left the first waiting for ever).
TEST_F(CurrencyFlyTest, ASystemStaysReservedUntilItsLaunchEnds) {
    Fx::SpawnData first = Data(3, 30);
    first.from = counter;  // starts on its destination: every icon arrives in its first step
    int firstEnds = 0, secondEnds = 0;
    first.onEnd = [&] { ++firstEnds; };
    engine::WaitUntil a = fx->SpawnParticles(Fx::EffectType::Swap, first);
    h.StepFrames(2);
    ASSERT_TRUE(fx->systems[0]->particles().empty()) << "between two emissions";
    Fx::SpawnData second = Data(3, 30);
    second.toLabel = nullptr;
    second.onEnd = [&] { ++secondEnds; };
    engine::WaitUntil b = fx->SpawnParticles(Fx::EffectType::Swap, second);
    EXPECT_EQ(fx->systems.size(), 2u);
    RunUntil(a);
    RunUntil(b);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(label->text, "30");
    Fx::SpawnData third = Data(1, 0);
    third.toLabel = nullptr;
    engine::WaitUntil c = fx->SpawnParticles(Fx::EffectType::Swap, third);
    EXPECT_EQ(fx->systems.size(), 2u) << "ended launches give their systems back";
    RunUntil(c);
}

// SwapFade with (0.45, 0.6): full alpha while more than 55 % of the way remains, a linear fade to
// 0 at 40 %, then removed and counted.
TEST_F(CurrencyFlyTest, SwapFadeFadesBetweenItsTwoDistances) {
    Fx::SpawnData d = Data(5, 50);
    d.effectSpecificParams = {0.45f, 0.6f};
    engine::WaitUntil wait = fx->SpawnParticles(Fx::EffectType::SwapFade, d);
    UiImageBasedParticleSystem* system = fx->systems[0].get();
    const engine::Vector3 target = system->transform()->InverseTransformPoint(counter->position());
    const float whole = target.magnitude();
    int checked = 0;
    while (!wait.predicate() && h.framesRun() < 600) {
        for (const auto& p : system->particles()) {
            const engine::Vector2 at = p->position();
            const float m = (engine::Vector3{at.x, at.y, 0} - target).magnitude() / whole;
            if (m > 0.551f) {
                EXPECT_EQ(p->alpha(), 1) << m;
            }
            if (m < 0.549f && m > 0.401f) {
                EXPECT_NEAR(p->alpha(), (m - 0.4f) / 0.15f, 0.02f) << m;
                ++checked;
            }
            EXPECT_GT(m, 0.39f) << "removed once faded out";
        }
        h.StepFrames(1);
    }
    EXPECT_TRUE(wait.predicate());
    EXPECT_GT(checked, 5);
    EXPECT_EQ(label->text, "50");
}

// Blast: every icon at once with no emission callbacks and the source label untouched; they
// home in and all arrive. An icon that cannot arrive times out at 5 s and counts.
TEST_F(CurrencyFlyTest, BlastBurstsThenHomesAndIconsTimeOut) {
    engine::Text* from = Label("Reward", {0, 0}, source->gameObject());
    from->text = "untouched";
    Fx::SpawnData d = Data(10, 0);
    d.toLabel = nullptr;
    d.fromLabel = from;
    int emitted = 0;
    d.onEmitted = [&](int) { ++emitted; };
    engine::WaitUntil wait = fx->SpawnParticles(Fx::EffectType::Blast, d);
    EXPECT_EQ(fx->systems[0]->particles().size(), 10u);
    const int frames = RunUntil(wait);
    EXPECT_TRUE(wait.predicate());
    EXPECT_LT(frames, 5 * 60) << "homed in before timing out";
    EXPECT_EQ(emitted, 0);
    EXPECT_EQ(from->text, "untouched");

    fx->speedMult = 0;  // Swap icons that never move
    Fx::SpawnData stuck = Data(1, 5);
    engine::WaitUntil timeout = fx->SpawnParticles(Fx::EffectType::Swap, stuck);
    h.StepSeconds(4.9f);
    EXPECT_FALSE(timeout.predicate());
    h.StepSeconds(0.2f);
    EXPECT_TRUE(timeout.predicate());
}

// A kind without an icon template cannot fly: its icons arrive at once, so the caller goes on.
TEST_F(CurrencyFlyTest, MissingIconTemplateArrivesAtOnce) {
    engine::LogCapture log;
    Fx::SpawnData d = Data(4, 40);
    d.type = static_cast<CurrencyType>(64);
    std::vector<int> arrivals;
    d.onDestination = [&](int n) { arrivals.push_back(n); };
    engine::WaitUntil wait = fx->SpawnParticles(Fx::EffectType::Swap, d);
    EXPECT_TRUE(wait.predicate());
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(label->text, "40");
}
