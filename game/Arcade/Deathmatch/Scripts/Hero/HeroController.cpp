#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/Arcade/Shooter/Scripts/Hero/TargetMarkerBeh.h"
#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::HeroController, "Deathmatch.HeroController")

namespace Deathmatch {

void HeroController::ShootingParts::Bind(engine::ClassInfo<ShootingParts>& c) {
    c.Field("shootPointLeft", &ShootingParts::shootPointLeft);
    c.Field("shootPointRight", &ShootingParts::shootPointRight);
    c.Field("heroRagdollPrefab", &ShootingParts::heroRagdollPrefab);
    c.Field("shield", &ShootingParts::shield);
    c.Field("bulletPrefab", &ShootingParts::bulletPrefab);
    c.Field("spawnPoint", &ShootingParts::spawnPoint);
}

std::shared_ptr<EnemyData> HeroController::PlayerData() const {
    const EnemyManager* roster = EnemyManager::Instance.get();
    return roster ? roster->mainPlayer : nullptr;
}

void HeroController::Awake() { instance = this; }
void HeroController::Start() {}
void HeroController::Update() {}
void HeroController::FixedUpdate() {}

void HeroController::InitHero() { isInit = true; }
void HeroController::StartLevel() { _heroState = HeroState::idle; }
void HeroController::SetPositionStart() {
    if (engine::Transform* spawn = _heroSpawm.get()) transform()->setPosition(spawn->position());
}
void HeroController::CalcTrapezoidPoints() {}
bool HeroController::IsPointInTrapezoid(engine::Vector3 p) const {
    (void)p;
    return false;
}
void HeroController::GetAllEnemysInTrapezoid() {}
EnemyBot* HeroController::GetNearestTarget() const { return nullptr; }

void HeroController::ShotgunPowerUp(int poweUpBullets, int bulletSpeedPowerUp_, float anglePowerUp_,
                                    float damageMultiplyerPowerUp_, float fireRatePowerUp_) {
    powerUpType = PowerUpMode::ShotgunAmmo;
    powerUpBullets = poweUpBullets;
    bulletSpeedPowerUp = static_cast<float>(bulletSpeedPowerUp_);
    anglePowerUp = anglePowerUp_;
    damageMultiplyerPowerUp = damageMultiplyerPowerUp_;
    fireRatePowerUp = fireRatePowerUp_;
}

void HeroController::MachinePowerUp(int bulletsNumber, int bulletsNumberInOneShot, float bulletSpeed_,
                                    float damageMultiplyer, float fireRate_, float fireRateInOneShot) {
    powerUpType = PowerUpMode::MachineGunAmmo;
    powerUpBullets = bulletsNumber;
    bulletsNumberInOneShotPowerUp = bulletsNumberInOneShot;
    bulletSpeedPowerUp = bulletSpeed_;
    damageMultiplyerPowerUp = damageMultiplyer;
    fireRatePowerUp = fireRate_;
    fireRateInOneShotPowerUp = fireRateInOneShot;
}

void HeroController::PlaySoundWalk() {}

void HeroController::SetHeroData() {}
void HeroController::SetDamage(float damageValue, engine::Vector3 damagePoint, std::shared_ptr<EnemyData> enemyData) {
    (void)damageValue;
    (void)damagePoint;
    (void)enemyData;
}
void HeroController::HealthPowerUp(float healthFill) { (void)healthFill; }
void HeroController::HideHealthBar() {}
void HeroController::TurnOnShield(float onTime) { (void)onTime; }

engine::Routine HeroController::Respawn() { co_return; }
engine::Routine HeroController::ShieldRoutine(float onTime) {
    (void)onTime;
    co_return;
}

void HeroController::Bind(engine::ClassInfo<HeroController>& c) {
    c.Field("_revolverLeft", &HeroController::_revolverLeft);
    c.Field("_revolverRight", &HeroController::_revolverRight);
    c.Field("_heroSpawm", &HeroController::_heroSpawm);
    c.Field("_joystik", &HeroController::_joystik);
    c.Field("_anim", &HeroController::_anim);
    c.Field("_rb", &HeroController::_rb);
    c.Field("_speedHero", &HeroController::_speedHero);
    c.Field("runAndShoot", &HeroController::runAndShoot);
    c.Field("damage", &HeroController::damage);
    c.Field("bulletSpeed", &HeroController::bulletSpeed);
    c.Field("fireRate", &HeroController::fireRate);
    c.Field("_shootingTimePaused", &HeroController::_shootingTimePaused);
    c.Field("shootingParts", &HeroController::shootingParts);
    c.Field("zMoveMult", &HeroController::zMoveMult);
    c.Field("healthBar", &HeroController::healthBar);
    c.Field("targetCircle", &HeroController::targetCircle);
    c.Field("targetMarkerBeh", &HeroController::targetMarkerBeh);
    c.Field("bulletSpeedPowerUp", &HeroController::bulletSpeedPowerUp);
    c.Field("anglePowerUp", &HeroController::anglePowerUp);
    c.Field("damageMultiplyerPowerUp", &HeroController::damageMultiplyerPowerUp);
    c.Field("fireRatePowerUp", &HeroController::fireRatePowerUp);
    c.Field("bulletsNumberInOneShotPowerUp", &HeroController::bulletsNumberInOneShotPowerUp);
    c.Field("fireRateInOneShotPowerUp", &HeroController::fireRateInOneShotPowerUp);
    c.Field("powerUpCountText", &HeroController::powerUpCountText);
    c.Field("heroHealth", &HeroController::heroHealth);
    c.Field("shieldMatOffset", &HeroController::shieldMatOffset);
    c.Method("PlaySoundWalk", &HeroController::PlaySoundWalk);
    c.Method("SetPositionStart", &HeroController::SetPositionStart);
    c.Method("GetAllEnemysInTrapezoid", &HeroController::GetAllEnemysInTrapezoid);
}

}  // namespace Deathmatch
