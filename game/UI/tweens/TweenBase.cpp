/*
 * Keeps the clock and the state machine shared by the tweens. Update advances timer, and at the
 * end of a leg the play style decides whether to stop, loop or swap ends. Derived classes call
 * this Update first, then turn Weight() into their own value while isPlaying and delayOver hold.
 * They override Completed to land on the end value and SwitchTargets to swap their two ends.
 */
#include "game/UI/tweens/TweenBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathFields.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_CLASS(TweenBase)

engine::AnimationCurve TweenBase::DefaultCurve() { return engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

void TweenBase::Awake() { isPlaying = false; }

void TweenBase::Start() {
    if (playOnStart) Begin();
}

void TweenBase::Update() {
    // Recomputed even while paused or idle, so Reverse and the next leg see edited delay and
    // duration.
    totalTime = delay + duration;
    if (paused || !isPlaying) return;
    timer += IgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    percentComplete = totalTime > 0 ? timer / totalTime : 1;
    if (timer > delay) delayOver = true;
    if (timer < totalTime) return;

    // The leg has ended; time beyond it is dropped.
    switch (myTweenType) {
        // The state is settled before Completed raises the event, so a handler that calls Begin is
        // not undone by this case.
        case playStyles::Single:
            isPlaying = false;
            delayOver = false;
            timer = 0;
            isDone = true;
            percentComplete = 1;
            Completed();
            break;
        case playStyles::PingPong:
            timer = 0;
            Completed();
            // The swap follows Completed, because overrides land on the end value there; swapped
            // first, the object would jump back to its start.
            SwitchTargets();
            // With no delay the flag stays true, and the new leg produces values from its first
            // frame.
            if (delay > 0) delayOver = false;
            break;
        case playStyles::Looping:
            timer = 0;
            Completed();
            if (delay > 0) delayOver = false;
            break;
        case playStyles::SingleAndSwitch:
            isPlaying = false;
            delayOver = false;
            timer = 0;
            isDone = true;
            percentComplete = 1;
            Completed();
            SwitchTargets();
            percentComplete = 0;
            isDone = false;
            timer = 0;
            break;
        // Completed raises the count: the first leg makes it 1 and swaps the ends, the second
        // makes it 2, swaps them back and stops with the count at 0 again.
        case playStyles::PingPongOnce:
            // A count already at 2 holds the tween at the end of its leg.
            if (pingPongCount >= 2) break;
            timer = 0;
            Completed();
            SwitchTargets();
            if (delay > 0) delayOver = false;
            if (pingPongCount >= 2) {
                pingPongCount = 0;
                isPlaying = false;
                delayOver = false;
                isDone = true;
                percentComplete = 1;
                timer = 0;
            }
            break;
    }
}

void TweenBase::Begin() {}

void TweenBase::SwitchTargets() {}

void TweenBase::Completed() {
    if (myTweenType == playStyles::PingPongOnce) pingPongCount += 1;
    TweenCompleted.Invoke();
}

void TweenBase::Pause() { paused = true; }

void TweenBase::Stop() {
    isPlaying = false;
    timer = 0;
    isDone = true;
    percentComplete = 1;
    Completed();
}

void TweenBase::Resume() { paused = false; }

void TweenBase::BeginInstantly() {
    // With delay = 0.5 the timer starts at 0.5, so the next Update already passes the delay. A
    // Begin that resets the timer undoes this.
    if (delay > 0) timer = delay;
    Begin();
}

void TweenBase::Reset() {
    percentComplete = 0;
    isDone = false;
    timer = 0;
}

// With delay 0.2, duration 0.4 and timer 0.3, t is 0.25 and the default curve gives about 0.156.
// The clamp cuts off curves that overshoot.
float TweenBase::Weight() const {
    // A leg of no length jumps to its end once the delay has passed.
    const float t = duration > 0 ? (timer - delay) / duration : (timer >= delay ? 1.0f : 0.0f);
    return std::clamp(myCurve.Evaluate(t), 0.0f, 1.0f);
}

// With totalTime 0.4 and timer 0.1, progress 0.25 becomes 0.75 and timer 0.3, with the ends
// swapped. With no delay and the symmetric default curve the value does not jump.
void TweenBase::Reverse() {
    percentComplete = std::fabs(percentComplete - 1);
    timer = totalTime * percentComplete;
    SwitchTargets();
}

void TweenBase::Bind(engine::ClassInfo<TweenBase>& c) {
    c.Field("MyTweenName", &TweenBase::MyTweenName);
    c.Field("myTweenType", &TweenBase::myTweenType);
    c.Field("myCurve", &TweenBase::myCurve);
    c.Field("delay", &TweenBase::delay);
    c.Field("duration", &TweenBase::duration);
    c.Field("IgnoreTimeScale", &TweenBase::IgnoreTimeScale);
    c.Field("playOnStart", &TweenBase::playOnStart);
    c.Field("paused", &TweenBase::paused);
    c.Method("Begin", &TweenBase::Begin);
    c.Method("BeginInstantly", &TweenBase::BeginInstantly);
    c.Method("Pause", &TweenBase::Pause);
    c.Method("Stop", &TweenBase::Stop);
    c.Method("Resume", &TweenBase::Resume);
    c.Method("Reset", &TweenBase::Reset);
}
