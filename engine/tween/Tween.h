#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Easing.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Sequence;

/// How a looping tween starts each loop: from the start again, back and forth, or onward by
/// the whole change each time.
enum class LoopType : std::int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };
/// Which clock advances a tween: the frame (Animation phase) or the physics step (FixedStep).
enum class UpdateType : std::int32_t { Normal = 0, Fixed = 1 };

/// A running animation of values over time: a Tweener (one value) or a Sequence (tweens placed on
/// a timeline). It starts playing at once, waits `delay` seconds, then runs `duration` seconds per
/// loop with its ease; when done it calls OnComplete and is killed (unless auto-kill is off).
/// Tweens run on game time unless set to independent (unscaled) time. A tween whose target was
/// destroyed is killed quietly (no callbacks). Handles are shared pointers; the setters return the
/// same handle so they chain:
///
///     Tweens::Scale(t, 1.2f, 0.3f)->SetEase(Ease::OutBack)->SetDelay(0.1f)->OnComplete([] { ... });
///     co_await tween->WaitForCompletion();   // inside a routine
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Ptr = std::shared_ptr<Tween>;
    using Callback = std::function<void()>;

    virtual ~Tween();

    // ----- settings (return this handle) -----
    Ptr SetId(TweenId id);
    /// The object the tween animates: kill and queries by target find it; its destruction ends it.
    Ptr SetTarget(const Object* target);
    /// Ease of each loop (Unset: the library default, OutQuad).
    Ptr SetEase(Ease ease);
    /// Ease with Back overshoot or Elastic amplitude, and Elastic period (0: default).
    Ptr SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    /// Seconds before it starts (once, not per loop).
    Ptr SetDelay(float seconds);
    /// Loops in all (-1: for ever) and how each starts.
    Ptr SetLoops(int loops, LoopType type = LoopType::Restart);
    /// True runs on unscaled time (ignores slow motion and pauses by time scale 0).
    Ptr SetUpdate(bool independentUpdate);
    Ptr SetUpdate(UpdateType type, bool independentUpdate = false);
    /// Off keeps a finished tween (for Restart or Rewind) until killed.
    Ptr SetAutoKill(bool autoKill);
    /// The duration given becomes a speed (units per second) from which the duration follows at start.
    Ptr SetSpeedBased(bool speedBased = true);
    /// The end value is an offset from the start value.
    Ptr SetRelative(bool relative = true);
    /// Plays from the end value to the current one.
    Ptr From();
    /// Multiplies the tween's clock.
    Ptr SetTimeScale(float scale);
    Ptr OnStart(Callback fn);
    Ptr OnPlay(Callback fn);
    Ptr OnUpdate(Callback fn);
    Ptr OnStepComplete(Callback fn);
    Ptr OnComplete(Callback fn);
    Ptr OnKill(Callback fn);
    Ptr OnRewind(Callback fn);

    // ----- control -----
    void Play();
    void Pause();
    void TogglePause();
    /// Stops it for good; with `complete` it first jumps to its end (OnComplete runs).
    void Kill(bool complete = false);
    /// Jumps to the end (OnComplete runs); killed after unless auto-kill is off. Not for endless loops.
    void Complete();
    /// Back to the start, paused; with `includeDelay` the delay runs again when it plays.
    void Rewind(bool includeDelay = true);
    /// Rewinds and plays.
    void Restart(bool includeDelay = true);
    /// Goes to `seconds` into the tween (after the delay, loops included).
    void Goto(float seconds, bool andPlay = false);

    // ----- state -----
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsInSequence() const { return inSequence_; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int CompletedLoops() const { return completedLoops_; }
    int Loops() const { return loops_; }
    const TweenId& id() const { return id_; }
    /// The target while it lives.
    Object* target() const { return target_.get(); }
    bool independentUpdate() const { return independent_; }
    UpdateType updateType() const { return updateType_; }
    /// An awaitable for routines: resumes once the tween completed or was killed.
    WaitUntil WaitForCompletion() const;

    /// Matches an id or a target.
    bool Matches(const TweenId& idOrTarget) const;

protected:
    Tween();
    /// Captures start values (the first time the tween reaches its start).
    virtual void Startup() = 0;
    /// Applies loop `loopIndex` at linear fraction `fraction` (0..1).
    virtual void ApplyAt(int loopIndex, float fraction) = 0;
    /// The ease curve at t with this tween's settings.
    float Eased(float t) const;
    LoopType loopType() const { return loopType_; }
    /// Called at the end of Rewind.
    virtual void OnRewound() {}
    /// Duration is a speed: the subclass turns it into seconds at start from the distance.
    bool speedBased_ = false;
    bool relative_ = false;
    bool from_ = false;
    float duration_ = 0;
    Ease ease_ = Ease::Unset;
    float overshoot_ = Easing::kDefaultOvershoot;
    float period_ = 0;
    bool overshootSet_ = false;
    bool startedUp_ = false;
    Ref<Object> target_;
    bool hasTarget_ = false;

private:
    friend class Tweens;
    friend class Sequence;
    /// Moves to `elapsed` seconds from the tween's start (delay included), running callbacks.
    void SetElapsed(double elapsed, bool callbacks = true);
    double FullDuration() const;  // delay + loops; infinity for endless loops
    /// True when the target was set and is gone.
    bool TargetLost() const { return hasTarget_ && !target_; }

    TweenId id_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool independent_ = false;
    UpdateType updateType_ = UpdateType::Normal;
    bool autoKill_ = true;
    float timeScale_ = 1;
    Callback onStart_, onPlay_, onUpdate_, onStepComplete_, onComplete_, onKill_, onRewind_;

    double elapsed_ = 0;
    int completedLoops_ = 0;
    bool playing_ = true;
    bool killed_ = false;
    bool complete_ = false;
    bool startFired_ = false;
    bool inSequence_ = false;
};

}  // namespace engine
