/*
 * Keeps the hero's health, rounds, rifle values and the delay before ordinary enemy fire can land.
 * Start gathers the scene's objects, then lets UpdateHeroParams derive the rifle values and
 * reloadAmo copy the round count from GameController. startToSniper and goToCover move the hero,
 * weapon and scope together and refill the delay, which Update counts down. setDamage combines
 * that delay with the camera's state to decide whether a hit lands, and passes low health on to
 * HeroDies; heroResuraction puts the hero back in cover with full health.
 */
#include "game/campaign/HeroController.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/UI/HeroHealBar.h"
#include "game/UI/HitBarUI.h"
#include "game/UI/HoleShot.h"
#include "game/UI/MainUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/OperatorController.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/campaign/Shake/CameraShake.h"
#include "game/campaign/newEnemy/RagdollController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/FPS/CameraControllFps.h"
#include "game/weapons/FPS/HandControllerBonus.h"

ENGINE_REGISTER_CLASS(HeroController)

using Types = GameController::GameTypes;

namespace {

// Bonus belongs to neither this group nor the scope group, so it is tested by name where it
// matters.
bool GunLevel(Types t) { return t == Types::Gatling || t == Types::Cannon || t == Types::Pistol; }
bool ScopeLevel(Types t) { return t == Types::Sniper || t == Types::SlowBullet; }

void PlaySound(std::string_view path) {
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound(path, 1, 0, nullptr, 1, false);
}

void Trigger(const engine::Ref<engine::Animator>& animator, std::string_view name) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(name);
}

// Raising and lowering cancel each other: a trigger left over from a press that came while the
// rifle was already up would bounce the next drop straight out of the reload, and its end event
// (the refill) would never come.
void Raise(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.get()) {
        a->ResetTrigger("ToCover");
        a->SetTrigger("ToShot");
    }
}

void Lower(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.get()) {
        a->ResetTrigger("ToShot");
        a->SetTrigger("ToCover");
    }
}

}  // namespace

// Registered ahead of Start, because UpdateHeroParams finds the hero through the locator.
void HeroController::Awake() { EntitiesLocator::Instance()->heroController = this; }

void HeroController::Start() {
    _gc = GameController::gameController;
    GameController* gc = _gc.get();
    // Without a controller the level counts as Sniper; startToSniper and goToCover fall back the
    // same way.
    const Types type = gc != nullptr ? gc->gameType : Types::Sniper;
    if (gc != nullptr) _timerToDamageHero = gc->TimeToDamageHero();
    // GetHealth reads _gc, so that must be set by now. Without a controller it returns _maxHP, and
    // the value from the scene stays.
    _maxHP = _currHP = GetHealth();

    _mainUI = EntitiesLocator::Instance()->mainUI;
    if (MainUI* ui = _mainUI.get(); ui != nullptr && ui->shotWindows)
        if (engine::Transform* health = ui->shotWindows->transform()->Find("Health"))
            _bar = health->gameObject()->GetComponent<HeroHealBar>();

    // The operator is looked up as a sibling of the hero, under their common parent. A Bonus level
    // skips it and uses the first-person camera instead.
    engine::Transform* parent = transform()->parent();
    if (type == Types::Bonus) {
        _camFPS = EntitiesLocator::Instance()->cameraControllFps;
    } else {
        if (engine::Transform* pivot = parent != nullptr ? parent->Find("Operator") : nullptr) {
            _operContr = pivot->gameObject()->GetComponent<OperatorController>();
            _operAnim = pivot->gameObject()->GetComponent<engine::Animator>();
        } else {
            engine::Log::Error("HeroController: the hero's parent has no child \"Operator\"; the scope cannot zoom");
        }
        _cam = EntitiesLocator::Instance()->cameraControll;
        if (!_an) _an = GetComponent<engine::Animator>();
    }

    // The share of the maximum that one hit costs: a maximum of 100 loses 12 points at 8, and 6
    // points at the 16 set for gun levels.
    _heroABConfigDamage = 8;
    if (GunLevel(type)) {
        if (parent != nullptr) weapone = parent->gameObject()->GetComponentInChildren<IWeapon>(true);
        _heroABConfigDamage = 16;
    }

    // The order matters: in scope levels this call writes the magazine size into the controller,
    // and reloadAmo then copies it.
    UpdateHeroParams();
    reloadAmo();
    if (leftPistol && RightPistol) {
        // The pistols' rest poses are kept for heroResuraction, which puts them back after the
        // ragdoll.
        _leftPistolPos = leftPistol->transform()->localPosition();
        _leftPistolRot = leftPistol->transform()->localRotation();
        _rightPistolPos = RightPistol->transform()->localPosition();
        _rightPistolRot = RightPistol->transform()->localRotation();
    }
    _timerToDamageHeroInner = _timerToDamageHero;
}

