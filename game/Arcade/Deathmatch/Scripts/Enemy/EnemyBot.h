#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/PowerUpTypes.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Text;
}  // namespace engine
class HealthBarGr;
class NavMeshPathUpdater;
enum class SoundTypesDeathmatch : std::int32_t;

namespace Deathmatch {

class HeroController;
class EnemyBot;

/// A bot's place in its fight. A bot enters only Idle, Walk, Hunter and Dead.
enum class EnemyStates : std::int32_t {
    Idle = 0,
    Walk = 1,
    Chase = 2,
    Hunter = 3,
    RunLowHealth = 4,
    Dead = 5,
    Normal = 6,
};

/// One target lookup's result. Every lookup makes a new record, and bots compare records by
/// identity (the shared pointer), never by the fighter they name.
struct TargetStruct {
    engine::Ref<engine::Transform> targetTransform;    ///< The fighter's body.
    engine::Ref<EnemyBot> targetScript;                ///< Its bot, when it is a bot.
    engine::Ref<HeroController> targetHeroController;  ///< The hero, when it is the hero.
};
using TargetRef = std::shared_ptr<TargetStruct>;

/// The parts of a bot template the behaviour drives (editor-set).
struct EnemyParts {
    engine::Ref<engine::GameObject> bulletPrefab;      ///< Not read.
    engine::Ref<engine::Transform> shootPointLeft;     ///< Left muzzle (flash below it).
    engine::Ref<engine::Transform> shootPointRight;    ///< Right muzzle.
    engine::Ref<engine::Rigidbody> bodyRB;             ///< Ragdoll body pushed at death (× 30).
    engine::Ref<engine::Rigidbody> headRB;             ///< Ragdoll head pushed at death (× 55).
    engine::Ref<engine::GameObject> hat;               ///< Not read.
    engine::Ref<engine::GameObject> healthPackPrefab;  ///< Dropped on a hero kill at low health.
    engine::Ref<engine::GameObject> shield;            ///< The "Force_Shield" object.

    static void Bind(engine::ClassInfo<EnemyParts>& c);
};

/// The brain of a deathmatch bot: wanders around the moving fight-zone centre, steps away from
/// fighters that crowd it, picks the nearest fighter in sight, turns to it and fires; the hunter
/// (roster id 0) chases bots. Acts on the physics step while the match is ingame. Distances in
/// metres, times in seconds of game time, angles in degrees.
class EnemyBot : public engine::Component {
public:
    using EnemyStates = Deathmatch::EnemyStates;

    engine::Ref<engine::Animator> animator;
    EnemyStates enemyState = EnemyStates::Idle;
    engine::Ref<NavMeshPathUpdater> pathUpdater;  ///< Added at set-up, never given a target.
    float maxHealth = 0;
    float lastFireTime = 0;  ///< Game time of the last shot.
    float firePause = 1;     ///< Seconds between shots, 1 / fireRate at start.
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<HealthBarGr> healthBar;
    bool isLightEffectOn = false;          ///< The hit flash runs.
    engine::Vector3 pointToMove;           ///< The last destination asked for.
    float stopTime = 0;                    ///< Rests until this game time.
    engine::NavMeshPath path;              ///< The path followed (corner 0 is the start).
    int pointId = 0;                       ///< The corner walked to.
    TargetRef enemyTarget;                 ///< Aimed at, or none.
    TargetRef enemyTargetOld;              ///< The previous target.
    TargetRef chaseEnemy;                  ///< The hunter's chased bot, or none.
    std::shared_ptr<EnemyData> enemyData;  ///< Own roster entry (set by the roster).
    engine::Ref<engine::ParticleSystem> _resolverLeftEffect;
    engine::Ref<engine::ParticleSystem> _resolverRightEffect;
    bool _revolverInHand = false;
    std::string _shootingHandLeftOrRight = "left";  ///< Hand of the next shot.
    float skipNewPathTime = 0;                      ///< Until then crowding does not re-plan.
    bool isRunning = false;                         ///< The movement animation is on.
    bool isAiming = false;                          ///< Has a target and faces it.
    float aimLoseTimeOut = 0;                       ///< Game time the unseen target is dropped; 0 not running.
    bool isInHeroTrapezoid = false;                 ///< On the player's screen (set by the hero).
    int powerUpBullets = 0;
    ::PowerUpTypes powerUpType = ::PowerUpTypes::Empty;
    float bulletSpeedPowerUp = 30;
    float anglePowerUp = 10;
    float damageMultiplyerPowerUp = 1.3f;
    float fireRatePowerUp = 1;
    int bulletsNumberInOneShotPowerUp = 0;
    float fireRateInOneShotPowerUp = 0;
    engine::Ref<engine::Renderer> shieldRenderer;
    engine::MaterialPropertyBlock propertyBlock;  ///< The shield's colour and scroll.
    bool isShieldOn = false;
    engine::Vector2 currentOffset;
    engine::Vector2 shieldMatOffset{0.25f, 0.5f};  ///< Shield scroll per second.
    engine::Ref<engine::Text> powerUpCountText;
    int randomStopCor = 0;  ///< Number of the last random-stop routine started.
    engine::Vector3 startScaleSize;
    bool hunter = false;
    int hunterLeadPoints = 0;
    bool isHunterDoubleDamage = false;
    float walkSpeed = 1;
    float minMoveRadius = 5;
    float health = 100;
    float damage = 10;
    float waitTimeout = 2;  ///< Upper bound of the random rests.
    float bulletSpeed = 20;
    float fireRate = 1;
    float rotationSpeed = 5;
    EnemyParts enemyParts;
    float stopRadius = 2;       ///< Personal space.
    float shootSqr = 6;         ///< Half-width of the firing square.
    float sensSqr = 7;          ///< Half-width of the sensing square.
    float stopChaseRadius = 4;  ///< The hunter stops closing in here.
    float lastChaseNavCheck = 0;

