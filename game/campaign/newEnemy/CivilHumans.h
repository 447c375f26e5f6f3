#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/campaign/newEnemy/EmonjiAnimController.h"
#include "game/campaign/newEnemy/IEnemiesVisibility.h"
#include "game/campaign/newEnemy/IWaveManagerAgent.h"

class GameController;
class HealBarNoLevel;
class WaveManager;
class WaypointMovementBase;
class WaypointsContainer;
namespace engine {
class Animator;
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

/// A civilian the player must not kill and bandits may fire at. Before the alarm it idles or
/// strolls along its relax path, steered by the waypoints' names ("wait1.5", "crton", "crtoff",
/// "stop", "…defencewait_N"); at the alarm it drops what it holds and cowers or runs along its
/// alert path; defence civilians run from shelter to shelter one wave at a time. Two hit points,
/// a small health bar with emoji, and a ragdoll at death. Wave managers hold and release it, and
/// the visibility manager shows its bar only while it is in sight.
class CivilHumans : public engine::Component, public IWaveManagerAgent, public IEnemiesVisibility {
public:
    /// Before the alarm.
    enum class RelaxTypeEnum : std::int32_t { IDLE = 0, WALK = 1 };
    /// Idle pose.
    enum class RelaxIdleTypeEnum : std::int32_t {
        IDLE = 0,
        TALK = 1,
        SAD_1 = 2,
        SAD_2 = 3,
        SAD_3 = 4,
        SAD_4 = 5,
        HANDS_UP = 6,
        HELP_ME = 7
    };
    /// Walk style; a crate walker carries a box or barrel on stretches of the path.
    enum class RelaxWalkTypeEnum : std::int32_t { WALK_NORMAL = 0, WALK_SAD = 1, WALK_CRATE = 2 };
    /// After the alarm: cower in place, or run along the alert path.
    enum class AlertTypeEnum : std::int32_t { SIT = 0, RUN = 1 };
    enum class ObjectInHandsEnum : std::int32_t { NONE = 0, PISTOLET = 1, DUBINA = 2, MOLOTOR = 3 };
    enum class CarryItemEnum : std::int32_t { BOX = 0, BARREL = 1 };

    // ----- fields the scene sets -----
    RelaxTypeEnum RelaxType = RelaxTypeEnum::IDLE;
    RelaxIdleTypeEnum RelaxIdleType = RelaxIdleTypeEnum::IDLE;
    RelaxWalkTypeEnum RelaxWalkType = RelaxWalkTypeEnum::WALK_NORMAL;
    AlertTypeEnum AlertType = AlertTypeEnum::SIT;
    bool ItsDefence = false;         ///< With RUN: waits at "defencewait" points for the next wave.
    bool RunDefenceAttempt = false;  ///< A defence civilian that runs at the alarm instead of waiting.
    ObjectInHandsEnum InRightHands = ObjectInHandsEnum::NONE;
    ObjectInHandsEnum InLeftHands = ObjectInHandsEnum::NONE;
    CarryItemEnum CarryItem = CarryItemEnum::BOX;     ///< What a crate walker carries.
    engine::Ref<engine::GameObject> _rightHandsCont;  ///< Right-hand attachment point.
    engine::Ref<engine::GameObject> _leftHandsCont;   ///< Left-hand attachment point.
    float _talkWaitStart = 0;                         ///< Seconds before a TALK idler starts talking.
    float _speedRelax = 1;                            ///< Walking speeds by style, units per second.
    float _speedSad = 1;
    float _speedCrate = 1;
    float _alertWaitForRun = 0;                     ///< Seconds a runner cowers before it runs.
    float _alertRunSpeed = 2;                       ///< Running speed, units per second.
    float _radiusFindShelter = 1;                   ///< Within this radius it counts as near a shelter.
    engine::Ref<engine::GameObject> _forShotCivil;  ///< The point bandits aim at.
    float _spreadForShot = 0.5f;  ///< Scatter of the aim point of a defence civilian without a shelter near.
    bool _winCelebrade = true;    ///< Celebrates a won level.
    engine::Ref<WaypointsContainer> _waypointsContainerRelax;  ///< The stroll.
    engine::Ref<WaypointsContainer> _waypointsContainerAlert;  ///< The run after the alarm.
    engine::Ref<HealBarNoLevel> _healBar;                      ///< World-space bar, carrying the emoji.
    engine::Ref<engine::GameObject> _head;          ///< Head: its collider is the head target; the bar follows it.
    engine::Ref<engine::GameObject> _hatContainer;  ///< Holds the hat variants.
    engine::Ref<engine::MeshRenderer> _face;        ///< Face; its atlas has the dead face at (0.5, 1).
    int _maxHP = 2;                                 ///< Hit points.