// The delay runs on below zero, which is harmless because its readers only test for 0 or less. In
// gun levels it also counts while the hero is in cover.
void HeroController::Update() {
    const GameController* gc = _gc.get();
    // The first-person level never raises the rifle, so its delay never runs out: there only
    // enemy snipers and grenades land, unless the scene sets the delay to 0 or less.
    if (_timerToDamageStart || (gc != nullptr && GunLevel(gc->gameType)))
        _timerToDamageHeroInner -= engine::Time::deltaTime();
}

// Can be called again after the rifle or its upgrades change, since it fetches the controller and
// recomputes everything from it. Only scope levels have rifle, ammunition and recoil values to
// derive.
void HeroController::UpdateHeroParams() {
    _gc = GameController::gameController;
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    if (ScopeLevel(gc->gameType)) {
        if (!_an) _an = GetComponent<engine::Animator>();
        const RiflesTemplates* rifles = RiflesTemplates::Instance.get();
        const RiflesTemplates::HeroRifles* rifle = rifles != nullptr ? rifles->Rifle(gc->CurrSkinRiffle()) : nullptr;
        // The record is stored before anything else because GetReloadSpeed and the recoil lookup
        // below both read it.
        if (rifle != nullptr)
            rifleTemplate = *rifle;
        else {
            // Cleared so that an earlier rifle's record cannot linger; the getters then use a
            // default HeroRifles.
            rifleTemplate.reset();
            engine::Log::Error("HeroController: no rifle record for rifle " + std::to_string(gc->CurrSkinRiffle()) +
                               " in the scene's RiflesTemplates; the rifle's base values stand in");
        }
        _damage = GetDamagePower();
        if (engine::Animator* an = _an.get()) {
            const HeroController* hero = EntitiesLocator::Instance()->heroController.get();
            an->SetFloat("reloadSpeed", (hero != nullptr ? hero : this)->GetReloadSpeed());
        }
        // CountAmo is assigned through, so the controller holds the full magazine while _countAmo
        // is the copy that minusAmo lowers.
        gc->CountAmo() = GetHeroAmmoAmount();
        _countAmo = gc->CountAmo();
        const RecoilTemplates* recoils = RecoilTemplates::Instance.get();
        const RecoilTemplates::RecoilTemplate* recoil =
            recoils != nullptr && rifleTemplate ? recoils->GetTemplateByType(rifleTemplate->recoilType) : nullptr;
        if (recoil != nullptr)
            recoilTemplate = *recoil;
        else
            recoilTemplate.reset();
    }
    if (gc->gameType == Types::Bonus) {
        _camFPS = EntitiesLocator::Instance()->cameraControllFps;
        if (engine::Camera* main = engine::Camera::main()) _hand = main->GetComponent<HandControllerBonus>();
    }
    // Gun levels use the weapon found in Start, so the rifle model is switched off.
    if (GunLevel(gc->gameType) && riffle) riffle->SetActive(false);
    // A second way to reach the UI, by object name, for when the locator has not supplied it.
    if (!_mainUI)
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) _mainUI = canvas->GetComponent<MainUI>();
    if (MainUI* ui = _mainUI.get()) ui->reloadAmoUi();
}

// Only Sniper levels take health from the upgrade settings. SlowBullet uses the controller's value
// here, although GetDamagePower treats it like Sniper.
int HeroController::GetHealth() const {
    const GameController* gc = _gc.get();
    if (gc == nullptr) return _maxHP;
    return gc->gameType == Types::Sniper ? StaticSetting::GetFillHpHero() : gc->StartHeroHealth();
}

