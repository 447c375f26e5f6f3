#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/campaign/newEnemy/IEnemiesVisibility.h"
#include "game/campaign/newEnemy/IWaveManagerAgent.h"
#include "game/foundation/CardsData.h"
#include "game/foundation/EnemyDataLevelHpSystem.h"

namespace engine {
class Animator;
class Collider;
class DestinationSetter;
class GameObject;
class ParticleSystem;
class PathFollower;
class Seeker;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine
class GameController;
class HealthBar2;
class HeroController;
class PitBossArrowBeh;
class SuperHeadShotLogic;

/// Every armed person of a campaign level: bandits, the level's target, the boss and the allies.
/// Holds the role, hit points, looks, health bar, HUD arrow and escape marker; patrols before the
/// alarm, runs to cover and shoots after it (shots run on the clips' `effectShotPlay` and `shotEnd`
/// events), takes the hero's hits and explosions and dies into a ragdoll. Moves with the path agent
/// on its own object (DestinationSetter, Seeker, PathFollower: maximum speed 0 stands still).
class Human : public engine::Component, public IWaveManagerAgent, public IEnemiesVisibility {
public:
    /// The role.
    enum class HumanBanditType : std::int32_t {
        idleShot = 0,     ///< Stands and opens fire at the alarm.
        runNonStop = 1,   ///< Runs its bandit points at the alarm without stopping.
        runAndStop = 2,   ///< Runs its bandit points, standing at each.
        civil = 3,        ///< Its death loses the level.
        target = 4,       ///< The level's marked target.
        boss = 5,         ///< The boss of a boss level.
        idleNOTSHOT = 6,  ///< Takes a pose at the alarm and never shoots.
    };
    /// Movement before the alarm.
    enum class HumanType : std::int32_t { idle = 0, walkNonStop = 1, walkAndStop = 2, runLoop = 3 };
    /// Idle pose before the alarm (applied by StateMashinHumanIdle).
    enum class HumanRelaxIdleTypeEnum : std::int32_t { standart = 0, behindShelter = 1, aim = 2 };
    /// Pose at a cover point, and idleNOTSHOT's pose at the alarm.
    enum class HumanAttempIdleTypeEnum : std::int32_t { behindShelter = 0, aim = 1 };
    /// byHand: the level's random second hit-point kind and the balancer leave this person alone.
    enum class RandomizerHPSystemEnum : std::int32_t { randomSystem = 0, byHand = 1 };

    // ----- fields the scene or template sets (see Bind) -----
    HumanType humanType = HumanType::idle;  ///< Movement before the alarm.
    float speed = 1;                        ///< Walking speed before the alarm, m/s.
    float stayWaitSecond = 2;               ///< Seconds a walkAndStop person stands at each patrol point.
    std::vector<engine::Ref<engine::Transform>> wayPoints;                    ///< The patrol loop.
    HumanRelaxIdleTypeEnum relaxIdleType = HumanRelaxIdleTypeEnum::standart;  ///< Idle pose before the alarm.
    HumanBanditType humanBanditType = HumanBanditType::idleShot;              ///< The role.
    float speedWhenGoToShot = 3;                                              ///< Running speed after the alarm, m/s.
    float stayWaitSecondBandit = 2;  ///< Seconds a runner stands at each bandit point (not runNonStop).
    float shotWait = 1;              ///< Base pause between two shots, seconds.
    /// The route after the alarm; a point whose name contains "_h" (any case) is a cover point.
    std::vector<engine::Ref<engine::Transform>> wayPointsBandit;
    HumanAttempIdleTypeEnum attempIdleType = HumanAttempIdleTypeEnum::aim;  ///< Cover pose.
    engine::Ref<engine::GameObject> hatObj;  ///< The hat; for target and boss the holder of alternative hats.
    /// Muzzle flash; its parent is the weapon. A name containing "Riffle" makes the person reload.
    engine::Ref<engine::ParticleSystem> effectShot;
    bool DefenseEnable = false;                  ///< Wears a breakable plate (a child collider named with "brake").
    engine::Ref<engine::GameObject> hatToThrow;  ///< The hat that flies off when hit (chosen by setMesh).
    int wayPointInner = 0;                       ///< Current patrol point.
    int wayPointBanditInner = 0;                 ///< Current bandit point.
    engine::Ref<engine::Animator> anim;          ///< The animator (its own unless `_overrideAnimator`).
    bool waitPack = false;                       ///< Held back by a wave manager; the alarm is ignored.
    bool isInit = false;                         ///< Init has run.
    std::vector<engine::Ref<WaveManager>> waveManager;  ///< The wave managers holding this person.
    bool IsRemovingCandidate = false;                   ///< The enemy-count balancer may remove this person.
    int Importance = 10;                                ///< The balancer's priority of this person.
    bool FixHpForOneShot = false;                       ///< Lower the hit points until one full shot kills.
    engine::Ref<engine::Collider> head;                 ///< Head collider; found on first use when unset.
    engine::Ref<HealthBar2> _healthBarNew;              ///< The world health bar.
    /// Which hit-point record this person uses (the level controller may change it before Init).
    EnemyDataLevelHpSystem::EnemyType _typeLevelHpSystem = EnemyDataLevelHpSystem::EnemyType::standart_v1;
    RandomizerHPSystemEnum _randomizerHPSystem = RandomizerHPSystemEnum::randomSystem;
    float _power = 10;               ///< Strength of the push given to the body at death.
    int _shotToReloadRifl = 4;       ///< The reload counter's limit.
    bool _randomMesh = true;         ///< Pick random looks in setMesh.
    bool _needInitAiSystem = true;   ///< The person has a path agent.
    bool _overrideAnimator = false;  ///< `anim` is set from outside and not looked up.

