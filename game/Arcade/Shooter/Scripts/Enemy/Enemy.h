#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class LineRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace engine
class HealthBarGr;
class HeroControllerShooter;
class NavMeshPathUpdater;

/// An arena enemy's kind of attack.
enum class EnemyTypes : std::int32_t {
    Pistol = 0,  ///< Bullets, pistol sound.
    Rifle = 1,   ///< Bullets, rifle sound.
    Bomber = 2,  ///< Thrown bomb.
    Axe = 3,     ///< Close blow.
    Stone = 4,   ///< Thrown stone.
};

/// Where an arena enemy is in its fight.
enum class EnemyStates : std::int32_t {
    Idle = 0,        ///< Standing; may start wandering.
    Walk = 1,        ///< Wandering to a random point near the start point.
    FollowHero = 2,  ///< Chasing the hero.
    Aim = 3,         ///< Turning toward the hero before an attack.
    AimSniper = 4,   ///< A sniper's lock-on with the aim line.
    AxeHit = 5,      ///< An axe blow is under way.
    Shoot = 6,       ///< Attacking: firing, throwing or waiting for the next attack.
    Dead = 7,        ///< Killed.
};

/// A gunman's firing pattern.
enum class ShotTypes : std::int32_t {
    Single = 0,        ///< One bullet per attack.
    ThreeFanned = 1,   ///< Three at once: straight and turned by ±fanAngle about the vertical.
    ThreeInARow = 2,   ///< Bursts of bulletsThreeInARow bullets.
    SingleSniper = 3,  ///< Lock-on, then one bullet at the locked point.
};

/// What an enemy does before it notices the hero.
enum class IdleLogic : std::int32_t {
    Wait = 0,  ///< Stands still.
    Walk = 1,  ///< Wanders around its start point.
};

/// The parts of an enemy template the behaviour drives (editor-set).
struct EnemyParts {
    engine::Ref<engine::GameObject> bulletPrefab;  ///< The bullet template; for throwers the bomb or stone.
    engine::Ref<engine::Transform> shootPoint;     ///< Muzzle (with the flash) or hand (the projectile is its child 0).
    engine::Ref<engine::Rigidbody> bodyRB;         ///< Ragdoll bone pushed at death (× 30).
    engine::Ref<engine::Rigidbody> headRB;         ///< Ragdoll bone pushed at death (× 55).

    static void Bind(engine::ClassInfo<EnemyParts>& c);
};

/// An arena opponent: stands or wanders near its start point until it sees, hears or is told of
/// the hero (after his first move in the room), then chases him on the navmesh, turns to him and
/// attacks by kind. Movement and senses run on the physics step; firing on animation events.
/// Distances in metres, times in seconds of game time, angles in degrees.
class Enemy : public engine::Component {
public:
    // Configuration (editor-set per template).
    int packNumber = 0;  ///< Pack it belongs to; 0 = none.
    EnemyTypes enemyType = EnemyTypes::Pistol;
    IdleLogic idleLogic = IdleLogic::Wait;
    float walkRadius = 2;   ///< Wandering area around the start point.
    float waitOnPoint = 2;  ///< Rest between wandering walks.
    ShotTypes shotType = ShotTypes::Single;
    float fanAngle = 20;            ///< Side bullets of ThreeFanned.
    float fireRateThreeInARow = 3;  ///< Shots per second inside a burst.
    int bulletsThreeInARow = 3;     ///< Bullets per burst.
    float walkSpeed = 1;            ///< Wandering speed, m/s.
    float runSpeed = 2;             ///< Chasing speed, m/s.
    float health = 100;             ///< Current health; its start value is the maximum.
    float damage = 10;              ///< Of each bullet, projectile or blow.
    float bombRadius = 2;           ///< Blast radius given to a bomb.
    float bulletSpeed = 20;         ///< Given to its bullets, m/s.
    float aimTime = 2;              ///< Sniper lock-on time.
    float aimMaxWidth = 20;         ///< Sniper aim line's greatest width; / 100 at start.
    float fireRate = 1;             ///< Attacks per second.
    float sensRadius = 7;           ///< Sight and hearing radius.
    float attackRadius = 20;        ///< A chasing gunman or thrower starts to aim within it.
    float hitAxeRadius = 1;         ///< Reach of an axe man.
    float viewAngle = 140;          ///< The hero is in view below this angle off forward.
    float rotationSpeed = 5;        ///< Turn factor per second walking or chasing.
    float aimRotationSpeed = 200;   ///< Turn rate aiming and attacking, degrees/s.
    EnemyParts enemyParts;

