#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_CLASS(Enemy)

void EnemyParts::Bind(engine::ClassInfo<EnemyParts>& c) {
    c.Field("bulletPrefab", &EnemyParts::bulletPrefab);
    c.Field("shootPoint", &EnemyParts::shootPoint);
    c.Field("bodyRB", &EnemyParts::bodyRB);
    c.Field("headRB", &EnemyParts::headRB);
}

void Enemy::Start() {}
void Enemy::FixedUpdate() {}
void Enemy::SetDamage(float, engine::Vector3) {}
void Enemy::CheckIfCanHear() {}
void Enemy::EnemyHitCheckIfCanHear(engine::Vector3) {}
void Enemy::CheckPackToAtackHero(int) {}
void Enemy::ReactionDelay() {}
void Enemy::HideHealthBar() {}
void Enemy::Revive() {
    enemyState = EnemyStates::Idle;
    isShootInProcess = false;
}
void Enemy::WalkIfIdle() {}
void Enemy::effectShotPlay() {}
void Enemy::shotEnd() { isShootInProcess = false; }
void Enemy::ExtractEndAnim() {}
void Enemy::AxeHitEnd() {}
void Enemy::RemoveDeadEnemy() {}
void Enemy::AddNewBomb() {}
void Enemy::SetKinematic(bool) {}
Enemy::Throw Enemy::BallisticThrow(engine::Vector3, engine::Vector3, float) { return {}; }

void Enemy::Bind(engine::ClassInfo<Enemy>& c) {
    c.Field("packNumber", &Enemy::packNumber);
    c.Field("enemyType", &Enemy::enemyType);
    c.Field("idleLogic", &Enemy::idleLogic);
    c.Field("walkRadius", &Enemy::walkRadius);
    c.Field("waitOnPoint", &Enemy::waitOnPoint);
    c.Field("shotType", &Enemy::shotType);
    c.Field("fanAngle", &Enemy::fanAngle);
    c.Field("fireRateThreeInARow", &Enemy::fireRateThreeInARow);
    c.Field("bulletsThreeInARow", &Enemy::bulletsThreeInARow);
    c.Field("walkSpeed", &Enemy::walkSpeed);
    c.Field("runSpeed", &Enemy::runSpeed);
    c.Field("health", &Enemy::health);
    c.Field("damage", &Enemy::damage);
    c.Field("bombRadius", &Enemy::bombRadius);
    c.Field("bulletSpeed", &Enemy::bulletSpeed);
    c.Field("aimTime", &Enemy::aimTime);
    c.Field("aimMaxWidth", &Enemy::aimMaxWidth);
    c.Field("fireRate", &Enemy::fireRate);
    c.Field("sensRadius", &Enemy::sensRadius);
    c.Field("attackRadius", &Enemy::attackRadius);
    c.Field("hitAxeRadius", &Enemy::hitAxeRadius);
    c.Field("viewAngle", &Enemy::viewAngle);
    c.Field("rotationSpeed", &Enemy::rotationSpeed);
    c.Field("aimRotationSpeed", &Enemy::aimRotationSpeed);
    c.Field("enemyParts", &Enemy::enemyParts);
    // Run-time state, for the replay hash.
    c.Field("enemyState", &Enemy::enemyState);
    c.Field("maxHealth", &Enemy::maxHealth);
    c.Field("lastFireTime", &Enemy::lastFireTime);
    c.Field("firePause", &Enemy::firePause);
    c.Field("countThreeInARow", &Enemy::countThreeInARow);
    c.Field("startPosition", &Enemy::startPosition);
    c.Field("timeGetToPoint", &Enemy::timeGetToPoint);
    c.Field("currentSpeed", &Enemy::currentSpeed);
    c.Field("isReactionDelayOn", &Enemy::isReactionDelayOn);
    c.Field("sniperShootHeroPos", &Enemy::sniperShootHeroPos);
    c.Field("waitForSniperShot", &Enemy::waitForSniperShot);
    c.Field("waitForAxeHit", &Enemy::waitForAxeHit);
    c.Field("isAgress", &Enemy::isAgress);
    c.Field("firstShoot", &Enemy::firstShoot);
    c.Field("heroFirstMove", &Enemy::heroFirstMove);
    c.Field("isShootInProcess", &Enemy::isShootInProcess);
    c.Method("CheckIfCanHear", &Enemy::CheckIfCanHear);
    c.Method("CheckPackToAtackHero", &Enemy::CheckPackToAtackHero);
    c.Method("ReactionDelay", &Enemy::ReactionDelay);
    c.Method("HideHealthBar", &Enemy::HideHealthBar);
    c.Method("Revive", &Enemy::Revive);
    c.Method("WalkIfIdle", &Enemy::WalkIfIdle);
    c.Method("effectShotPlay", &Enemy::effectShotPlay);
    c.Method("shotEnd", &Enemy::shotEnd);
    c.Method("ExtractEndAnim", &Enemy::ExtractEndAnim);
    c.Method("AxeHitEnd", &Enemy::AxeHitEnd);
    c.Method("RemoveDeadEnemy", &Enemy::RemoveDeadEnemy);
    c.Method("AddNewBomb", &Enemy::AddNewBomb);
}