    // ----- run-time state -----
    bool _isAttempt = false;       ///< The alarm reached this person.
    bool _isShotting = false;      ///< Standing and shooting (or posing at cover).
    bool _isSearche = false;       ///< A path was just requested; arrival is not tested.
    bool _isIdle = false;          ///< Standing at a point for its wait.
    bool _isContinueGame = false;  ///< Shooting resumed after the hero's revive.
    bool _waitBoss = false;        ///< The boss waits before moving on.
    bool _isDead = false;
    bool _isSetDamage = false;     ///< Hit in the last 0.2 s; further hits are ignored.
    bool _targetInEscape = false;  ///< The target reached the escape zone.
    int _maxHP = 100;
    int _currHP = 1;
    engine::Ref<engine::GameObject> _weapon;                 ///< The parent of `effectShot`.
    engine::Ref<engine::Transform> _targetForShot;           ///< The hero's shot point of the last bullet.
    engine::Ref<engine::Transform> _targetForShotContayner;  ///< The scene's "targetForShot".
    std::vector<int> _idForShot;                             ///< Indices of the container's children bullets fly to.
    engine::Ref<HeroController> _hero;
    engine::Ref<GameController> _gc;
    int _shotToReloadRiflInner = 0;  ///< Shots since the last reload.
    int _bossShotCount = 0;          ///< Shots at the current point (the boss moves on after 3).
    float _yStart = 0;               ///< Height at set-up, restored on arrival unless Is3DWalking.
    float _speedForPausd = 0;        ///< The path speed saved while the level is paused.
    bool _pausedEnabled = false;
    bool _arrowAdded = false;                  ///< Registered with the HUD arrows.
    bool _startAttenpmForKillWindows = false;  ///< The 0.3 s after an idle person starts to run.
    bool _killBeforeRun = false;               ///< The 0.3 s after a walker stopped to fire at the alarm.
    int _goldPart = 0;                         ///< Gold pickups dropped at death.
    CardsData _cardDrop;                       ///< Cards dropped at death.
    CardsData::CardTypeEnum _cardTypeDrop = CardsData::CardTypeEnum::blue;
    std::optional<EnemyDataLevelHpSystem> _levelHpSystemEnemy;  ///< The hit-point record found in Init.
    engine::Ref<PitBossArrowBeh> _arrowPitBoss;                 ///< The escape marker.
    engine::Ref<SuperHeadShotLogic> _superPricel;               ///< The moving super-headshot target on the head.

    // ----- IWaveManagerAgent -----
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] bool IsDeadF() const override { return _isDead; }
    /// The point attackers aim at: the person's position unless a subclass says otherwise.
    engine::Vector3 GetTargetForShot() override;
    void SetWaveManager(WaveManager* _waveManager, bool _hide) override;
    /// Release: `waitPack` off, object on; with `alarm` Init and attemptStart run at once.
    void EnableEnemyFromWaveManager(bool alarm) override;

