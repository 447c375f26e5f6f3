#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::EnemyBot, "Deathmatch.EnemyBot")

namespace Deathmatch {

void EnemyParts::Bind(engine::ClassInfo<EnemyParts>& c) {
    c.Field("bulletPrefab", &EnemyParts::bulletPrefab);
    c.Field("shootPointLeft", &EnemyParts::shootPointLeft);
    c.Field("shootPointRight", &EnemyParts::shootPointRight);
    c.Field("bodyRB", &EnemyParts::bodyRB);
    c.Field("headRB", &EnemyParts::headRB);
    c.Field("hat", &EnemyParts::hat);
    c.Field("healthPackPrefab", &EnemyParts::healthPackPrefab);
    c.Field("shield", &EnemyParts::shield);
}

void EnemyBot::Start() {}
void EnemyBot::FixedUpdate() {}
void EnemyBot::SetHunter(int leadValue) { hunter = true, hunterLeadPoints = leadValue; }
void EnemyBot::UpdateEnemyData(EnemyData* data) { (void)data; }
engine::Vector3 EnemyBot::GetMoveDirection() const { return {}; }
engine::Vector3 EnemyBot::GetEnemyVelocity() const { return {}; }
void EnemyBot::CheckHealthRunaway() {}
void EnemyBot::TurnOnShield(float onTime) { (void)onTime; }
TargetRef EnemyBot::GetEnemy() { return nullptr; }
bool EnemyBot::InsideSquare(engine::Vector3 center, engine::Vector3 point, float half) {
    (void)center, (void)point, (void)half;
    return false;
}
bool EnemyBot::CheckShotPossibilityRayCast(const TargetRef& target, float sqrSize) {
    (void)target, (void)sqrSize;
    return false;
}
void EnemyBot::CheckTarget() {}
void EnemyBot::ClearEnemyTarget(bool clearChase) { (void)clearChase; }
void EnemyBot::FindPointToMove() {}
void EnemyBot::CheckDistanceToEnemys() {}
void EnemyBot::Walk() {}
void EnemyBot::Hunter() {}
void EnemyBot::Rotate() {}
void EnemyBot::SetMoveState(bool run) { isRunning = run; }
void EnemyBot::Shoot() {}
void EnemyBot::BulletShot(engine::Vector3 firePos, engine::Vector3 direction) { (void)firePos, (void)direction; }
void EnemyBot::ShotgunShot(engine::Vector3 firePos, engine::Vector3 direction) { (void)firePos, (void)direction; }
void EnemyBot::CheckPowerUpEnd() {}
void EnemyBot::ShotgunPowerUp(int, int, float, float, float) {}
void EnemyBot::MachinePowerUp(int, int, float, float, float, float) {}
void EnemyBot::HealthPowerUp(float healthFill) { (void)healthFill; }
void EnemyBot::SetDamage(float damageValue, engine::Vector3 bulletDirection, EnemyData* attacker) {
    (void)damageValue, (void)bulletDirection, (void)attacker;
}
void EnemyBot::HideHealthBar() {}
void EnemyBot::DropHealthPack(float percent) { (void)percent; }
void EnemyBot::EnemyKilled(engine::Vector3 bulletDirection) { (void)bulletDirection; }
void EnemyBot::RemoveDeadEnemy() {}
void EnemyBot::SetKinematic(bool newValue) { (void)newValue; }
engine::Routine EnemyBot::RandomStop() { co_return; }
engine::Routine EnemyBot::AutomaticShot(engine::Vector3, engine::Vector3) { co_return; }
engine::Routine EnemyBot::HitFlash() { co_return; }
engine::Routine EnemyBot::DeathPush(engine::Vector3) { co_return; }
void EnemyBot::HandAnimation() {}
void EnemyBot::SetLayerWeight(const char* layer, float weight) { (void)layer, (void)weight; }

void EnemyBot::Bind(engine::ClassInfo<EnemyBot>& c) {
    c.Field("walkSpeed", &EnemyBot::walkSpeed);
    c.Field("minMoveRadius", &EnemyBot::minMoveRadius);
    c.Field("health", &EnemyBot::health);
    c.Field("damage", &EnemyBot::damage);
    c.Field("waitTimeout", &EnemyBot::waitTimeout);
    c.Field("bulletSpeed", &EnemyBot::bulletSpeed);
    c.Field("fireRate", &EnemyBot::fireRate);
    c.Field("rotationSpeed", &EnemyBot::rotationSpeed);
    c.Field("enemyParts", &EnemyBot::enemyParts);
    c.Field("stopRadius", &EnemyBot::stopRadius);
    c.Field("shootSqr", &EnemyBot::shootSqr);
    c.Field("sensSqr", &EnemyBot::sensSqr);
    c.Field("stopChaseRadius", &EnemyBot::stopChaseRadius);
    c.Field("shieldRenderer", &EnemyBot::shieldRenderer);
    c.Field("shieldMatOffset", &EnemyBot::shieldMatOffset);
    c.Field("bulletSpeedPowerUp", &EnemyBot::bulletSpeedPowerUp);
    c.Field("anglePowerUp", &EnemyBot::anglePowerUp);
    c.Field("damageMultiplyerPowerUp", &EnemyBot::damageMultiplyerPowerUp);
    c.Field("fireRatePowerUp", &EnemyBot::fireRatePowerUp);
    // Run-time state, for the replay hash.
    c.Field("enemyState", &EnemyBot::enemyState);
    c.Field("maxHealth", &EnemyBot::maxHealth);
    c.Field("lastFireTime", &EnemyBot::lastFireTime);
    c.Field("firePause", &EnemyBot::firePause);
    c.Field("pointToMove", &EnemyBot::pointToMove);
    c.Field("stopTime", &EnemyBot::stopTime);
    c.Field("pointId", &EnemyBot::pointId);
    c.Field("_shootingHandLeftOrRight", &EnemyBot::_shootingHandLeftOrRight);
    c.Field("skipNewPathTime", &EnemyBot::skipNewPathTime);
    c.Field("isRunning", &EnemyBot::isRunning);
    c.Field("isAiming", &EnemyBot::isAiming);
    c.Field("aimLoseTimeOut", &EnemyBot::aimLoseTimeOut);
    c.Field("isInHeroTrapezoid", &EnemyBot::isInHeroTrapezoid);
    c.Field("powerUpBullets", &EnemyBot::powerUpBullets);
    c.Field("powerUpType", &EnemyBot::powerUpType);
    c.Field("isShieldOn", &EnemyBot::isShieldOn);
    c.Field("hunter", &EnemyBot::hunter);
    c.Field("hunterLeadPoints", &EnemyBot::hunterLeadPoints);
    c.Field("isHunterDoubleDamage", &EnemyBot::isHunterDoubleDamage);
    c.Field("lastChaseNavCheck", &EnemyBot::lastChaseNavCheck);
    c.Method("SetHunter", &EnemyBot::SetHunter);
    c.Method("CheckHealthRunaway", &EnemyBot::CheckHealthRunaway);
    c.Method("HideHealthBar", &EnemyBot::HideHealthBar);
    c.Method("RemoveDeadEnemy", &EnemyBot::RemoveDeadEnemy);
    c.Method("HealthPowerUp", &EnemyBot::HealthPowerUp);
}

}  // namespace Deathmatch
