#pragma once
#include <cstdint>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"

/// Base of the self-driven interface tweens: animates one value from a start to an end through
/// `myCurve`, after `delay`, for `duration` seconds per leg, in one of five play styles, on game
/// time (or real time with `IgnoreTimeScale`), and raises `TweenCompleted` at the end of each
/// leg. A bare TweenBase never plays. Advances once per frame in Update while its object is active.
class TweenBase : public engine::Component {
public:
    /// What happens at the end of a leg.
    enum class playStyles : std::int32_t {
        Single = 0,           ///< Stop.
        PingPong = 1,         ///< Swap start and end, go on for ever.
        Looping = 2,          ///< Start again from the start, for ever.
        SingleAndSwitch = 3,  ///< Stop with start and end swapped (the next Begin plays back).
        PingPongOnce = 4,     ///< There and back once.
    };
    /// The completion event's handler type: no arguments, no result.
    using TweenCompletedEvent = engine::Event<>;

    std::string MyTweenName;  ///< Editor label; not read.
    playStyles myTweenType = playStyles::Single;
    engine::AnimationCurve myCurve = DefaultCurve();  ///< Leg progress 0..1 → weight; ends held.
    float delay = 0;                                  ///< Seconds waited at the start of each leg.
    float duration = 0.4f;                            ///< Seconds of a leg after the delay.
    float totalTime = 0.4f;                           ///< delay + duration, recomputed every frame.
    bool IgnoreTimeScale = false;                     ///< Advance by real frame time.
    float timer = 0;                                  ///< Seconds since the leg began, delay included.
    bool isPlaying = false;
    bool delayOver = false;     ///< The leg's delay has passed.
    bool isDone = false;        ///< A Single play finished, or Stop().
    float percentComplete = 0;  ///< timer / totalTime.
    bool playOnStart = false;   ///< Begin() when the component starts.
    bool paused = false;
    float pingPongCount = 0;             ///< Legs finished in a PingPongOnce play.
    TweenCompletedEvent TweenCompleted;  ///< End of each leg (and Stop()).

    /// (0, 0) and (1, 1) with flat tangents: 3t² − 2t³.
    static engine::AnimationCurve DefaultCurve();

    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void Begin();
    virtual void SwitchTargets();
    virtual void Completed();
    virtual void Pause();
    virtual void Stop();
    virtual void Resume();
    /// Skips the delay where Begin keeps the timer (value, alpha and colour tweens).
    void BeginInstantly();
    void Reset();

    static void Bind(engine::ClassInfo<TweenBase>& c);

protected:
    /// The curve's weight at the current leg time, clamped to 0..1.
    float Weight() const;
    /// Mirrors a playing SingleAndSwitch leg so it runs back from where it is.
    void Reverse();
};
