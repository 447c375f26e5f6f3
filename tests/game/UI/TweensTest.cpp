#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/tweens/LobbyBtnAppearanceTween.h"
#include "game/UI/tweens/LobbyTweenBtnGroop.h"
#include "game/UI/tweens/TweenAlpha.h"
#include "game/UI/tweens/TweenColor.h"
#include "game/UI/tweens/TweenSequence.h"
#include "game/UI/tweens/TweenTransforms.h"
#include "game/UI/tweens/TweenValue.h"
#include "tests/harness/Harness.h"

using Style = TweenBase::playStyles;

namespace {
// A tween on its own object, set up before it wakes, as a scene sets its fields.
template <class T>
T* MakeTween(harness::Harness& h, Style style, float delay, float duration, int* completions = nullptr) {
    engine::GameObject* go = h.Create("Tween");
    go->SetActive(false);
    T* tween = go->AddComponent<T>();
    tween->myTweenType = style;
    tween->delay = delay;
    tween->duration = duration;
    if (completions) tween->TweenCompleted.Add([completions] { ++*completions; });
    go->SetActive(true);
    return tween;
}
}  // namespace

TEST(TweensTest, DefaultCurveIsSmoothStep) {
    const engine::AnimationCurve curve = TweenBase::DefaultCurve();
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.7f, 1.0f})
        EXPECT_NEAR(curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-5f) << t;
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
}

// Single with a 0.5 s delay and a 1 s leg: untouched for the delay, the curve's middle at 1 s,
// one completion at 1.5 s with the end value.
TEST(TweensTest, SingleWaitsItsDelayAndCompletesOnceAtTheEnd) {
    harness::Harness h;
    int done = 0;
    auto* tween = MakeTween<TweenValue>(h, Style::Single, 0.5f, 1, &done);
    tween->value = 7;
    tween->startValue = 0;
    tween->endValue = 10;
    tween->Begin();
    h.StepFrames(29);
    EXPECT_EQ(tween->value, 7) << "untouched during the delay";
    h.StepFrames(31);
    EXPECT_NEAR(tween->value, 5, 0.2f) << "the curve's middle at 1 s";
    h.StepFrames(29);
    EXPECT_EQ(done, 0);
    h.StepFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tween->value, 10);
    EXPECT_FALSE(tween->isPlaying);
    EXPECT_TRUE(tween->isDone);
    h.StepFrames(60);
    EXPECT_EQ(done, 1);
}

TEST(TweensTest, PingPongTurnsAtEveryLegAndPingPongOnceGoesThereAndBack) {
    harness::Harness h;
    int turns = 0;
    auto* pingPong = MakeTween<TweenValue>(h, Style::PingPong, 0.1f, 0.2f, &turns);
    pingPong->Begin(0, 1);
    h.StepSeconds(0.95f);  // legs of 0.3 s, the delay waited before each
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(pingPong->startValue, 1) << "odd number of turns: swapped";
    EXPECT_TRUE(pingPong->isPlaying);

    int once = 0;
    auto* tween = MakeTween<TweenValue>(h, Style::PingPongOnce, 0, 0.5f, &once);
    tween->Begin(2, 4);
    h.StepSeconds(1.1f);
    EXPECT_EQ(once, 2);
    EXPECT_FALSE(tween->isPlaying);
    EXPECT_EQ(tween->startValue, 2) << "ends in its first order";
    EXPECT_EQ(tween->endValue, 4);
    EXPECT_EQ(tween->pingPongCount, 0);

    // A count already at 2 holds the tween at the end of its next leg without completing.
    tween->pingPongCount = 2;
    tween->Begin();
    h.StepSeconds(1);
    EXPECT_EQ(once, 2);
    EXPECT_TRUE(tween->isPlaying);
    EXPECT_EQ(tween->value, 4);
}