    // ----- IEnemiesVisibility -----
    engine::GameObject* GetHealthBar() override;
    /// The head collider: `head`, else the collider on the hat's bone (found once).
    engine::Collider* GetHead() override;
    void SetBarActive(bool v, bool withAnim) override;

    // ----- own virtual operations, in slot order -----
    /// First frame: Init unless a wave already ran it.
    void Start() override;
    /// Set-up, once: hit points, bar level, bar, looks, agent, shot points, HUD arrow, escape marker.
    virtual void Init();
    /// Stop where it stands and fire (a safe area calls it).
    virtual void stopAndShot();
    /// The reaction to the level's alarm, once, by role.
    virtual void attemptStart();
    /// Turns to face the hero, now and one frame later.
    virtual void lookAt();
    /// End of a shot clip (animation event): schedules the next shot or the reload.
    virtual void shotEnd();
    /// After the hero's revive: face him and fire again at once.
    virtual void continueShot();
    /// Freezes animation and path speed while the level is paused; true while paused.
    virtual bool checkPause();
    /// Per frame: nothing when dead or paused, else the alarmed or the patrol step.
    void Update() override;
    /// Death bookkeeping, once: arrows, marker, bar, waves, counters, body removal, grief, score.
    virtual void dead();
    /// An explosion (`skip`: the level skip kills the boss too); `fromPoint` is the blast's centre.
    virtual void addDamageExplosuv(bool skip, std::optional<engine::Vector3> fromPoint);
    /// A bullet hit: `rc` the ray hit (may be empty), `gunPos` the shooter, `damage` before the
    /// crit and body rules; `heroDamage` allows the crit multiplier, `notHeroAttack` marks a
    /// gunfight bullet (3D sound, no hit reaction).
    virtual void addDamage(const engine::RaycastHit& rc, engine::Vector3 gunPos, int damage, bool _superCrit,
                           bool heroDamage, bool notHeroAttack);
    /// Counts as running for the kill labels (see the 0.3 s windows).
    virtual bool IsRun();
    /// Where the damage text starts: the position + (0, 2.5, 0).
    virtual engine::Vector3 GetPositionOnTextDamage();

    // ----- operations others call -----
    /// An ally: an old_v2 Human_v2 that attacks enemies and is on the good side.
    [[nodiscard]] bool ItIsGoodMan() const;
    /// True when `humanBanditType` is one of `typesToCheck`.
    [[nodiscard]] bool ItIs(std::initializer_list<HumanBanditType> typesToCheck) const;
    /// True when this is a Human_v2 whose TypeNewEnemy is one of `typesToCheck`
    /// (Human_v2::TypeNewEnemyEnum values).
    template <class Kind>
    requires requires { Kind::horseMan; }
    [[nodiscard]] bool ItIs(std::initializer_list<Kind> typesToCheck) const {
        const int kind = NewEnemyKind();
        for (Kind k : typesToCheck)
            if (static_cast<int>(k) == kind) return true;
        return false;
    }
    /// True when the hit object is "head" or "Hat_Mesh", or its grandparent is "Targets_hats".
    static bool IsHeadShotHit(const engine::RaycastHit& hit);
    /// The looks for the wanted poster: the hat and the body's skinned mesh (setMesh runs first
    /// when Init has not).
    std::pair<engine::GameObject*, engine::SkinnedMeshRenderer*> getTargetMeshData();
    /// Puts the moving super-headshot target of `types` on the head bone.
    void AddSuperPricel(const std::vector<int>& types);
    /// `_goldPart` += val.
    void SetGoldParticle(int val);
    /// Adds `val` cards of `type` to the drop.
    void SetCartParticle(CardsData::CardTypeEnum type, int val);
    /// The escape zone: the target reached it.
    void setLoseEscape();
    /// The developer's escape-lose action: the target stops in its escape pose.
    void devEscape();
    /// The moment of firing (animation event): sound, flash, bullet and its hit test.
    void effectShotPlay();
    /// A boss's hit points for hero shot damage `heroDamage` and the scene's base `bossBase`:
    /// ((heroDamage − 80) / 100 + 1) × (bossBase / 2), the half an integer division, truncated.
    static int BossHitPoints(int heroDamage, int bossBase);
    /// What becomes of an enemy bullet fired now.
    enum class BulletOutcome {
        HitsNow,     ///< The hero can be hurt: the hit lands and the tracer vanishes.
        Misses,      ///< 0 to 0.3 s of exposure delay remain: too late to land.
        TriesLater,  ///< The hero's own rule decides 0.3 s later.
    };
    /// The enemy bullet's rule from the hero's state at the moment of firing.
    static BulletOutcome EnemyBulletRule(bool heroCanBeHurt, float exposureLeft);
    /// `_maxHP` lowered until one full shot kills (record steps down, never below 1 point); returns the bar level.
    int FixOneShot();

