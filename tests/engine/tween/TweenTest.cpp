/*
 * Drives tweens through a simulated world and compares what they write with values worked out by
 * hand. A test starts tweens on plain floats, transforms, a canvas group or a camera, advances
 * time through the harness, then reads the target back. Stepping is what moves a tween, apart from
 * Goto, Rewind and a completing Kill, which act at once. Getters, setters and callbacks capture
 * test locals by reference, so such a tween must not be stepped after those locals are gone.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    harness::Harness h;
    float value = 0;
    std::vector<std::string> log;

    // Both lambdas go through this, so the tween works on the fixture's own value; a test that
    // needs another start than 0 sets value first.
    std::shared_ptr<Tweener<float>> ValueTo(float to, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    /// Frames until `done` holds (at most `limit`).
    int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        // The condition is asked before each step, so one that already holds costs 0 frames. A
        // result equal to the limit can also mean that it never held.
        int n = 0;
        while (!done() && n < limit) {
            h.StepFrames(1);
            ++n;
        }
        return n;
    }
};

// Suspends a coroutine on a tween and records that it came back. Wait dereferences the tween, so
// the field must be set before the routine is started.
class Waiter : public Component {
public:
    Tween::Ptr tween;
    bool resumed = false;
    Routine Wait() {
        co_await tween->WaitForCompletion();
        resumed = true;
    }
};

}  // namespace

TEST_F(TweenTest, UnscaledTweenIgnoresTheTimeScale) {
    // At half speed the scaled tween needs 2 s for its 1 s, or about 120 frames at 60 a second;
    // the unscaled one still needs 60.
    Time::setTimeScale(0.5f);
    float scaled = 0, unscaled = 0;
    auto a = Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    auto b = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
                 ->SetEase(Ease::Linear)
                 ->SetUpdate(true);
    const int unscaledFrames = FramesUntil([&] { return !b->IsActive(); });
    EXPECT_NEAR(unscaledFrames, 60, 1);
    EXPECT_EQ(unscaled, 1.0f);
    // When the unscaled tween ends, the scaled one has seen 0.5 s. One frame moves it by 1/120, so
    // 0.02 allows for about two frames.
    EXPECT_NEAR(scaled, 0.5f, 0.02f);
    // The second count starts where the first stopped, hence the sum.
    const int scaledFrames = unscaledFrames + FramesUntil([&] { return !a->IsActive(); });
    EXPECT_NEAR(scaledFrames, 120, 1);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, SequenceRunsItsPartsAndCallbacksInOrder) {
    float x = 0, y = 0;
    // Timeline: x runs 0 to 0.5 and y joins it at 0, ending at 0.25; the interval fills 0.5 to
    // 0.75, where the callback sits; the last part runs 0.75 to 1.25.
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::To([&] { return x; },
                           [&](float v) {
                               x = v;
                               // The exact comparison works because the last write is the end
                               // value itself, not a value close to it.
                               if (v == 1) log.push_back("x done");
                           },
                           1.0f, 0.5f));
    seq->Join(Tweens::To([&] { return y; }, [&](float v) { y = v; }, 2.0f, 0.25f));
    seq->AppendInterval(0.25f);
    seq->AppendCallback([&] { log.push_back("callback"); });
    seq->Append(ValueTo(5, 0.5f)->OnStart([&] { log.push_back("value starts"); }));
    seq->OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq->timelineDuration(), 1.25f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);  // the parts belong to the sequence

    // At 0.3 s the joined tween is past its 0.25 s while x is still under way. The next step
    // reaches 1.3 s, just beyond the end.
    h.StepSeconds(0.3f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 1.0f);
    h.StepSeconds(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"x done", "callback", "value starts", "complete"}));
    EXPECT_EQ(value, 5.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, KillByIdStopsOnlyThatTween) {
    float a = 0, b = 0;
    // One id is a string and the other a number; both kinds share SetId, and killing by the first
    // must leave the second running.
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)->SetId("grenade");
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)->SetId(7);
    h.StepSeconds(0.5f);
    const float stopped = a;
    EXPECT_TRUE(Tweens::IsTweening("grenade"));
    EXPECT_EQ(Tweens::Kill("grenade"), 1);
    EXPECT_FALSE(Tweens::IsTweening("grenade"));
    h.StepSeconds(1.0f);
    EXPECT_EQ(a, stopped);
    EXPECT_EQ(b, 1.0f);
    // Nothing carries the id any more, so the count of killed tweens is 0 and not an error.
    EXPECT_EQ(Tweens::Kill("grenade"), 0);
}

TEST_F(TweenTest, KillOnATargetWithOrWithoutCompleting) {
    GameObject* bar = h.Create("Bar");
    int completed = 0;
    Tweens::Scale(bar->transform(), 3.0f, 1.0f)->OnComplete([&] { ++completed; });
    h.StepSeconds(0.5f);
    // Taken before the kill, so an exact match afterwards shows that the kill wrote nothing.
    const Vector3 mid = bar->transform()->localScale();
    EXPECT_TRUE(Tweens::IsTweening(bar->transform()));
    EXPECT_EQ(Tweens::Kill(bar->transform()), 1);  // without completing: the value stays
    EXPECT_EQ(bar->transform()->localScale(), mid);
    EXPECT_EQ(completed, 0);

    Tweens::Scale(bar->transform(), 3.0f, 1.0f)->OnComplete([&] { ++completed; });
    h.StepSeconds(0.2f);
    EXPECT_EQ(Tweens::Kill(bar->transform(), true), 1);  // completing: the end value, the callback
    EXPECT_EQ(bar->transform()->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(bar->transform()));
}

TEST_F(TweenTest, RewindPutsItBackIncludingTheDelay) {
    value = 2;
    // Without auto-kill the tween survives its completion, which the later IsComplete and Restart
    // rely on.
    auto t = ValueTo(10, 1.0f)->SetDelay(0.5f)->SetAutoKill(false);
    // Half of this second is the delay, so the tween is half way through its run.
    h.StepSeconds(1.0f);
    EXPECT_GT(value, 2.0f);
    // Rewind also pauses: the half second stepped below leaves the value at 2 until Play is
    // called.
    t->Rewind();
    EXPECT_EQ(value, 2.0f);
    EXPECT_FALSE(t->IsPlaying());
    h.StepSeconds(0.5f);
    EXPECT_EQ(value, 2.0f);
    t->Play();
    h.StepSeconds(0.4f);  // still in the delay again
    EXPECT_EQ(value, 2.0f);
    // 0.4 + 1.2 = 1.6 s since Play, past the 0.5 s delay and the 1 s run.
    h.StepSeconds(1.2f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(t->IsComplete());
    // False leaves the delay out. With it, a single frame would still show 2.
    t->Restart(false);
    h.StepFrames(1);
    EXPECT_GT(value, 2.0f);
    EXPECT_LT(value, 10.0f);
}

TEST_F(TweenTest, PunchReturnsToItsStart) {
    GameObject* icon = h.Create("Icon");
    icon->transform()->setLocalScale({1, 1, 1});
    icon->transform()->setLocalPosition({5, 6, 7});
    Tweens::PunchScale(icon->transform(), {0.3f, 0.3f, 0.3f}, 0.3f, 10, 1);
    Tweens::PunchPosition(icon->transform(), {0, 15, 0}, 0.2f, 5, 1);
    h.StepFrames(3);
    EXPECT_NE(icon->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_NE(icon->transform()->localPosition(), (Vector3{5, 6, 7}));
    // Longer than either punch. The comparisons are exact, so the last write must restore the
    // start without a rounding remainder.
    h.StepSeconds(0.4f);
    EXPECT_EQ(icon->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(icon->transform()->localPosition(), (Vector3{5, 6, 7}));
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, PunchReachesItsStrengthOnTheFirstSwing) {
    // The footer icon's two punches (0.3 s, vibrato 5, elasticity 1) and a longer one.
    struct Case {
        bool scale;
        float strength;  // along y
        float duration;
        int vibrato;
    };
    for (const Case c : {Case{true, 0.2f, 0.3f, 5}, Case{false, 15, 0.3f, 5}, Case{false, -4, 1.0f, 10}}) {
        GameObject* icon = h.Create("Icon");
        Transform* t = icon->transform();
        t->setLocalPosition({5, 6, 7});
        const Vector3 punch{0, c.strength, 0};
        if (c.scale)
            Tweens::PunchScale(t, punch, c.duration, c.vibrato, 1);
        else
            Tweens::PunchPosition(t, punch, c.duration, c.vibrato, 1);
        // Measures the distance from rest, which is 1 for the scale and 6 for the position's y.
        auto y = [&] { return c.scale ? t->localScale().y - 1 : t->localPosition().y - 6; };
        float peak = 0;
        // Steps of 1 ms sample the swing finely enough for the 1% tolerance. The 50 extra steps
        // let the punch end before the rest pose is checked: 0.3 s gives 350 steps.
        for (int i = 0; i < static_cast<int>(c.duration * 1000) + 50; ++i) {
            World::Step(0.001f);
            // Compares sizes but keeps the sign, so a punch of -4 must peak near -4; a larger
            // swing the other way would fail.
            if (std::fabs(y()) > std::fabs(peak)) peak = y();
        }
        const std::string what = (c.scale ? "scale " : "move ") + std::to_string(c.strength);
        EXPECT_NEAR(peak, c.strength, std::fabs(c.strength) * 0.01f) << what;
        EXPECT_EQ(t->localPosition(), (Vector3{5, 6, 7})) << what;
        EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1})) << what;
        Object::DestroyImmediate(icon);
    }
}

TEST_F(TweenTest, ATweenOfADestroyedTargetEndsQuietly) {
    GameObject* chest = h.Create("Chest");
    int calls = 0;
    // Both callbacks raise the same counter, so 0 at the end means that neither completion nor
    // kill was reported for the destroyed chest.
    Tweens::Move(chest->transform(), {0, 5, 0}, 1.0f)->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
    auto group = h.Create("Group")->AddComponent<CanvasGroup>();
    // Runs on unscaled time, so the loss of a target is covered for that kind of update too.
    Tweens::Fade(group, 0, 0.5f)->SetUpdate(true);
    h.StepSeconds(0.2f);
    Object::Destroy(chest);
    Object::Destroy(group->gameObject());
    h.StepSeconds(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, EasesLoopsAndRotation) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // At half time InQuad gives 0.5² = 0.25 and OutCubic 1 - 0.5³ = 0.875. Unset gives 0.75, the
    // same as a quadratic ease out.
    for (auto c : {Case{Ease::Unset, 0.5f, 0.75f}, Case{Ease::Linear, 0.5f, 0.5f}, Case{Ease::InQuad, 0.5f, 0.25f},
                   Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::OutBounce, 1.0f, 1.0f}}) {
        value = 0;
        auto t = ValueTo(1, 1.0f)->SetEase(c.ease);
        std::static_pointer_cast<Tween>(t)->Goto(c.at);
        EXPECT_NEAR(value, c.expected, 1e-5f) << Easing::Name(c.ease);
        t->Kill();
    }
    // Yoyo comes back; incremental goes on.
    value = 0;
    // Two legs of 0.5 s, 0 to 1 and back, end at 1 s. The next tween then starts from that 0 and
    // adds 1 per loop, reaching 3 after 1.5 s.
    ValueTo(1, 0.5f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
    h.StepSeconds(1.1f);
    EXPECT_EQ(value, 0.0f);
    ValueTo(1, 0.5f)->SetEase(Ease::Linear)->SetLoops(3, LoopType::Incremental);
    h.StepSeconds(1.6f);
    EXPECT_EQ(value, 3.0f);

    // The shortest way from 350 to 10 degrees crosses 0, never 180.
    GameObject* wing = h.Create("Wing");
    wing->transform()->setLocalEulerAngles({0, 350, 0});
    Tweens::LocalRotate(wing->transform(), {0, 10, 0}, 0.5f)->SetEase(Ease::Linear);
    h.StepSeconds(0.25f);
    const float y = wing->transform()->localEulerAngles().y;
    // Half way is 0 degrees, which may read as just under 360 or just over 0, so both sides are
    // accepted.
    EXPECT_TRUE(y > 355 || y < 5) << y;
    // "By" +360 about z turns a whole way round.
    Tweens::LocalRotate(wing->transform(), {0, 0, 360}, 1.0f, RotateMode::LocalAxisAdd)->SetEase(Ease::Linear);
    h.StepSeconds(0.5f);
    EXPECT_NEAR(wing->transform()->localEulerAngles().z, 180, 0.5f);
}

TEST_F(TweenTest, SpeedPhysicsClockAndWaitingRoutines) {
    value = 0;
    // Speed-based, the 10 is a rate and no duration: 30 units take 3 s, so 2 s give 20. The
    // tolerance of 0.2 covers one frame, about 0.17.
    auto t = ValueTo(30, 10.0f)->SetSpeedBased()->SetEase(Ease::Linear);  // 10 units a second
    h.StepSeconds(2.0f);
    EXPECT_NEAR(value, 20, 0.2f);
    auto host = h.Create("Host")->AddComponent<Waiter>();
    // Set before the routine starts, which reads it at once. The tween has about 1 s left, so
    // stepping 1.1 s lets the wait end.
    host->tween = t;
    host->StartCoroutine(host->Wait());
    h.StepSeconds(1.1f);
    EXPECT_TRUE(host->resumed);

    GameObject* body = h.Create("Body");
    Tweens::Move(body->transform(), {1, 0, 0}, 0.1f)->SetUpdate(UpdateType::Fixed)->SetEase(Ease::Linear);
    Time::setFixedDeltaTime(0.02f);
    h.StepFrames(3);  // 0.05 s: two fixed steps of 0.02
    // Two steps make 0.04 of 0.1 s, hence 0.4; a tween updated by frame time would be at 0.5.
    EXPECT_NEAR(body->transform()->position().x, 0.4f, 1e-5f);
}

TEST_F(TweenTest, TheSameRunGivesTheSameStateHash) {
    auto run = [this] {
        // Each run begins from a reset world, or the second would hash the first one's objects as
        // well.
        engine::World::Reset();
        GameObject* pop = h.Create("Pop");
        Tweens::ShakePosition(pop->transform(), 0.6f, {13, 0, 0}, 10, 45)->SetId("shake");
        Tweens::Scale(pop->transform(), 2.0f, 1.0f)->SetLoops(-1, LoopType::Yoyo);
        // Hashes in mid-flight, with the 0.6 s shake and the first 1 s scale leg both unfinished,
        // so their current values count.
        h.StepSeconds(0.5f);
        return h.StateHash();
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(TweenTest, FieldOfViewOfACamera) {
    auto* cam = h.Create("Main Camera")->AddComponent<Camera>();
    cam->fieldOfView = 60;
    Tweens::FieldOfView(cam, 30, 0.5f)->SetEase(Ease::OutQuart);
    h.StepSeconds(0.25f);
    // A linear zoom would be at 45 here. OutQuart has done 1 - 0.5⁴ = 0.9375 of the way, about
    // 31.9.
    EXPECT_LT(cam->fieldOfView, 45.0f);
    EXPECT_TRUE(Tweens::IsTweening(cam));
    Tweens::Kill(cam);  // the zoom stops where it is
    const float now = cam->fieldOfView;
    h.StepSeconds(0.5f);
    EXPECT_EQ(cam->fieldOfView, now);
}