int HeroController::GetDamagePower() const {
    // Reads the static controller and not _gc, so the answer does not depend on Start having run.
    const GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return _damage;
    return ScopeLevel(gc->gameType) ? StaticSetting::GetFullDamage() : gc->StartHeroDamage();
}

float HeroController::GetReloadSpeed() const {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return 1;
    if (gc->gameType != Types::Sniper) return gc->ReloadSpeed();
    const RiflesTemplates::HeroRifles rifle = rifleTemplate.value_or(RiflesTemplates::HeroRifles{});
    const float perk = StaticSetting::GetPerkValue(PerkTypeEnum::RELOAD_SPEED);
    // The controller's speed counts as a bonus over 1. With a 20 percent perk, a rifle speed of
    // 1.5 and a controller speed of 1.1 the result is 1.2 × (1.5 + 0.1) = 1.92. The clamp keeps
    // the animator's speed from 1 to 2.6.
    return std::clamp((1 + perk / 100) * (rifle.reloadSpeed + (gc->ReloadSpeed() - 1)), 1.0f, 2.6f);
}

int HeroController::GetHeroAmmoAmount() const {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return 0;
    int amount = gc->BulletRifl();
    // Scope levels add the rifle's own rounds and the perk, then take off 4: 5 + 6 + 2 − 4 = 9.
    // The cast drops any fraction of the perk, and the clamp below catches a negative sum or one
    // above the top level.
    if (ScopeLevel(gc->gameType))
        amount = StaticSetting::GetRiffleBullet(gc->CurrSkinRiffle()) + gc->BulletRifl() +
                 static_cast<int>(StaticSetting::GetPerkValue(PerkTypeEnum::EXSTRA_BULLET)) - 4;
    return std::clamp(amount, 0, StaticSetting::MaxBulletLevel);
}

float HeroController::GetFovChangeSpeed() const {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return 30;
    if (gc->gameType != Types::Sniper) return gc->AimSpeed();
    const RiflesTemplates::HeroRifles rifle = rifleTemplate.value_or(RiflesTemplates::HeroRifles{});
    const float perk = StaticSetting::GetPerkValue(PerkTypeEnum::AIM_BONUS);
    // The controller's shortfall from 30 is taken off the rifle's speed, and the perk lowers the
    // result further. A perk of 10, a rifle speed of 25 and a controller speed of 28 give 0.9 ×
    // (25 − 2) = 20.7. The result stays within 10 and 30.
    return std::clamp((1 - perk / 100) * (rifle.aimSpeed - (30 - gc->AimSpeed())), 10.0f, 30.0f);
}

int HeroController::GetCurrHPprocent() const {
    if (_maxHP <= 0) return 0;
    // Health of 5 or less reads as 0 percent, in line with the limit at which setDamage lets the
    // hero die. Above it the share is rounded: 50 of 120 gives 42.
    const int hp = _currHP <= 5 ? 0 : _currHP;
    const float percent = static_cast<float>(hp) / static_cast<float>(_maxHP) * 100.0f;
    return std::clamp(engine::Mathf::RoundToInt(percent), 0, 100);
}

// Refreshes the UI and takes the full count from the controller. Calls within 1.5 seconds of an
// accepted one are dropped by the guard, so repeated reload events refill only once.
void HeroController::reloadAmo() {
    if (_reloadedStart) return;
    _reloadedStart = true;
    if (MainUI* ui = _mainUI.get()) ui->reloadAmoUi();
    if (GameController* gc = _gc.get()) _countAmo = gc->CountAmo();
    StartCoroutine(ClearReloadGuard());
}

engine::Routine HeroController::ClearReloadGuard() {
    co_await engine::WaitForSeconds(1.5f);
    _reloadedStart = false;
}

void HeroController::minusAmo() {
    // An empty magazine stays at 0: the bar has no place for fewer rounds.
    _countAmo = std::max(_countAmo - 1, 0);
    if (MainUI* ui = _mainUI.get()) ui->setAmoUI(_countAmo);
}

