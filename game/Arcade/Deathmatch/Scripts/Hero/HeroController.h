#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/math/Vector3.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"

class FloatingJoystick;
class HealthBarGr;
class TargetMarkerBeh;
namespace engine {
class Animator;
class MaterialPropertyBlock;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Text;
class Transform;
}  // namespace engine

namespace Deathmatch {

class EnemyBot;

/// The player's fighter: walks with the stick, keeps the bots inside a ground trapezoid that
/// approximates the camera's view, turns to the nearest one in sight and fires by himself
/// (revolvers in turn, or a power-up's shotgun or machine gun); his health, shield, death and
/// respawn live here too. He never loses the match.
class HeroController : public engine::Component {
public:
    enum class HeroState : std::int32_t {
        idle = 0,
        walk = 1,
        extract = 2,  ///< Not used in this mode.
        shoot = 3,
        shootRun = 4,  ///< Only with runAndShoot.
        dead = 5,
        waitInit = 6,  ///< From the scene's start until the set-up.
    };
    enum class ShootTypes : std::int32_t { standart = 0, shotgun = 1, automatic = 2 };
    /// The firing mode's values (the power-up kinds).
    enum class PowerUpMode : std::int32_t { ShotgunAmmo = 0, MachineGunAmmo = 1, HealthPack = 2, Empty = 3 };

    /// The template's muzzles, ragdoll and shield.
    struct ShootingParts {
        engine::Ref<engine::Transform> shootPointLeft;
        engine::Ref<engine::Transform> shootPointRight;
        engine::Ref<engine::GameObject> heroRagdollPrefab;
        engine::Ref<engine::GameObject> shield;
        engine::Ref<engine::GameObject> bulletPrefab;  ///< Not used.
        engine::Ref<engine::Transform> spawnPoint;     ///< Not used.

        static void Bind(engine::ClassInfo<ShootingParts>& c);
    };

    using EnemyData = EnemyManager::EnemyData;

    /// The hero: the last created one.
    static inline engine::Ref<HeroController> instance;

    engine::Ref<engine::Transform> _revolverLeft;
    engine::Ref<engine::Transform> _revolverRight;
    engine::Ref<engine::Transform> _heroSpawm;  ///< Start position.
    float _shootingTimePausedInner = 0;         ///< Countdown to the next shot.
    std::string _shootingHandLeftOrRight = "left";
    engine::Ref<FloatingJoystick> _joystik;
    HeroState _heroState = HeroState::waitInit;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<EnemyBot> _targetShooting;
    engine::Ref<engine::ParticleSystem> _resolverLeftEffect;
    engine::Ref<engine::ParticleSystem> _resolverRightEffect;
    engine::Ref<engine::Rigidbody> _rb;
    bool _revolverInHand = false;
    float _lastDiractionShotSpeed = 0;
    float _speedHero = 5;  ///< m/s.
    bool runAndShoot = false;
    float damage = 10;
    float bulletSpeed = 16;  ///< m/s.
    float fireRate = 1;      ///< Shots a second.
    float _shootingTimePaused = 0.5f;
    ShootingParts shootingParts;
    float zMoveMult = 1;
    engine::Ref<HealthBarGr> healthBar;
    engine::Ref<engine::Transform> targetCircle;
    engine::Ref<TargetMarkerBeh> targetMarkerBeh;
    bool isInit = false;
    bool firstMove = false;
    bool aimRotation = false;
    float aimLoseTimeOut = 0;
    std::array<engine::Vector3, 4> trapezoidPoints{};                ///< Corner offsets from the hero.
    std::array<std::shared_ptr<EnemyData>, 20> enemysInTrapezoid{};  ///< Bots inside, packed from slot 0.
    bool isScreenTouched = false;
    int moneyCollect = 0;
    engine::Ref<engine::Transform> heroTargetIcon;
    int powerUpBullets = 0;
    PowerUpMode powerUpType = PowerUpMode::Empty;
    float bulletSpeedPowerUp = 30;
    float anglePowerUp = 10;
    float damageMultiplyerPowerUp = 1.3f;
    float fireRatePowerUp = 1;
    int bulletsNumberInOneShotPowerUp = 0;
    float fireRateInOneShotPowerUp = 0;
    engine::Ref<engine::Text> powerUpCountText;

