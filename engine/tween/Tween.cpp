/*
 * Holds each tween's clock and turns elapsed seconds into a loop index and a fraction, which the
 * subclass applies. Time moves through SetElapsed, which Goto, Complete, Rewind and a completing
 * Kill use as well as Sequence. Callbacks may kill the tween, so killed_ is tested again after
 * they run. The setters store a value and return shared_from_this(), so a tween must already be
 * owned by a shared_ptr when they are called.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/Tweens.h"

namespace engine {

Tween::Tween() = default;
Tween::~Tween() = default;

Tween::Ptr Tween::SetId(TweenId id) {
    id_ = std::move(id);
    return shared_from_this();
}
Tween::Ptr Tween::SetTarget(const Object* target) {
    target_ = Ref<Object>(const_cast<Object*>(target));
    // Tells "never had a target" from "target destroyed": target_ is empty in both cases, but only
    // the second makes TargetLost true.
    hasTarget_ = target != nullptr;
    return shared_from_this();
}
Tween::Ptr Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Drops custom parameters from an earlier call, so Eased uses the curve's defaults again.
    overshootSet_ = false;
    return shared_from_this();
}
Tween::Ptr Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    overshootSet_ = true;
    return shared_from_this();
}
Tween::Ptr Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return shared_from_this();
}
Tween::Ptr Tween::SetLoops(int loops, LoopType type) {
    // -5 becomes -1 and 0 becomes 1, so other code can rely on loops_ being -1 or at least 1.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return shared_from_this();
}
Tween::Ptr Tween::SetUpdate(bool independentUpdate) {
    independent_ = independentUpdate;
    return shared_from_this();
}
Tween::Ptr Tween::SetUpdate(UpdateType type, bool independentUpdate) {
    updateType_ = type;
    independent_ = independentUpdate;
    return shared_from_this();
}
Tween::Ptr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}
Tween::Ptr Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
    return shared_from_this();
}
Tween::Ptr Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}
Tween::Ptr Tween::From() {
    from_ = true;
    return shared_from_this();
}
Tween::Ptr Tween::SetTimeScale(float scale) {
    // Zero is the floor, so a scale can freeze the clock but not run it backward.
    timeScale_ = scale > 0 ? scale : 0;
    return shared_from_this();
}
Tween::Ptr Tween::OnStart(Callback fn) {
    onStart_ = std::move(fn);
    return shared_from_this();
}
Tween::Ptr Tween::OnPlay(Callback fn) {
    onPlay_ = std::move(fn);
    return shared_from_this();
}
Tween::Ptr Tween::OnUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return shared_from_this();
}
Tween::Ptr Tween::OnStepComplete(Callback fn) {
    onStepComplete_ = std::move(fn);
    return shared_from_this();
}
Tween::Ptr Tween::OnComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}
Tween::Ptr Tween::OnKill(Callback fn) {
    onKill_ = std::move(fn);
    return shared_from_this();
}
Tween::Ptr Tween::OnRewind(Callback fn) {
    onRewind_ = std::move(fn);
    return shared_from_this();
}

// An Unset ease is looked up on each call, so changing Tweens::defaultEase also affects tweens
// already running.
float Tween::Eased(float t) const {
    const Ease e = ease_ == Ease::Unset ? Tweens::defaultEase : ease_;
    if (overshootSet_) return Easing::Evaluate(e, t, overshoot_, period_);
    return Easing::Evaluate(e, t);
}

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

// Excludes the delay. With duration 2 and 5 seconds run in an endless tween, two loops are
// complete, so the result without loops is 1.
float Tween::Elapsed(bool includeLoops) const {
    const double local = std::max(0.0, elapsed_ - delay_);
    if (includeLoops || duration_ <= 0) return static_cast<float>(local);
    return static_cast<float>(local - duration_ * completedLoops_);
}

bool Tween::Matches(const TweenId& key) const {
    // Otherwise an empty key would match every tween that has no id.
    if (key.empty()) return false;
    if (id_ == key) return true;
    return hasTarget_ && target_ && TweenId(target_.get()) == key;
}

// Takes an absolute time, not a step, so it can move either way. With callbacks off it repositions
// the tween silently.
void Tween::SetElapsed(double elapsed, bool callbacks) {
    if (killed_) return;
    // Keep handles alive through callbacks that kill or drop this tween.
    const Ptr keep = shared_from_this();
    elapsed_ = std::max(0.0, elapsed);
    if (elapsed_ < delay_) {
        // Moved back into its delay, a started tween shows its first value; one not yet started is
        // left alone so that it reads its start values later.
        if (startedUp_) ApplyAt(0, 0);
        completedLoops_ = 0;
        return;
    }
    // Must come before duration_ is used below, since a speed-based tween gets its seconds at
    // start.
    if (!startedUp_) {
        startedUp_ = true;
        Startup();
    }
    if (!startFired_) {
        startFired_ = true;
        if (callbacks && onStart_) onStart_();
        if (killed_) return;
    }
    const double local = elapsed_ - delay_;
    int loopIndex = 0;
    float fraction = 1;
    bool done = false;
    int completed = 0;
    // Avoids dividing by zero. The tween goes straight to the end of its last loop; an endless one
    // counts one loop and is never done.
    if (duration_ <= 0) {
        completed = loops_ < 0 ? 1 : loops_;
        loopIndex = completed - 1;
        done = loops_ >= 0;
    } else {
        const double whole = std::floor(local / duration_);
        // Past the end it holds the last loop at fraction 1 instead of opening another. For
        // duration 2 and 3 loops, 5 seconds give loop 2 at 0.5, and 6.5 seconds give loop 2 at 1.
        if (loops_ >= 0 && whole >= loops_) {
            completed = loops_;
            loopIndex = loops_ - 1;
            done = true;
        } else {
            completed = static_cast<int>(whole);
            loopIndex = completed;
            fraction = static_cast<float>((local - whole * duration_) / duration_);
        }
    }
    const int before = completedLoops_;
    completedLoops_ = completed;
    ApplyAt(loopIndex, fraction);
    if (!callbacks) {
        complete_ = done;
        return;
    }
    // One call per loop boundary crossed, so a long frame that passes two ends runs it twice;
    // moving backward runs none.
    for (int i = before; i < completed && !killed_; ++i)
        if (onStepComplete_) onStepComplete_();
    if (!killed_ && onUpdate_) onUpdate_();
    if (done && !complete_ && !killed_) {
        // Set before the callback, so a Restart inside OnComplete can clear it and the cleared
        // state lasts.
        complete_ = true;
        if (onComplete_) onComplete_();
    }
    // Moving back from the end clears completion, so reaching the end again runs OnComplete again.
    if (!done) complete_ = false;
}

void Tween::Play() {
    // New tweens already count as playing, so OnPlay runs here only after a pause or rewind.
    if (killed_ || playing_) return;
    playing_ = true;
    if (onPlay_) onPlay_();
}

void Tween::Pause() { playing_ = false; }
void Tween::TogglePause() { playing_ ? Pause() : Play(); }

void Tween::Kill(bool complete) {
    if (killed_) return;
    const Ptr keep = shared_from_this();
    if (complete && !complete_ && loops_ >= 0 && !TargetLost()) SetElapsed(FullDuration());
    // OnComplete may itself have killed the tween; without this test OnKill would run twice.
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    if (onKill_ && !TargetLost()) onKill_();
}

void Tween::Complete() {
    // An endless tween has no end to jump to: FullDuration would be infinity.
    if (killed_ || loops_ < 0 || TargetLost()) return;
    SetElapsed(FullDuration());
    // A nested tween is kept, because its sequence may still rewind or repeat it.
    if (autoKill_ && !inSequence_) Kill();
}

void Tween::Rewind(bool includeDelay) {
    if (killed_) return;
    playing_ = false;
    const bool moved = elapsed_ > 0;
    if (startedUp_ && !TargetLost()) SetElapsed(includeDelay ? 0.0 : static_cast<double>(delay_), false);
    // Also covers a tween still waiting in its delay, where SetElapsed was skipped.
    elapsed_ = includeDelay ? 0.0 : static_cast<double>(delay_);
    completedLoops_ = 0;
    complete_ = false;
    // Comes before onRewind_, so a callback that plays the tween again finds the subclass state
    // already reset.
    OnRewound();
    if (moved && onRewind_) onRewind_();
}

void Tween::Restart(bool includeDelay) {
    Rewind(includeDelay);
    Play();
}

void Tween::Goto(float seconds, bool andPlay) {
    if (killed_ || TargetLost()) return;
    SetElapsed(static_cast<double>(delay_) + std::max(0.0f, seconds));
    // If the jump reached the end, the tween stays stopped even with andPlay.
    playing_ = andPlay && !complete_;
}

WaitUntil Tween::WaitForCompletion() const {
    // A weak pointer, so waiting does not keep the tween alive; one that no longer exists counts
    // as finished.
    std::weak_ptr<const Tween> weak = weak_from_this();
    return WaitUntil([weak] {
        auto t = weak.lock();
        return !t || t->killed_ || t->complete_;
    });
}

}  // namespace engine