// Brings the hero out of cover. Each raise starts with the full delay, so ordinary fire cannot
// land at once.
void HeroController::startToSniper() {
    const GameController* gc = _gc.get();
    const Types type = gc != nullptr ? gc->gameType : Types::Sniper;
    Raise(_an);
    // Gun levels move the camera and the weapon's state; the others raise the operator's animator
    // along with the hero's.
    if (GunLevel(type)) {
        if (CameraControll* cam = _cam.get()) cam->CameraMoveToShootPos();
        if (IWeapon* weapon = weapone.get()) weapon->ChangeGunState(IWeapon::GunStates::ToAim);
    } else {
        Raise(_operAnim);
    }
    if (OperatorController* scope = _operContr.get()) scope->pricelFovIn();
    _timerToDamageStart = true;
    _timerToDamageHeroInner = _timerToDamageHero;
}

// Undoes startToSniper. In gun levels the drop also leads into the reload animation when the
// camera reports that one is due.
void HeroController::goToCover() {
    const GameController* gc = _gc.get();
    const Types type = gc != nullptr ? gc->gameType : Types::Sniper;
    Lower(_an);
    if (GunLevel(type)) {
        if (const CameraControll* cam = _cam.get(); cam != nullptr && cam->IsReloadAmo()) Trigger(_an, "ToReload");
        if (IWeapon* weapon = weapone.get()) weapon->ChangeGunState(IWeapon::GunStates::ToIdle);
    } else if (gc == nullptr || !gc->LoseFriends) {
        Lower(_operAnim);
    }
    if (OperatorController* scope = _operContr.get()) scope->pricelFovOut();
    // Stops the countdown outside gun levels; the refill on the next line discards the time
    // already spent exposed.
    _timerToDamageStart = false;
    _timerToDamageHeroInner = _timerToDamageHero;
}

// Raises the two animators only: the scope's zoom and the damage delay stay as they were, unlike
// in startToSniper.
void HeroController::ToShowSlowBullet() {
    Raise(_an);
    Raise(_operAnim);
}

// Passes the end of the reload animation to whichever camera controller runs the level; Bonus uses
// the first-person one.
void HeroController::reloadEndAnim() {
    const GameController* gc = _gc.get();
    if (gc != nullptr && gc->gameType == Types::Bonus) {
        if (CameraControllFps* fps = _camFPS.get()) fps->reloadEnd();
        return;
    }
    if (CameraControll* cam = _cam.get()) cam->reloadEnd();
}

void HeroController::playReload() { PlaySound("sound/Hero_riffle/Riffle_reload"); }

void HeroController::setDamage(int dam, engine::Vector3 startOfTheShot, bool isGrenade, bool isSniper) {
    (void)dam;  // every landed hit costs the same share of the maximum
    GameController* gc = _gc.get();
    // Hits are ignored once the level is won and while the slow bullet is flying.
    if (gc == nullptr || gc->LevelWIN() || gc->SlowBulletStart) return;
    const CameraControll* cam = _cam.get();
    // Having a first-person camera counts as exposed at all times, since that level has no cover
    // state to ask for.
    const bool exposed = (cam != nullptr && cam->ReadyToAttack()) || static_cast<bool>(_camFPS);
    // A sniper's hit lands even in cover. A grenade lands on an exposed hero without waiting for
    // the delay, and on a covered one only with GranateDamageOnWall. Ordinary fire needs both
    // exposure and a spent delay.
    const bool lands = isSniper || (exposed && (isGrenade || _timerToDamageHeroInner <= 0)) ||
                       (!exposed && isGrenade && StaticSetting::GranateDamageOnWall);
    if (!lands) {
        // A grenade that does no damage still shakes the camera; other misses leave no trace.
        if (isGrenade)
            if (engine::Camera* main = engine::Camera::main())
                if (auto* jitter = main->GetComponent<CameraShake>()) jitter->Shake();
        return;
    }
    PlaySound("sound/Impact_hero/bullet_impact_body_flesh_" + std::to_string(engine::Random::Range(1, 4)));
    // The cast rounds the loss down, so equal hits may add up to slightly less than the maximum.
    const int loss = static_cast<int>(1.0f / static_cast<float>(_heroABConfigDamage) * static_cast<float>(_maxHP));
    _currHP = std::clamp(_currHP - loss, 0, _maxHP);
    if (HeroHealBar* bar = _bar.get()) bar->setUIBar(static_cast<float>(_currHP), static_cast<float>(_maxHP));
    // After a landed hit the next ordinary shot must wait out the full delay again.
    TimeToDamagePlusKill();
    if (CamShake* shake = CamShake::Instance.get()) shake->Shake(ShakeType::Hero_hit, false, engine::Vector3::zero());
    // The directional camera kick and the hole are for Sniper levels; the hit bar below serves
    // every level that has one.
    if (gc->gameType == Types::Sniper) {
        if (CameraControll* rig = _cam.get()) rig->HitHeroShakeDir(startOfTheShot);
        if (HoleShot* hole = HoleShot::Instance.get()) hole->SetHole(startOfTheShot);
    }
    if (MainUI* ui = _mainUI.get(); ui != nullptr && ui->hitBar) ui->hitBar->Hit(startOfTheShot);
    // The limit of 5 absorbs the rounding: from 100, eight hits of 12 leave 4, and the eighth is
    // meant to kill.
    if (_currHP <= 5) HeroDies();
}