    // ----- life -----
    float heroHealth = 100;
    float startHealth = 100;
    bool isLightEffectOn = false;
    engine::Ref<engine::GameObject> ragDoll;
    bool isShieldOn = false;
    engine::Ref<engine::Renderer> shieldRenderer;
    engine::Vector2 shieldMatOffset{0.25f, 0.5f};
    engine::Vector2 currentOffset{};

    HeroState CurrentHeroState() const { return _heroState; }
    float HeroHealth() const { return heroHealth; }
    float StartHealth() const { return startHealth; }
    float Damage() const { return damage; }
    const std::array<std::shared_ptr<EnemyData>, 20>& EnemysInTrapezoid() const { return enemysInTrapezoid; }
    int MoneyCollect() const { return moneyCollect; }
    void MoneyCollect(int value) { moneyCollect = value; }
    bool IsDead() const { return _heroState == HeroState::dead; }
    /// The hero's roster entry.
    std::shared_ptr<EnemyData> PlayerData() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// The set-up (the scene's load routine): stick, bar, ring, health, shield, coin counter.
    void InitHero();
    /// Stands idle (the match starts).
    void StartLevel();
    /// Moves to _heroSpawm.
    void SetPositionStart();
    /// Corner offsets of the view trapezoid from the camera's rays onto "Ground".
    void CalcTrapezoidPoints();
    /// Whether `p` lies inside the trapezoid placed at the camera rig (an edge counts as inside).
    bool IsPointInTrapezoid(engine::Vector3 p) const;
    /// The trapezoid test for corner `offsets` around `centre`.
    static bool InTrapezoid(const std::array<engine::Vector3, 4>& offsets, engine::Vector3 centre, engine::Vector3 p);
    /// Refreshes enemysInTrapezoid (a repeating call every 0.1 s).
    void GetAllEnemysInTrapezoid();
    /// The nearest bot of the trapezoid in sight, or null.
    EnemyBot* GetNearestTarget() const;

    void ShotgunPowerUp(int poweUpBullets, int bulletSpeedPowerUp, float anglePowerUp, float damageMultiplyerPowerUp,
                        float fireRatePowerUp);
    void MachinePowerUp(int bulletsNumber, int bulletsNumberInOneShot, float bulletSpeed, float damageMultiplyer,
                        float fireRate, float fireRateInOneShot);
    /// "FootStep" on the hero (animation events).
    void PlaySoundWalk();

    // ----- life -----
    /// Start health (less at high difficulty) and the fire pause.
    void SetHeroData();
    /// A bot bullet hit at `damagePoint` from `enemyData`'s fighter.
    void SetDamage(float damageValue, engine::Vector3 damagePoint, std::shared_ptr<EnemyData> enemyData);
    void HealthPowerUp(float healthFill);
    void HideHealthBar();
    void TurnOnShield(float onTime);
    /// The touch hint (armed at the set-up).
    void ShowHelper();

    static void Bind(engine::ClassInfo<HeroController>& c);

private:
    void FindEnemyToShot();
    void Shooting();
    bool CheckShotPossibility(const EnemyBot& target) const;
    engine::Vector3 FirePosition() const;
    void FlipHand();
    void FireBullet(std::string_view templateName, engine::Vector3 from, engine::Vector3 direction, float bulletDamage,
                    float speed);
    void BulletShot(engine::Vector3 from, engine::Vector3 direction, bool machineGun);
    void ShotgunShot(engine::Vector3 from, engine::Vector3 direction);
    engine::Routine Burst();
    void CheckPowerUpEnd();
    void SetStateAndAnim(HeroState state);
    void SetLayerWeight(std::string_view layer, float weight);
    void ShowPowerUpCount(bool machineGun);
    void HeroKilled(engine::Vector3 damagePoint);
    engine::Routine Respawn();
    /// Rigid body moving and capsule on (alive) or kinematic and off (the ragdoll's turn).
    void SetBodyLive(bool live);
    void SetShieldColor(engine::Color color);
    engine::Color ShieldColor() const;
    /// The touch hint's step: a new finger hides it and shows it again 2 s later.
    void TouchHintStep();
    void ArmHelper(float delay);
    engine::Routine HelperShow(float delay);

    engine::Coroutine _swichDirectionShootRun;  ///< The running blend of "direction".
    engine::Coroutine _helperShow;              ///< The pending hint show (true while it waits).
    engine::Tween::Ptr _shieldFade;
};

}  // namespace Deathmatch