    // Run-time state.
    engine::Ref<engine::Animator> animator;
    EnemyStates enemyState = EnemyStates::Idle;
    engine::Ref<NavMeshPathUpdater> pathUpdater;
    engine::Ref<HeroControllerShooter> hero;
    float maxHealth = 100;
    float lastFireTime = 0;                       ///< Game time of the last attack.
    float firePause = 1;                          ///< Seconds between attacks.
    engine::Ref<engine::ParticleSystem> fireVFX;  ///< Muzzle flash of gunmen.
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<HealthBarGr> healthBar;
    int countThreeInARow = 0;  ///< Bullets fired in the current burst.
    engine::Vector3 startPosition;
    std::optional<engine::Vector3> walkPoint;  ///< The wandering target, or none.
    float timeGetToPoint = 0;                  ///< Game time of the last arrival or stop.
    engine::Tween::Ptr speedChaneSequence;     ///< The running speed blend.
    float currentSpeed = 0;                    ///< Fed to the animator's "Speed".
    bool isLightEffectOn = false;
    bool isReactionDelayOn = false;                     ///< A hearing reaction was scheduled; never cleared.
    engine::Ref<engine::LineRenderer> aimLineRenderer;  ///< The sniper's aim line (child 2).
    engine::Ref<engine::Transform> enemyBody;           ///< Child 1, punched on a hit.
    engine::Vector3 sniperShootHeroPos;                 ///< The locked point.
    bool waitForSniperShot = false;
    bool waitForAxeHit = false;
    float axeHitStopTime = 0;
    bool isAgress = false;  ///< Aggressive; never cleared.
    bool firstShoot = true;
    bool hitMoveRb = false;         ///< A hit push is running.
    bool heroFirstMove = false;     ///< The hero has moved since the room began.
    bool isShootInProcess = false;  ///< An attack animation runs.

    /// Write-only: the room's targeting controller tells it the hero moved.
    void HeroFirstMove(bool value) { heroFirstMove = value; }

    void Start() override;
    void FixedUpdate() override;

    /// A hero bullet or bomb blast: `bulletDirection` pushes the body (not normalised at death).
    void SetDamage(float damageValue, engine::Vector3 bulletDirection);
    /// At every hero shot: an idle enemy within sensRadius reacts 0.5 s later, once.
    void CheckIfCanHear();
    /// Any enemy was hit at `hitEnemyPos`: an idle neighbour within sensRadius / 2 reacts 0.25 s later.
    void EnemyHitCheckIfCanHear(engine::Vector3 hitEnemyPos);
    /// A pack member turned aggressive: the same non-zero pack chases.
    void CheckPackToAtackHero(int packNumber);
    /// Starts chasing when idle (or wandering by nature).
    void ReactionDelay();
    /// Hides the health bar at once (the hero died).
    void HideHealthBar();
    /// The hero was revived: back to idle.
    void Revive();
    /// An idle enemy that wanders by nature starts wandering.
    void WalkIfIdle();

    // Animation events.
    void effectShotPlay();
    void shotEnd();
    void ExtractEndAnim();
    void AxeHitEnd();

    // Delayed calls by name.
    void RemoveDeadEnemy();
    void AddNewBomb();

    /// Ragdoll switch over every object below the root: kinematic := value, colliders off when true.
    void SetKinematic(bool newValue);

    /// Launch of a lobbed projectile from `from` to land on `to` under `gravityY` (negative):
    /// flight time d × clamp(0.5428 − 0.035714 d, 0.15, 0.4) over the flat distance d; within
    /// 1e-5 the time is 0.15 s with no horizontal speed, so it never divides by zero.
    struct Throw {
        engine::Vector3 velocity;
        float time = 0;
    };
    static Throw BallisticThrow(engine::Vector3 from, engine::Vector3 to, float gravityY);

    /// The health bar every enemy makes at start.
    static constexpr const char* kHealthBarPath = "prebaf/Shooter/prefabs/Health bar Gradual";

    static void Bind(engine::ClassInfo<Enemy>& c);

private:
    bool IsSniper() const;
    bool IsThrower() const;
    float AttackReach() const;
    bool HeroLives();
    void Perception();
    void StartChase();
    void Wander();
    void Chase();
    void StepToWaypoint(float speed);
    engine::Vector3 TurnToHero();
    void AimStep();
    void AttackTiming();
    void DistanceCheck();
    void FireBullet();
    void SpawnBullet(engine::Vector3 direction);
    void ThrowProjectile();
    void MakeAggressive();
    void Die(engine::Vector3 bulletDirection);
    void GoIdle();
    void SetTrigger(std::string_view name);
    void SetSpeed(float speed);
    static engine::AnimationCurve WidthCurve(float end);
    engine::Routine SniperLockOn();
    engine::Routine DeathPush(engine::Vector3 bulletDirection);
    engine::Routine HitFlash();
};