    // ----- properties -----
    bool& IsAttempt() { return _isAttempt; }
    int& CurrHP() { return _currHP; }
    int& MaxHP() { return _maxHP; }
    bool& IsDead() { return _isDead; }
    [[nodiscard]] bool TargetInEscape() const { return _targetInEscape; }
    [[nodiscard]] RandomizerHPSystemEnum RandomizerHPSystem() const { return _randomizerHPSystem; }
    [[nodiscard]] int GoldPart() const { return _goldPart; }
    EnemyDataLevelHpSystem::EnemyType& TypeLevelHpSystem() { return _typeLevelHpSystem; }

    static void Bind(engine::ClassInfo<Human>& c);

protected:
    engine::Ref<engine::DestinationSetter> _destinationSetter;  ///< Path agent: the target holder.
    engine::Ref<engine::Seeker> _seeker;                        ///< Path agent: the path search.
    engine::Ref<engine::PathFollower> _pathFollower;            ///< Path agent: the walker.
    engine::Ref<engine::Transform> _currentDestination;         ///< The point GoTo sent the agent to.

    /// The looks, once: random body and hat, or the target's and boss's hats and skins.
    void setMesh();
    /// The path follower's maximum speed, when the person has one.
    void SetMaxSpeed(float value);
    float MaxSpeed() const;
    /// Metres left on the current path (infinite without an agent or path).
    float RemainingDistance() const;
    /// Sends the agent to `point` and starts a path search.
    void GoTo(engine::Transform* point);
    /// Runs on to bandit point `wayPointBanditInner`: path search, the search window, "attempt".
    void RunToBanditPoint();
    /// Switches the three agent parts off (death, safe area).
    void StopAgent();
    /// Puts the height back to `_yStart` unless the level walks in 3D.
    void RestoreHeight();
    /// Sets or resets an animator trigger when there is an animator.
    void Trigger(const char* name);
    void ResetTriggerSafe(const char* name);
    /// Plays an animator state by name when there is an animator.
    void PlayState(const char* name);
    /// The reload counter step: "shot", or "reload" for a rifleman at the limit.
    void ShotOrReload();
    /// The hat leaves the head for body removal, once.
    void ThrowHat();
    /// Money, gold and cards at death.
    void DropLootSystem(bool isHeadShot, const engine::RaycastHit& rc, bool superCrit);
    /// The hit reaction to a hero's hit that did not kill.
    void ImpactEffectForAttack();
    /// The hero's transform (the level controller's hero object), or null.
    engine::Transform* HeroTransform() const;
    /// Turns the forward axis toward `target` on the spot.
    void FaceTowards(engine::Vector3 target);
    /// The floating damage text: `shown` in the super-critical or critical colour.
    void ShowDamageText(int shown, bool superCrit, bool crit);

    engine::Routine CancelSearh(float wait);
    engine::Routine StayEnd(float wait);
    engine::Routine FlagFor(bool& flag, float seconds);
    engine::Routine LookAgainNextFrame();
    engine::Routine BossMoveOn();
    engine::Routine NextShotAfterWait();
    engine::Routine BulletHitTest(engine::Ref<engine::GameObject> trail, engine::Vector3 origin);
    engine::Routine ClearDamageGuard();
    engine::Routine Shake24Frames();

private:
    int _lookAgainFrame = -1;  // the frame whose lookAt scheduled the second turn

    /// TypeNewEnemy of a Human_v2, -1 for a plain Human.
    [[nodiscard]] int NewEnemyKind() const;
    void PatrolStep();
    void AlarmedStep();
    void BossStep();
};