    // ----- run-time state -----
    engine::Ref<GameController> _gc;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<WaypointMovementBase> _waypointMover;  ///< The mover on its own object, of any kind.
    engine::Ref<engine::Rigidbody> _hatRb;
    engine::Ref<engine::GameObject> _carryObjects;       ///< The carried box or barrel.
    std::vector<engine::Ref<WaveManager>> _waveManager;  ///< The wave managers that hold it.
    int _currHP = 2;
    float _startScale = 1;  ///< Local x scale at creation.
    bool _isInit = false;
    bool _isDead = false;
    bool _isAttempt = false;            ///< The alarm has reached it.
    bool _isSetDamage = false;          ///< The 0.2 s re-hit guard.
    bool _pausedEnabled = false;        ///< The mover's enabled state when the level paused.
    bool _noNeedEmojeNextWawe = false;  ///< Skip the next smile.

    // ----- wave manager agent -----
    /// Its own object's active flag.
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] bool IsDeadF() const override { return _isDead; }
    /// Where bandits aim: a defence runner by a shelter draws fire onto that shelter.
    engine::Vector3 GetTargetForShot() override;
    /// Joins `manager`'s list; `hide` deactivates the object. It still reacts to the alarm.
    void SetWaveManager(WaveManager* manager, bool hide) override;
    /// Activates the object; with `alarm`, Init and the alarm reaction at once.
    void EnableEnemyFromWaveManager(bool alarm) override;

    // ----- visibility agent -----
    engine::GameObject* GetHealthBar() override;
    engine::Collider* GetHead() override;
    void SetBarActive(bool v, bool withAnim) override;

    // ----- lifecycle -----
    void Awake() override;
    /// Scene start: Init.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Follows the level pause: freezes the animator and the mover, and gives the mover back its
    /// state afterwards. Returns the pause flag.
    virtual bool CheckPause();

    /// Once: the bar, the relax path, the alarm subscriptions and the hands.
    void Init();
    /// Handler of the mover's OnWaypointPassed: runs the waypoint's command.
    void CheckPoint(engine::GameObject* wp);
    /// Defence runners' handler of the next-wave event: run on, with a smile unless skipped.
    void NextWaveStart();
    /// The alarm: drop what it holds, then cower, run, or wait for the first wave.
    void AttemptStart();
    /// A bullet hit from `gunPos`: one hit point, the hat, the flash or death, the damage text.
    void AddDamage(const engine::RaycastHit& hit, engine::Vector3 gunPos);
    /// A blast: dies, whatever the re-hit guard says (as a Human does).
    void AddDamageExplosuv();
    /// True when the hit object is named "head" or "Hat_Mesh", or its grandparent "Targets_hats".
    static bool IsHeadShotHit(const engine::RaycastHit& hit);
    /// Once: reports to the wave managers, cries over the others, and shows the dead face.
    void Dead();
    /// Shows `type` on its bar while alive.
    void ShowEmodji(EmonjiAnimController::EmodjiTypeEnum type);
    /// The level is won: celebrate after a random 0 to 0.4 s.
    void SetWin();
    /// `_radiusFindShelter` squared.
    float GetRadiusSqr() const { return _radiusFindShelter * _radiusFindShelter; }
    /// The stop pose on or off: "RUN_STOP" after the alarm, else the walk style's.
    void SwichAnimationOnWaitPoint(bool on);
    /// A TALK idler starts "Civil_talk_1" after `_talkWaitStart`.
    void TalkLogicStart();

    /// Clears the 0.2 s re-hit guard (a delayed call, so the alarm's stop of routines keeps it).
    void ClearDamageGuard() { _isSetDamage = false; }

    static void Bind(engine::ClassInfo<CivilHumans>& c);

private:
    /// One hit point off; `textAt` is where the damage number starts.
    void TakeHit(const engine::RaycastHit& hit, engine::Vector3 gunPos, engine::Vector3 textAt);
    void CheckHands();
    void Cower();
    /// Every held or carried object falls from the hands.
    void DropHeld();
    void ThrowHat();
    void SetMoverEnabled(bool on);
    /// Plays `state` at a random point of its cycle, applied at once.
    void PlayAtRandomPhase(const char* state);
    /// The bar's child `name`, or null.
    engine::GameObject* BarChild(const char* name) const;
    engine::Routine WaitCommand(float seconds);
    engine::Routine RunAfterAlarm();
    engine::Routine TalkDelay();
    engine::Routine WinRoutine(float delay);
    bool _paused = false;  ///< The level pause seen last frame.
};
