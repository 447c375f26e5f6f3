#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

/// A world-space effect that flies resource particles from one object to another and reports
/// each arrival. Bursts draw on a pool of copies of `originalPs`: a system still showing
/// particles is never reused, an empty one is. Flights run at the end of every frame on game time.
class CollectResourceFx : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> originalPs;            ///< The template system (the pool's first).
    std::vector<engine::Ref<engine::ParticleSystem>> systems;  ///< The pool.
    float speedMult = 1;                                       ///< Speed factor of the blast flight.
    float destRadius = 0.1f;                                   ///< Arrival distance of the blast flight, metres.
    engine::AnimationCurve speedCurve;  ///< Blast flight speed (m/s) over the seconds since the burst.

    /// `count` particles burst upward at `from` and, after 0.33 s, home on 2 m above `to` at
    /// t² + 25 m/s (t: seconds of homing); `onDestination` gets the arrived count after each arrival.
    void SpawnParticlesSwap(int count, engine::Transform* from, engine::Transform* to,
                            std::function<void(int)> onDestination);
    /// `count` particles burst at `from` (the system's rotation kept) and home on `to` at once at
    /// speedCurve(t) × speedMult, their own velocity fading; `onDestination` gets the arrived
    /// count and `from`'s name. If `to` goes, the particles left vanish with it.
    void SpawnParticlesBlast2(int count, engine::Transform* from, engine::Transform* to,
                              std::function<void(int, std::string)> onDestination);
    /// A system of the pool without live particles, a new copy of the template when there is none.
    engine::ParticleSystem* GetParticleSystem();
    /// Runs `action` after `seconds` of game time.
    void InvokeAfterTime(std::function<void()> action, float seconds);
    /// Runs `cb` once at the end of the first frame in which `cond` holds.
    void WaitForCondition(std::function<bool()> cond, std::function<void()> cb);

    static void Bind(engine::ClassInfo<CollectResourceFx>& c);

    /// Seconds between a swap burst and its homing.
    static constexpr float kSwapDelay = 0.33f;
    /// Arrival distance of the swap flight, metres.
    static constexpr float kSwapArrival = 0.1f;

private:
    engine::Routine AfterTime(std::function<void()> action, float seconds);
    engine::Routine UntilCondition(std::function<bool()> cond, std::function<void()> cb);
    /// One homing flight: the goal's offset, the speed (m/s) over the seconds of homing, the
    /// arrival distance, whether the particles' own velocity fades, and whether the flight ends
    /// (and its particles vanish) when the goal is gone.
    struct Flight {
        engine::Vector3 above;
        std::function<float(float)> speed;
        float arrival = 0.1f;
        bool fade = false;
        bool endWithTarget = false;
    };
    engine::Routine Homing(engine::Ref<engine::ParticleSystem> system, engine::Ref<engine::Transform> to, Flight flight,
                           std::function<void(int)> onArrival);
};