void HeroController::HeroDies() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    if (gc->gameType == Types::Bonus)
        if (HandControllerBonus* hands = _hand.get()) hands->dead();
    // The controller is told in every level type. Bonus stops after that, as the ragdoll and the
    // escape zone concern only the other levels.
    gc->heroDead();
    if (gc->gameType == Types::Bonus) return;
    if (auto* ragdoll = GetComponent<RagdollController>()) ragdoll->EnablePhysics();
    if (engine::GameObject* escape = engine::GameObject::Find("Escape_Zone")) engine::Object::Destroy(escape);
}

void HeroController::GrenadeBoom(engine::Transform* tr) {
    // The amount can be 0 because setDamage ignores it. Without a transform the blast is taken to
    // come from the world origin.
    setDamage(0, tr != nullptr ? tr->position() : engine::Vector3::zero(), true, false);
}

// Repeats the test that setDamage applies to ordinary fire, so the two have to change together.
bool HeroController::CanAddDamage() const {
    const CameraControll* cam = _cam.get();
    const bool exposed = (cam != nullptr && cam->ReadyToAttack()) || static_cast<bool>(_camFPS);
    return exposed && _timerToDamageHeroInner <= 0;
}

// Asks for the aiming state and leaves out the delay, just as a sniper's hit does not wait for it
// in setDamage.
bool HeroController::OpenForAttackSniper() const {
    const CameraControll* cam = _cam.get();
    return (cam != nullptr && cam->OperState() == StateOperType::aiming) || static_cast<bool>(_camFPS);
}

// Refills the delay without stopping the countdown, so an exposed hero gets one more full
// interval.
void HeroController::TimeToDamagePlusKill() { _timerToDamageHeroInner = _timerToDamageHero; }

void HeroController::heroResuraction() {
    // Physics is released before the animator is enabled, so that the two do not both drive the
    // body.
    if (auto* ragdoll = GetComponent<RagdollController>()) ragdoll->DisablePhysics();
    if (engine::Animator* an = _an.get()) {
        an->setEnabled(true);
        // A trigger left from before the death would pull the hero straight out of the cover pose
        // played next.
        for (const char* trigger : {"ToShot", "ToCover", "ToReload"}) an->ResetTrigger(trigger);
        an->Play("Hero_cover_idle");
    }
    if (leftPistol && RightPistol) {
        leftPistol->transform()->SetLocalPositionAndRotation(_leftPistolPos, _leftPistolRot);
        RightPistol->transform()->SetLocalPositionAndRotation(_rightPistolPos, _rightPistolRot);
    }
    _currHP = _maxHP;
    // The rounds return to the controller's count, whatever was left at the time of death.
    if (GameController* gc = _gc.get()) _countAmo = gc->CountAmo();
    if (HeroHealBar* bar = _bar.get()) {
        bar->enabledBar();
        bar->setUIBar(static_cast<float>(_currHP), static_cast<float>(_maxHP));
    }
    _heroDead = false;
    TimeToDamagePlusKill();
}

void HeroController::SetHeroMeshState(bool state) {
    // Only the first two children are switched, so their order in the hierarchy matters; the
    // minimum covers a hero with fewer.
    for (int i = 0; i < std::min(2, transform()->childCount()); ++i)
        transform()->GetChild(i)->gameObject()->SetActive(state);
}

// The strings are the registered names, separate from the C++ identifiers: renaming a member does
// not rename what is looked up by string.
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
