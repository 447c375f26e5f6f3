#include "game/campaign/newEnemy/Human_v2.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_CLASS(Human_v2)

engine::Vector3 Human_v2::GetTargetForShot() { return Human::GetTargetForShot(); }
void Human_v2::EnableEnemyFromWaveManager(bool alarm) { Human::EnableEnemyFromWaveManager(alarm); }
void Human_v2::Awake() {}
void Human_v2::Start() { Human::Start(); }
void Human_v2::stopAndShot() { Human::stopAndShot(); }
void Human_v2::attemptStart() { Human::attemptStart(); }
void Human_v2::lookAt() { Human::lookAt(); }
void Human_v2::shotEnd() { Human::shotEnd(); }
void Human_v2::continueShot() { Human::continueShot(); }
bool Human_v2::checkPause() { return Human::checkPause(); }
void Human_v2::Update() { Human::Update(); }
void Human_v2::dead() { Human::dead(); }
void Human_v2::addDamage(const engine::RaycastHit& rc, engine::Vector3 gunPos, int damage, bool _superCrit,
                         bool heroDamage, bool notHeroAttack) {
    Human::addDamage(rc, gunPos, damage, _superCrit, heroDamage, notHeroAttack);
}
void Human_v2::sniperShotEffect() {}
void Human_v2::sniperShotEnd() {}
void Human_v2::ShowGrenadeConteyner() {}
void Human_v2::ThrowGrenade() {}
void Human_v2::startRotationV2() {}
bool Human_v2::ShotToCivilOrEnemy() { return false; }
void Human_v2::ShowEmodji(int) {}
void Human_v2::SmileEmodjy() {}
engine::GameObject* Human_v2::GetHorseManObj() { return _animHorseMan ? _animHorseMan->gameObject() : nullptr; }
std::optional<int> Human_v2::FiringPointShots(std::string_view) { return std::nullopt; }

void Human_v2::Bind(engine::ClassInfo<Human_v2>& c) {
    c.Base<Human>();
    c.Field("TypeNewEnemy", &Human_v2::TypeNewEnemy);
    c.Field("NewLogicEnemy", &Human_v2::NewLogicEnemy);
    c.Field("Loop", &Human_v2::Loop);
    c.Field("deadHumanWait", &Human_v2::deadHumanWait);
    c.Field("waitForStart", &Human_v2::waitForStart);
    c.Field("GrenadeConteyner", &Human_v2::GrenadeConteyner);
    c.Field("WaitAttackTime", &Human_v2::WaitAttackTime);
    c.Field("WaitAfterAttackTime", &Human_v2::WaitAfterAttackTime);
    c.Field("PointForTargetGrenade", &Human_v2::PointForTargetGrenade);
    c.Field("EaseFly", &Human_v2::EaseFly);
    c.Field("HeightFly", &Human_v2::HeightFly);
    c.Field("SpeedFly", &Human_v2::SpeedFly);
    c.Field("scopeEffect", &Human_v2::scopeEffect);
    c.Field("coverShot", &Human_v2::coverShot);
    c.Field("firstShot", &Human_v2::firstShot);
    c.Field("nextShot", &Human_v2::nextShot);
    c.Field("upType", &Human_v2::upType);
    c.Field("_wayPointsStart", &Human_v2::_wayPointsStart);
    c.Field("_wayPointsLoop", &Human_v2::_wayPointsLoop);
    c.Field("_wayPointsDead", &Human_v2::_wayPointsDead);
    c.Field("_waitAttemtHorsStart", &Human_v2::_waitAttemtHorsStart);
    c.Field("_speedStart", &Human_v2::_speedStart);
    c.Field("_speedLoop", &Human_v2::_speedLoop);
    c.Field("_speedDead", &Human_v2::_speedDead);
    c.Field("_speedChangeRate", &Human_v2::_speedChangeRate);
    c.Field("_stopDistanceRun", &Human_v2::_stopDistanceRun);
    c.Field("_horseRotateToPoint", &Human_v2::_horseRotateToPoint);
    c.Field("_rotationSpeed", &Human_v2::_rotationSpeed);
    c.Field("_horseDeadAndFindEscape", &Human_v2::_horseDeadAndFindEscape);
    c.Field("_animHorseMan", &Human_v2::_animHorseMan);
    c.Field("_animHorseManPistol", &Human_v2::_animHorseManPistol);
    c.Field("_shotCountHorse", &Human_v2::_shotCountHorse);
    c.Field("_waitShotSeriaHorse", &Human_v2::_waitShotSeriaHorse);
    c.Field("_waitAfterShotHorse", &Human_v2::_waitAfterShotHorse);
    c.Field("BulletSpeedBust", &Human_v2::BulletSpeedBust);
    c.Field("_typeTargetAttack", &Human_v2::_typeTargetAttack);
    c.Field("_typePiuPiu", &Human_v2::_typePiuPiu);
    c.Field("_forShotPerestrelca", &Human_v2::_forShotPerestrelca);
    c.Field("_spreadForShot", &Human_v2::_spreadForShot);
    c.Field("_distanceAttackPiuPiu", &Human_v2::_distanceAttackPiuPiu);
    c.Field("_procentDamageCivil", &Human_v2::_procentDamageCivil);
    c.Field("_enableAlarmEmoji", &Human_v2::_enableAlarmEmoji);
    c.Field("_face", &Human_v2::_face);
    c.Method("sniperShotEffect", &Human_v2::sniperShotEffect);
    c.Method("sniperShotEnd", &Human_v2::sniperShotEnd);
    c.Method("ShowGrenadeConteyner", &Human_v2::ShowGrenadeConteyner);
    c.Method("ThrowGrenade", &Human_v2::ThrowGrenade);
}
