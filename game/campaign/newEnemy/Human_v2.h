#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Easing.h"
#include "game/campaign/newEnemy/Human.h"

namespace engine {
class MeshRenderer;
class Tween;
}  // namespace engine
class GrenadeWaitBar;

/// The soldier of the newer levels: a Human with waypoint commands in its bandit points' names
/// ("s" + shot count), a delayed alarm, and kinds of its own: the enemy sniper, the grenadier and
/// the horseman. Plain soldiers (old_v2) may fight allies, enemies or civilians instead of the hero.
class Human_v2 : public Human {
public:
    /// The kind.
    enum class TypeNewEnemyEnum : std::int32_t {
        old_v2 = 0,      ///< Plain soldier with the waypoint commands; may take part in gunfights.
        grenade = 1,     ///< Grenadier.
        sniper = 2,      ///< Enemy sniper.
        horseMan = 3,    ///< Horseman.
        machinegun = 4,  ///< Stops at a firing point and does nothing more.
        cannon = 5,      ///< Stops at a firing point and does nothing more.
    };
    /// Whom an old_v2 soldier shoots at.
    enum class TypeTargetAttackEnum : std::int32_t { hero = 0, civil = 1, enemy = 2 };
    /// Its side.
    enum class TypePiuPiuEnum : std::int32_t { bad = 0, good = 1 };

    // ----- fields the scene or template sets -----
    TypeNewEnemyEnum TypeNewEnemy = TypeNewEnemyEnum::old_v2;  ///< The kind.
    bool NewLogicEnemy = true;                                 ///< Use this class's step; false: a plain Human.
    bool Loop = false;                                         ///< The bandit route wraps around.
    engine::Ref<engine::GameObject> deadHumanWait;             ///< Another person whose death this one waits for.
    float waitForStart = 0;                                    ///< Seconds after the alarm before reacting.
    engine::Ref<GrenadeWaitBar> WaitBarAttackObject;           ///< The grenadier's fuse bar.
    engine::Ref<engine::GameObject> GrenadeConteyner;          ///< The grenade held in the hand.
    float WaitAttackTime = 2;                                  ///< Fuse seconds before a throw.
    float WaitAfterAttackTime = 2;                             ///< Seconds after a throw before the next.
    engine::Ref<engine::Transform> PointForTargetGrenade;      ///< Its children are the landing points.
    engine::Ease EaseFly = engine::Ease::Linear;               ///< Easing of the grenade's flight.
    float HeightFly = 2;                                       ///< Height of the grenade's arc.
    float SpeedFly = 8;                                        ///< Grenade speed; flight time = distance / speed.
    engine::Ref<engine::ParticleSystem> scopeEffect;           ///< The enemy sniper's scope glint.
    float coverShot = 3;  ///< Enemy sniper: seconds between harmless shots while the hero hides.
    float firstShot = 1;  ///< Enemy sniper: delay of the first real shot after the hero comes out.
    float nextShot = 2;   ///< Enemy sniper: seconds between further real shots.
    bool upType = false;  ///< Enemy sniper's pose: "idleType" 1 when set, 2 when not.

    // Horseman.
    std::vector<engine::Ref<engine::Transform>> _wayPointsStart;  ///< Entry path, each point removed when reached.
    std::vector<engine::Ref<engine::Transform>> _wayPointsLoop;   ///< The loop, ridden without end.
    std::vector<engine::Ref<engine::Transform>> _wayPointsDead;   ///< The riderless horse's exit path.
    float _waitAttemtHorsStart = 1;                               ///< Seconds between the alarm and the start.
    float _speedStart = 1;                                        ///< Target speed on the entry path, m/s.
    float _speedLoop = 1;                                         ///< Target speed on the loop, m/s.
    float _speedDead = 1;                                         ///< Target speed on the exit path, m/s.
    float _speedChangeRate = 2;                                   ///< How fast the speed approaches its target, 1/s.
    float _stopDistanceRun = 0.5f;                ///< A point counts as reached within this distance, m.
    bool _horseRotateToPoint = false;             ///< The horse turns toward the point it rides to.
    float _rotationSpeed = 1;                     ///< Turning rate (fraction per second).
    bool _horseDeadAndFindEscape = true;          ///< The riderless horse first rides to a loop point named "escape".
    engine::Ref<engine::Animator> _animHorseMan;  ///< Horse and rider ("Bend", "Horseman_Run_L", "Horseman_Run_R").
    engine::Ref<engine::Animator> _animHorseManPistol;  ///< The revolver ("Pistol_shoot").
    int _shotCountHorse = 5;                            ///< Shots in a series.
    float _waitShotSeriaHorse = 1;                      ///< Seconds between shots of a series, and before the first.
    float _waitAfterShotHorse = 1;                      ///< Seconds between two series.
    float BulletSpeedBust = 1.5f;                       ///< The horseman's bullets fly this many times faster.

    // Gunfights.
    TypeTargetAttackEnum _typeTargetAttack = TypeTargetAttackEnum::hero;  ///< Whom it shoots at.
    TypePiuPiuEnum _typePiuPiu = TypePiuPiuEnum::bad;                     ///< Its side.
    engine::Ref<engine::Transform> _forShotPerestrelca;  ///< Gunfight point: fire starts here, others aim here.
    float _spreadForShot = 0;                            ///< Radius of the spread around it when others aim at it.
    float _distanceAttackPiuPiu = 25;                    ///< An ally's firing range, m.
    int _procentDamageCivil = 20;             ///< Bullet damage against soldiers, percent of the victim's maximum.
    bool _enableAlarmEmoji = true;            ///< Show the alarm sign at the alarm.
    engine::Ref<engine::MeshRenderer> _face;  ///< The face whose texture offset shows the dead face.

