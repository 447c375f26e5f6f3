#include "game/campaign/HeroController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(HeroController)

void HeroController::Awake() { EntitiesLocator::Instance()->heroController = this; }
void HeroController::Start() {}
void HeroController::Update() {}
void HeroController::UpdateHeroParams() {}
int HeroController::GetHealth() const { return _maxHP; }
int HeroController::GetDamagePower() const { return _damage; }
float HeroController::GetReloadSpeed() const { return 1; }
int HeroController::GetHeroAmmoAmount() const { return 0; }
float HeroController::GetFovChangeSpeed() const { return 30; }
int HeroController::GetCurrHPprocent() const { return 0; }
void HeroController::reloadAmo() {}
void HeroController::minusAmo() {}
void HeroController::startToSniper() {}
void HeroController::goToCover() {}
void HeroController::ToShowSlowBullet() {}
void HeroController::reloadEndAnim() {}
void HeroController::playReload() {}
void HeroController::setDamage(int, engine::Vector3, bool, bool) {}
void HeroController::GrenadeBoom(engine::Transform*) {}
bool HeroController::CanAddDamage() const { return false; }
bool HeroController::OpenForAttackSniper() const { return false; }
void HeroController::TimeToDamagePlusKill() { _timerToDamageHeroInner = _timerToDamageHero; }
void HeroController::heroResuraction() {}
void HeroController::SetHeroMeshState(bool) {}
engine::Routine HeroController::ClearReloadGuard() { co_return; }
void HeroController::HeroDies() {}

void HeroController::Bind(engine::ClassInfo<HeroController>& c) {
    c.Field("hat", &HeroController::hat);
    c.Field("riffle", &HeroController::riffle);
    c.Field("leftPistol", &HeroController::leftPistol);
    c.Field("RightPistol", &HeroController::RightPistol);
    c.Field("_countAmo", &HeroController::_countAmo);
    c.Field("_damage", &HeroController::_damage);
    c.Field("_maxHP", &HeroController::_maxHP);
    c.Field("_currHP", &HeroController::_currHP);
    c.Field("_timerToDamageHero", &HeroController::_timerToDamageHero);
    c.Field("_timerToDamageHeroInner", &HeroController::_timerToDamageHeroInner);
    c.Field("_timerToDamageStart", &HeroController::_timerToDamageStart);
    c.Field("_heroDead", &HeroController::_heroDead);
    c.Field("_reloadedStart", &HeroController::_reloadedStart);
    c.Field("_heroABConfigDamage", &HeroController::_heroABConfigDamage);
    c.Method("UpdateHeroParams", &HeroController::UpdateHeroParams);
    c.Method("reloadAmo", &HeroController::reloadAmo);
    c.Method("minusAmo", &HeroController::minusAmo);
    c.Method("startToSniper", &HeroController::startToSniper);
    c.Method("goToCover", &HeroController::goToCover);
    c.Method("ToShowSlowBullet", &HeroController::ToShowSlowBullet);
    c.Method("reloadEndAnim", &HeroController::reloadEndAnim);
    c.Method("playReload", &HeroController::playReload);
    c.Method("TimeToDamagePlusKill", &HeroController::TimeToDamagePlusKill);
    c.Method("heroResuraction", &HeroController::heroResuraction);
    c.Method("SetHeroMeshState", &HeroController::SetHeroMeshState);
}