    EnemyStates EnemyState() const { return enemyState; }
    void SetEnemyData(std::shared_ptr<EnemyData> data) { enemyData = std::move(data); }
    /// The same for a bare entry: the roster's shared handle to it.
    void SetEnemyData(EnemyData* data) { enemyData = SharedEntry(data); }
    /// The roster's shared handle to `entry` (a non-owning one when the roster does not list it).
    static std::shared_ptr<EnemyData> SharedEntry(EnemyData* entry);
    bool IsRunning() const { return isRunning; }
    bool IsInHeroTrapezoid() const { return isInHeroTrapezoid; }
    void SetIsInHeroTrapezoid(bool value) { isInHeroTrapezoid = value; }
    bool IsHunterDoubleDamage() const { return isHunterDoubleDamage; }

    void Start() override;
    void FixedUpdate() override;

    /// Made the hunter by the roster, before set-up: damage × 1.1, health + the hero's damage.
    void SetHunter(int leadValue);
    /// Writes the entry's name into the health bar's first text.
    void UpdateEnemyData(EnemyData* data);
    /// Vector to the corner pointId; zero beyond the last corner.
    engine::Vector3 GetMoveDirection() const;
    /// Velocity as others predict it: walkSpeed along the path while walking or running.
    engine::Vector3 GetEnemyVelocity() const;
    /// Editor hook: at low health, with probability ½, stops resting and keeps 7 m away.
    void CheckHealthRunaway();
    void TurnOnShield(float onTime);

    // Senses and movement.
    /// Nearest sensed fighter in sight, as a new record, or none.
    TargetRef GetEnemy();
    /// Inside the axis-aligned square of half-width `half` about `center`: |Δx| ≤ half, |Δz| < half.
    static bool InsideSquare(engine::Vector3 center, engine::Vector3 point, float half);
    /// Every 1 m sample along the corners keeps `clearance` from every fighter.
    static bool PathKeepsClear(const std::vector<engine::Vector3>& corners,
                               const std::vector<engine::Vector3>& fighters, float clearance);
    bool CheckShotPossibilityRayCast(const TargetRef& target, float sqrSize);
    void CheckTarget();
    void ClearEnemyTarget(bool clearChase);
    void FindPointToMove();
    void CheckDistanceToEnemys();
    void Walk();
    void Hunter();
    void Rotate();
    void SetMoveState(bool run);

    // Combat.
    void Shoot();
    void BulletShot(engine::Vector3 firePos, engine::Vector3 direction);
    void ShotgunShot(engine::Vector3 firePos, engine::Vector3 direction);
    void CheckPowerUpEnd();
    void ShotgunPowerUp(int _poweUpBullets, int _bulletSpeedPowerUp, float _anglePowerUp,
                        float _damageMultiplyerPowerUp, float _fireRatePowerUp);
    void MachinePowerUp(int _bulletsNumber, int _bulletsNumberInOneShot, float _bulletSpeed, float _damageMultiplyer,
                        float _fireRate, float _fireRateInOneShot);
    void HealthPowerUp(float healthFill);
    /// A bullet hit along `bulletDirection` fired by the fighter of `attacker` (may be null).
    void SetDamage(float damageValue, engine::Vector3 bulletDirection, std::shared_ptr<EnemyData> attacker);
    void SetDamage(float damageValue, engine::Vector3 bulletDirection, EnemyData* attacker) {
        SetDamage(damageValue, bulletDirection, SharedEntry(attacker));
    }
    void HideHealthBar();
    void DropHealthPack(float percent);
    void EnemyKilled(engine::Vector3 bulletDirection);
    /// Delayed call 1.5 s after death: freeze, sink 3 m over 1 s, destroy.
    void RemoveDeadEnemy();
    /// Ragdoll switch below the root (not "Force_Shield"): kinematic := value, colliders := !value.
    void SetKinematic(bool newValue);

    static constexpr const char* kBulletPath = "Bullets/Enemy/Enemy bullet";
    static constexpr const char* kShotgunBulletPath = "Bullets/Enemy/Enemy bullet shotgun";

    static void Bind(engine::ClassInfo<EnemyBot>& c);

private:
    engine::Routine RandomStop();
    engine::Routine AutomaticShot(engine::Vector3 firePos, engine::Vector3 direction);
    engine::Routine HitFlash();
    engine::Routine DeathPush(engine::Vector3 bulletDirection);
    void HandAnimation();
    void SetLayerWeight(const char* layer, float weight);
    bool SightClear(engine::Transform* candidate);
    bool HeroDead(const HeroController* hero) const;
    bool TargetDead(const TargetRef& target) const;
    engine::Vector3 ShootPoint() const;
    void PlaySound(SoundTypesDeathmatch type, engine::GameObject* on);
};

}  // namespace Deathmatch