    // ----- run-time state -----
    bool _attampt_v2 = false;   ///< The alarm reached this person.
    bool _endPosition = false;  ///< The end of the route is reached (or an idleShot): keeps firing.
    int _countShotInPoint = 0;  ///< Shots left at an "s" point.
    float _waitAttackTimeInner = 0;
    float _waitAfterAttackTime = 0;
    bool _waitAttackGranade = false;               ///< A throw cycle runs.
    engine::Ref<engine::Transform> _grenadeStart;  ///< The child "Grenade_start".
    float _coverShotInner = 0;
    float _firstShotInner = 0;
    float _nextShotInner = 0;
    bool _procent100 = false;    ///< The next sniper shot is a real one.
    bool _firstShotEnd = false;  ///< The first real shot of this exposure was fired.
    bool _notDamage = false;     ///< The next sniper shot is harmless.
    bool _shotBegan = false;
    engine::Vector3 _forShot;    ///< The hero's "forShot" point.
    int _rotationAngel = 20;     ///< Hit reaction angle, degrees.
    float _rotationTime = 0.2f;  ///< Hit reaction half time, seconds.
    float _startScale = 1;       ///< Local x scale at creation.
    // Horseman.
    int _loopMoveInnet = 0;
    engine::Ref<engine::Transform> _loopMovePoint;
    engine::Vector3 _loopMovePointVector;
    bool _waitLoopPoint = false;
    float _currendSpeed = 0;
    float _lastInnerStoronaHorse = -999;
    bool _canShotHorse = false;
    bool _startHorseShot = false;
    bool _handCorutineIsActive = false;
    int _shotCountHorseInner = 0;
    float _waitShotSeriaHorseInner = 0;
    float _waitAfterShotHorseInner = 0;
    int _bendLayer = -1;
    // Gunfights.
    engine::Ref<engine::GameObject> _targetForCivilOrEnemy;
    engine::Ref<Human_v2> _targetForCivilOrEnemyScript;
    bool _noTargetBad = false;
    int _noTargetBadInner = 20;

    // ----- overrides of Human -----
    /// Fighters of role enemy with a gunfight point: that point with a random spread; else the position.
    engine::Vector3 GetTargetForShot() override;
    /// With `stayWaitSecondBandit` > 0 after the alarm: shown at once, released that much later.
    void EnableEnemyFromWaveManager(bool alarm) override;
    void Awake() override;
    void Start() override;
    void stopAndShot() override;
    void attemptStart() override;
    void lookAt() override;
    void shotEnd() override;
    void continueShot() override;
    bool checkPause() override;
    void Update() override;
    void dead() override;
    void addDamage(const engine::RaycastHit& rc, engine::Vector3 gunPos, int damage, bool _superCrit, bool heroDamage,
                   bool notHeroAttack) override;

    // ----- animation events -----
    /// Enemy sniper: the shot leaves.
    void sniperShotEffect();
    /// Enemy sniper: end of the shot clip.
    void sniperShotEnd();
    /// Grenadier: the hand grenade appears and grows.
    void ShowGrenadeConteyner();
    /// Grenadier: the grenade leaves the hand.
    void ThrowGrenade();

    // ----- other operations -----
    /// The hit reaction of horsemen and fighters: a short tilt there and back.
    void startRotationV2();
    /// For old_v2 soldiers at a shot: fires at a civilian or enemy instead of the hero; true when
    /// the shot was handled here.
    bool ShotToCivilOrEnemy();
    /// An ally's emoji bubble: smile = 0, cry = 1.
    void ShowEmodji(int types);
    /// Every ally smiles at a new wave.
    void SmileEmodjy();
    /// The rider's model, which body removal takes at death.
    engine::GameObject* GetHorseManObj();
    /// The shot count of a firing point's name ("s3" → 3, "s12" → 12); none for any other name.
    static std::optional<int> FiringPointShots(std::string_view name);

    // ----- properties -----
    [[nodiscard]] TypeTargetAttackEnum TypeTargetAttack() const { return _typeTargetAttack; }
    [[nodiscard]] TypePiuPiuEnum TypePiuPiu() const { return _typePiuPiu; }
    [[nodiscard]] int ProcentDamageCivil() const { return _procentDamageCivil; }

    static void Bind(engine::ClassInfo<Human_v2>& c);

private:
    std::shared_ptr<engine::Tween> _currentTweenForRotation;
    engine::Coroutine _delayedStart;  ///< The delayed reaction to the alarm, while it waits.
    bool _smileSubscribed = false;

    bool IsFighter() const;  ///< old_v2 with a role other than hero.
    void CommandStep();
    void EndPointAndShot();
    void SniperStep();
    void GrenadeStartTimerAttack();
    engine::Routine GrenadeCycle();
    engine::Routine NewLogicAttemptStart();
    engine::Routine ReleaseAfter(float seconds, bool alarm);
    engine::Routine SniperHit();

    // Horseman.
    void HorsePrepare();
    void HorseUpdate();
    void HorseShooting();
    void HorseCanShot();
    void HorseSeriesStep();
    void HorseMoveTowards(engine::Vector3 point);
    void HorseNextLoopPoint();
    void HorseTurn(bool alive);
    bool HorseRideLoop(bool alive);
    engine::Routine HorseWaitAtPoint(float seconds);
    engine::Routine HorseRunLayers(bool left);
    engine::Routine HorseArm(bool raise);

    // Gunfights.
    void CheckCivilOrEnemyTarget();
    engine::GameObject* GetNearCivil();
    engine::GameObject* GetNearEnemyForAttack();
    void CheckNoTarget();
    void AlarmEmoji();
};