// Restarted at 30 %, a SingleAndSwitch tween runs back from where it is to the old start in 30 %
// of its time, and rests with its ends swapped again.
TEST(TweensTest, SingleAndSwitchRestartedRunsBackFromWhereItIs) {
    harness::Harness h;
    int done = 0;
    auto* tween = MakeTween<TweenValue>(h, Style::SingleAndSwitch, 0, 1, &done);
    tween->Begin(0, 10);
    h.StepFrames(18);
    ASSERT_NEAR(tween->percentComplete, 0.3f, 1e-4f);
    const float at30 = tween->value;
    tween->Begin();
    h.StepFrames(1);
    EXPECT_NEAR(tween->value, at30, 0.3f) << "continues from the 30 % point";
    EXPECT_LT(tween->value, at30) << "and heads back";
    h.StepFrames(16);
    EXPECT_EQ(done, 0);
    h.StepFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tween->value, 0);
    EXPECT_EQ(tween->startValue, 0) << "rests swapped: the next Begin plays forward";
    EXPECT_EQ(tween->endValue, 10);
}

TEST(TweensTest, RestartsByKind) {
    harness::Harness h;
    // A value tween begun while playing starts again from its start.
    auto* value = MakeTween<TweenValue>(h, Style::Single, 0, 1);
    value->Begin(0, 10);
    h.StepFrames(30);
    value->Begin();
    h.StepFrames(1);
    EXPECT_LT(value->value, 0.1f);
    // A Single colour tween begun while playing carries on.
    auto* colour = MakeTween<TweenColor>(h, Style::Single, 0, 1);
    colour->startingColor = {0, 0, 0, 1};
    colour->endColor = {1, 1, 1, 1};
    colour->Begin();
    h.StepFrames(30);
    colour->Begin();
    h.StepFrames(1);
    EXPECT_NEAR(colour->getColorResults().r, 0.5f, 0.06f);
    // BeginInstantly skips the delay of a value tween; a transform tween still waits it.
    auto* instant = MakeTween<TweenValue>(h, Style::Single, 1, 1);
    instant->Begin(0, 10);
    instant->Stop();
    instant->startValue = 0;
    instant->endValue = 10;
    instant->BeginInstantly();
    auto* scale = MakeTween<TweenTransforms>(h, Style::Single, 1, 1);
    scale->TweenTransformProperty = TweenTransforms::TransformTypes::Scale;
    scale->startingVector = {1, 1, 1};
    scale->endVector = {2, 2, 2};
    scale->BeginInstantly();
    h.StepFrames(30);
    EXPECT_NEAR(instant->value, 5, 0.3f);
    EXPECT_EQ(scale->transform()->localScale().x, 1) << "waiting its delay";
}

