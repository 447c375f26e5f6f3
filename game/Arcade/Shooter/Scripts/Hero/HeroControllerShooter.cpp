#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/Arcade/Shooter/Scripts/Hero/TargetMarkerBeh.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"

ENGINE_REGISTER_CLASS(HeroControllerShooter)

void ShootingParts::Bind(engine::ClassInfo<ShootingParts>& c) {
    c.Field("shootPointLeft", &ShootingParts::shootPointLeft);
    c.Field("shootPointRight", &ShootingParts::shootPointRight);
    c.Field("bulletPrefab", &ShootingParts::bulletPrefab);
    c.Field("spawnPoint", &ShootingParts::spawnPoint);
    c.Field("heroRagdollPrefab", &ShootingParts::heroRagdollPrefab);
}

void HeroControllerShooter::Awake() { instance = this; }
void HeroControllerShooter::FixedUpdate() {}
void HeroControllerShooter::Update() {}
void HeroControllerShooter::OnTriggerEnter(engine::Collider&) {}
void HeroControllerShooter::InitHero() {}
void HeroControllerShooter::SetIntroWalk(bool) {}
void HeroControllerShooter::SetPositionStart() {}
void HeroControllerShooter::SetDamage(float, engine::Vector3) {}
void HeroControllerShooter::TurnOnRagDoll(engine::Vector3) {}
void HeroControllerShooter::Revive() {}
int HeroControllerShooter::GetCurrHp() const { return 100; }
void HeroControllerShooter::AddEnemyToAgrList(Enemy*) {}
void HeroControllerShooter::RemoveEnemyFromAgrList(Enemy*) {}
void HeroControllerShooter::EnemyKilled(engine::Transform*) {}
void HeroControllerShooter::StopHero() {}
void HeroControllerShooter::Restart() {}
void HeroControllerShooter::SetHeroData() {}
void HeroControllerShooter::SetStateAndAnim(HeroState state) { _heroState = state; }

void HeroControllerShooter::Bind(engine::ClassInfo<HeroControllerShooter>& c) {
    c.Field("_revolverLeft", &HeroControllerShooter::_revolverLeft);
    c.Field("_revolverRight", &HeroControllerShooter::_revolverRight);
    c.Field("_heroSpawm", &HeroControllerShooter::_heroSpawm);
    c.Field("_heroStopped", &HeroControllerShooter::_heroStopped);
    c.Field("_shootingTimePausedInner", &HeroControllerShooter::_shootingTimePausedInner);
    c.Field("_shootingHandLeftOrRight", &HeroControllerShooter::_shootingHandLeftOrRight);
    c.Field("_soundValueStep", &HeroControllerShooter::_soundValueStep);
    c.Field("_heroState", &HeroControllerShooter::_heroState);
    c.Field("_targetShooting", &HeroControllerShooter::_targetShooting);
    c.Field("_revolverInHand", &HeroControllerShooter::_revolverInHand);
    c.Field("_lastDiractionShotSpeed", &HeroControllerShooter::_lastDiractionShotSpeed);
    c.Field("_speedHero", &HeroControllerShooter::_speedHero);
    c.Field("runAndShoot", &HeroControllerShooter::runAndShoot);
    c.Field("heroHealth", &HeroControllerShooter::heroHealth);
    c.Field("damage", &HeroControllerShooter::damage);
    c.Field("fireRate", &HeroControllerShooter::fireRate);
    c.Field("critMultiplier", &HeroControllerShooter::critMultiplier);
    c.Field("critRate", &HeroControllerShooter::critRate);
    c.Field("_shootingRaduisFind", &HeroControllerShooter::_shootingRaduisFind);
    c.Field("_shootingTimePaused", &HeroControllerShooter::_shootingTimePaused);
    c.Field("shootingParts", &HeroControllerShooter::shootingParts);
    c.Field("zMoveMult", &HeroControllerShooter::zMoveMult);
    c.Field("startHealth", &HeroControllerShooter::startHealth);
    c.Field("isLightEffectOn", &HeroControllerShooter::isLightEffectOn);
    c.Field("isInit", &HeroControllerShooter::isInit);
    c.Field("firstMove", &HeroControllerShooter::firstMove);
    c.Field("aimRotation", &HeroControllerShooter::aimRotation);
    c.Field("aimLoseTimeOut", &HeroControllerShooter::aimLoseTimeOut);
    c.Method("InitHero", &HeroControllerShooter::InitHero);
    c.Method("SetIntroWalk", &HeroControllerShooter::SetIntroWalk);
    c.Method("SetPositionStart", &HeroControllerShooter::SetPositionStart);
    c.Method("Revive", &HeroControllerShooter::Revive);
    c.Method("StopHero", &HeroControllerShooter::StopHero);
    c.Method("Restart", &HeroControllerShooter::Restart);
    c.Method("SetHeroData", &HeroControllerShooter::SetHeroData);
}
