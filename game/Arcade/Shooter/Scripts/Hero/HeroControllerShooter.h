#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class Enemy;
class FloatingJoystick;
class HealthBarGr;
class TargetController;
class TargetMarkerBeh;
namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

/// The hero's states; also the animator's int "state".
enum class HeroState : std::int32_t {
    idle = 0,      ///< Standing, stick released.
    walk = 1,      ///< Moving without firing.
    extract = 2,   ///< Not entered in this mode.
    shoot = 3,     ///< Standing and firing at the target.
    shootRun = 4,  ///< Moving and firing (runAndShoot only).
    dead = 5,      ///< Killed; waits for a revive.
    waitInit = 6,  ///< Room finished; stands still until the next room initialises him.
    intro = 7,     ///< Scripted walk into a room; also the state at construction.
};

/// The hero template's muzzles, bullet and ragdoll.
struct ShootingParts {
    engine::Ref<engine::Transform> shootPointLeft;      ///< Left muzzle: where left shots leave.
    engine::Ref<engine::Transform> shootPointRight;     ///< Right muzzle.
    engine::Ref<engine::GameObject> bulletPrefab;       ///< The hero bullet (with a HeroBullet).
    engine::Ref<engine::Transform> spawnPoint;          ///< Where Restart puts him.
    engine::Ref<engine::GameObject> heroRagdollPrefab;  ///< Spawned at death.

    static void Bind(engine::ClassInfo<ShootingParts>& c);
};

/// The arena's gunslinger, seen from above: walks with the floating stick (physics step), and
/// whenever a listed enemy is within reach and in clear sight turns to it and fires both
/// revolvers by turns (frame clock). Dies into a ragdoll at zero health; walking into the room's
/// "OutZone" hands over to LevelManager::LoadNext.
class HeroControllerShooter : public engine::Component {
public:
    /// The live hero: the last created one.
    static inline engine::Ref<HeroControllerShooter> instance;

    engine::Ref<engine::Transform> _revolverLeft;  ///< Revolver model; a muzzle flash among its children.
    engine::Ref<engine::Transform> _revolverRight;
    engine::Ref<engine::Transform> _heroSpawm;      ///< Where the camera puts him when it starts.
    bool _heroStopped = false;                      ///< Movement paused (StopHero).
    float _shootingTimePausedInner = 0;             ///< Seconds until the next shot may leave.
    std::string _shootingHandLeftOrRight = "left";  ///< The revolver that fires next.
    engine::Ref<FloatingJoystick> _joystik;
    engine::Ref<TargetController> _shootingCont;  ///< The room's enemy registry.
    engine::Coroutine _walkSound;                 ///< The footstep routine while it runs.
    float _soundValueStep = 0.3f;                 ///< Footstep volume.
    HeroState _heroState = HeroState::intro;
    engine::Ref<engine::Animator> _anim;
    engine::Coroutine _swichDirectionShootRun;                ///< The running blend of "direction".
    engine::Ref<engine::GameObject> _targetShooting;          ///< The current target (an enemy's object).
    engine::Ref<engine::ParticleSystem> _resolverLeftEffect;  ///< Muzzle flashes.
    engine::Ref<engine::ParticleSystem> _resolverRightEffect;
    engine::Ref<engine::Rigidbody> _rb;
    bool _revolverInHand = false;       ///< The revolvers are drawn (never reset here).
    float _lastDiractionShotSpeed = 0;  ///< The last target of the "direction" blend: 0 or 1.
    float _speedHero = 5;               ///< Units per second.
    bool runAndShoot = false;           ///< Keeps firing while moving.
    float heroHealth = 100;             ///< Current health.
    float damage = 10;                  ///< One bullet's damage; 17 after the first InitHero.
    float fireRate = 1;                 ///< Shots per second.
    float critMultiplier = 1;           ///< Handed to each bullet.
    float critRate = 0.1f;              ///< Handed to each bullet: chance in [0, 1].
    float _shootingRaduisFind = 7;      ///< Target search radius, units.
    float _shootingTimePaused = 0.5f;   ///< Seconds between shots; 1 / fireRate after the first InitHero.
    ShootingParts shootingParts;
    float zMoveMult = 1;                             ///< Factor on the z of the movement direction.
    float startHealth = 0;                           ///< Maximum health, from heroHealth at the first InitHero.
    engine::Ref<HealthBarGr> healthBar;              ///< The world bar made at the first InitHero.
    bool isLightEffectOn = false;                    ///< The hit flash runs.
    engine::Ref<TargetMarkerBeh> targetCircle;       ///< The ring under the target (child 2, detached).
    bool isInit = false;                             ///< The one-time part of InitHero ran.
    std::vector<engine::Ref<Enemy>> agrEnemiesList;  ///< Enemies turned aggressive, in order.
    engine::Ref<engine::GameObject> ragDoll;         ///< Spawned at death.
    bool firstMove = false;                          ///< The stick moved since the room began.
    bool aimRotation = false;                        ///< He turns toward the target (it is in sight).
    float aimLoseTimeOut = 0;                        ///< Game time at which a target out of sight is dropped; 0 none.

    HeroState CurrentHeroState() const { return _heroState; }
    float GetHeroSpeed() const { return _speedHero; }

    /// Becomes instance; the body is made kinematic.
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Room set-up (after the load and after the intro walk); the first call also the one-time part.
    void InitHero();
    /// The intro walk's state and animation.
    void SetIntroWalk(bool walk);
    /// Puts him on _heroSpawm.
    void SetPositionStart();
    /// A hit of `damageValue` from `damagePoint` (world).
    void SetDamage(float damageValue, engine::Vector3 damagePoint);
    /// Swaps him for the ragdoll, pushed away from `damagePoint`.
    void TurnOnRagDoll(engine::Vector3 damagePoint);
    /// Back to full health where he fell (the lose window's rewarded continue).
    void Revive();
    /// Health in percent, half to even, 0..100.
    int GetCurrHp() const;
    void AddEnemyToAgrList(Enemy* enemy);
    void RemoveEnemyFromAgrList(Enemy* enemy);
    /// Drops the target and hides the ring when it was `enemy`; the room's last one draws the coins.
    void EnemyKilled(engine::Transform* enemy);
    /// Stands still for 1 s (editor bindings).
    void StopHero();
    /// Back to the spawn point at full health (editor bindings).
    void Restart();
    /// The first InitHero's tuning step (editor bindings).
    void SetHeroData();

    /// The state and the animator's layers for it; nothing when unchanged.
    void SetStateAndAnim(HeroState state);

    static void Bind(engine::ClassInfo<HeroControllerShooter>& c);

private:
    void SearchTarget();
    bool TargetVisible() const;
    void ShootStep();
    void Fire(engine::Transform* from, engine::Vector3 aimPoint);
    void BlendDirection(float val);
    void StartHitFlash();
    void SetLayerWeight(std::string_view layer, float weight);
    engine::Routine StepSound();
    engine::Routine StopHeroRoutine();
    engine::Routine CollectCoins();
    engine::Routine WaitHideHealth();
};