TEST(TweensTest, IgnoreTimeScaleKeepsRealTimeInSlowMotion) {
    harness::Harness h;
    int real = 0, game = 0;
    auto* unscaled = MakeTween<TweenValue>(h, Style::Single, 0, 1, &real);
    unscaled->IgnoreTimeScale = true;
    auto* scaled = MakeTween<TweenValue>(h, Style::Single, 0, 1, &game);
    unscaled->Begin(0, 1);
    scaled->Begin(0, 1);
    engine::Time::setTimeScale(0.5f);
    h.StepSeconds(1.05f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    h.StepSeconds(1);
    EXPECT_EQ(game, 1) << "twice as long at half speed";
}

// 350° → 10° turns 20° the short way: the start becomes −10°.
TEST(TweensTest, RotationTurnsTheShortWay) {
    harness::Harness h;
    engine::GameObject* go = h.Create("Turn");
    go->SetActive(false);
    auto* turn = go->AddComponent<TweenTransforms>();
    turn->TweenTransformProperty = TweenTransforms::TransformTypes::LocalRotation;
    turn->startingVector = {0, 0, 350};
    turn->endVector = {0, 0, 10};
    turn->duration = 1;
    go->SetActive(true);
    EXPECT_EQ(turn->startingVector.z, -10);
    turn->Begin();
    h.StepFrames(30);
    const float z = go->transform()->localEulerAngles().z;
    EXPECT_LT(std::fmin(z, 360 - z), 1.0f) << "half way is 0°, got " << z;
}

// The alpha goes to the canvas group (the image then stays), and to the text whenever there is one.
TEST(TweensTest, AlphaWritesItsTargets) {
    harness::Harness h;
    engine::GameObject* go = h.Create("Window");
    go->SetActive(false);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* image = go->AddComponent<engine::Image>();
    auto* alpha = go->AddComponent<TweenAlpha>();
    alpha->duration = 0.2f;
    go->SetActive(true);
    engine::GameObject* label = h.Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    auto* textAlpha = label->AddComponent<TweenAlpha>();
    textAlpha->duration = 0.2f;
    alpha->Begin(1, 0);
    textAlpha->Begin(1, 0.25f);
    h.StepFrames(20);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(image->color.a, 1);
    EXPECT_EQ(text->color.a, 0.25f);

    // Stop ends at once at the end value and raises the event.
    int done = 0;
    alpha->TweenCompleted.Add([&done] { ++done; });
    alpha->Begin(0, 0.75f);
    h.StepFrames(2);
    alpha->Stop();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(group->alpha, 0.75f);
}

TEST(TweensTest, SequenceLongestTweenCountsOnlyLongerThanTheDefault) {
    harness::Harness h;
    auto* sequence = h.Create("Sequence")->AddComponent<TweenSequence>();
    auto* a = MakeTween<TweenValue>(h, Style::Single, 0, 0.4f);
    sequence->tweenSequence = {a};
    TweenBase* fallback = sequence->GetLongestTween();
    ASSERT_NE(fallback, nullptr);
    EXPECT_NE(fallback, a);
    EXPECT_EQ(fallback->duration, 0.4f);
    auto* b = MakeTween<TweenValue>(h, Style::Single, 0, 0.9f);
    auto* c = MakeTween<TweenValue>(h, Style::Single, 0, 0.6f);
    sequence->tweenSequence = {a, b, c};
    EXPECT_EQ(sequence->GetLongestTween(), b);
    sequence->BeginSequence();
    EXPECT_TRUE(a->isPlaying && b->isPlaying && c->isPlaying);
    sequence->StopSequence();
    EXPECT_TRUE(a->isDone && b->isDone && c->isDone);
}

// The lobby buttons: a group starts 300 units off its side and slides back in 0.6 s; a button's
// entrance pops and nudges, and ends where and as large as it was.
TEST(TweensTest, LobbyButtonEntrances) {
    harness::Harness h;
    for (auto side : {LobbyTweenBtnGroop::TypeEnum::LEFT, LobbyTweenBtnGroop::TypeEnum::RIGHT}) {
        engine::GameObject* go = h.Create("Group");
        go->SetActive(false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->setAnchoredPosition({50, 10});
        go->AddComponent<LobbyTweenBtnGroop>()->Types = side;
        go->SetActive(true);
        EXPECT_EQ(rect->anchoredPosition().x, side == LobbyTweenBtnGroop::TypeEnum::LEFT ? -250 : 350);
        h.StepSeconds(0.65f);
        EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{50, 10}));
    }
    engine::GameObject* button = h.Create("Button");
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->setAnchoredPosition({100, 0});
    button->AddComponent<LobbyBtnAppearanceTween>();
    h.StepSeconds(0.6f + 0.25f + 0.2f);
    EXPECT_NEAR(rect->anchoredPosition().x, 20, 0.5f) << "nudged 80 left";
    EXPECT_GT(rect->localScale().x, 1.25f);
    h.StepSeconds(1.5f);
    EXPECT_EQ(rect->anchoredPosition().x, 100);
    EXPECT_EQ(rect->localScale().x, 1);
}
