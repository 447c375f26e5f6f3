#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameController;
namespace engine {
class Animator;
class DestinationSetter;
class PathFollower;
class Seeker;
}  // namespace engine

/// A crowd bystander on a path-finding agent: idles in one of five poses or walks its relax
/// points (once, or in a loop with a rest); at the alarm it is startled, then cowers or runs along
/// its alarm points. No hit points; the level controller does not list it.
class CivilBase : public engine::Component {
public:
    enum class CivilRelaxTypeEnum : std::int32_t {
        civil_idle = 0,
        civil_walk_and_stop = 1,  ///< Walks the relax points once and stays at the last.
        civil_walk_loop = 2,      ///< Walks them, rests, and starts over.
    };
    enum class CivilAttemptTypeEnum : std::int32_t {
        idle = 0,  ///< Cowers at the alarm.
        run = 1,   ///< Runs along the alarm points.
    };
    enum class IdleTypeEnum : std::int32_t { fan = 0, vote = 1, idle = 2, streeamer = 3, talk = 4 };

    CivilRelaxTypeEnum CivilRelaxType = CivilRelaxTypeEnum::civil_idle;
    CivilAttemptTypeEnum CivilAttemptType = CivilAttemptTypeEnum::idle;
    IdleTypeEnum IdleType = IdleTypeEnum::fan;
    float speedRelax = 1;  ///< Walking speed, units per second.
    float stayWaitSecond =
        2;  ///< Rest at the end of a loop; also how long arrival tests pause after a new destination.
    std::vector<engine::Ref<engine::GameObject>> wayPointsRelax;    ///< Relax points in order.
    float speedWhenGoToAttempt = 0;                                 ///< Running speed after the alarm.
    std::vector<engine::Ref<engine::GameObject>> wayPointsAttempt;  ///< Alarm points in order.

    engine::Ref<engine::PathFollower> _ai;
    engine::Ref<engine::Seeker> _se;
    engine::Ref<engine::DestinationSetter> _forSetTarget;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<GameController> _gc;
    int wayPointRelaxInner = 0;
    int wayPointAttemptInner = 0;
    float _yStart = 0;         ///< Height at start.
    float _speedForPausd = 0;  ///< The agent's speed saved during a pause.
    bool _isSearche = false;   ///< Arrival tests suspended.
    bool _isIdle = false;      ///< Standing.
    bool _isAttempt = false;
    bool _isDead = false;
    bool _pausedEnabled = false;  ///< A level pause is in force.

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Once: a dead crowd civilian does nothing per frame.
    virtual void dead();

    /// Handler of the level alarm: the startle.
    void AttemptStart();
    /// Animation event at the end of the startle: cower or run.
    void FearEnd();

    static void Bind(engine::ClassInfo<CivilBase>& c);

private:
    void RelaxStep();
    void AttemptStep();
    void CheckPause();
    /// Close enough to the destination, walking and not just after a new search.
    bool Arrived() const;
    /// The agent's top speed, or the saved one while the level is paused.
    void SetSpeed(float value);
    /// Stands still playing `state`.
    void Stand(const char* state);
    /// `point` becomes the destination, with a new path search.
    void GoTo(engine::GameObject* point);
    /// No arrival test for `seconds`.
    void SuspendArrival(float seconds);
    void BackToStartHeight();
    engine::Routine ClearSearchAfter(float seconds);
    engine::Routine RestThenWalk();
};
