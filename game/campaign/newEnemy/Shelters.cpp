/*
 * Runs a piece of cover from full hit points to its removal. Awake fills the hit points before
 * Start hands them to the bar; after that Update polls for civilians on a timer to show or hide
 * the bar, while SetDamage takes one point per call and leads to BreakUp at zero. Setting
 * _isDestroy ends the polling, although the object itself stays for another second or two.
 */
#include "game/campaign/newEnemy/Shelters.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HealBarNoLevel.h"
#include "game/campaign/newEnemy/CivilHitFx.h"
#include "game/campaign/newEnemy/CivilHumans.h"

ENGINE_REGISTER_CLASS(Shelters)

void Shelters::Awake() {
    _gc = GameController::gameController;
    _currHP = _maxHP;
    if (_visualBroken) _visualBroken->SetActive(false);
}

void Shelters::Start() {
    if (!_healBar) return;
    _healBar->Init(CivilHitFx::MainCamera(), transform(), _currHP, false);
    _healBar->gameObject()->SetActive(false);
}

void Shelters::Update() {
    if (_isDestroy) return;
    _checkNearCivilInner -= engine::Time::deltaTime();
    // The countdown starts at 0, so the first test comes as soon as any time has passed; later
    // ones follow about every 0.3 s by default.
    if (_checkNearCivilInner < 0) {
        _checkNearCivilInner = _checkNearCivil;
        CheckNearCivil();
    }
}

void Shelters::CheckNearCivil() {
    if (!_gc || !_healBar) return;
    bool inUse = false;
    const engine::Vector3 here = transform()->position();
    for (const engine::Ref<CivilHumans>& civil : _gc->AllCivil()) {
        if (!civil || civil->_isDead) continue;
        // The radius belongs to the civilian, not the shelter, and both sides are squared to avoid
        // a root: with a squared radius of 9, a civilian exactly 3 units away still counts.
        if ((civil->transform()->position() - here).sqrMagnitude() <= civil->GetRadiusSqr()) {
            inUse = true;
            break;
        }
    }
    engine::GameObject* bar = _healBar->gameObject();
    // With no living civilian in range this also hides a bar that SetDamage has just raised.
    if (bar->activeSelf() != inUse) bar->SetActive(inUse);
}

void Shelters::SetDamage() {
    _currHP -= 1;
    if (_healBar) {
        if (!_healBar->gameObject()->activeSelf()) _healBar->gameObject()->SetActive(true);
        // The casts keep the fraction: with 7 points the first hit gives 6 / 7, about 0.86, where
        // integer division would give 0.
        _healBar->SetHealthAmount(static_cast<float>(_currHP) / static_cast<float>(_maxHP), true);
    }
    if (_currHP <= 0)
        BreakUp();
    else if (_forVisual)
        CivilHitFx::PlayHitFlash(_forVisual->transform(), 1);
    // Reported for every hit, the breaking one included.
    if (_gc) _gc->ShelterOrPiuPiuAttaking();
}

void Shelters::BreakUp() {
    // The object outlives its break-up, so a hit during that delay stops here instead of starting
    // the effects and sound again.
    if (_isDestroy) return;
    if (_forEffects) {
        for (engine::ParticleSystem* effect : _forEffects->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // Clearing first makes a system that was already running start over; the lookup above
            // includes inactive children.
            effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            effect->Play();
        }
    }
    if (_healBar) _healBar->gameObject()->SetActive(false);
    if (_forVisual) _forVisual->SetActive(false);
    if (_forCollider) _forCollider->SetActive(false);
    _isDestroy = true;
    if (_visualBroken) {
        _visualBroken->SetActive(true);
        _visualBroken->transform()->SetParent(transform()->parent(), true);  // outlives the shelter
    }
    // The delay leaves the audio source added below an object to play from: two seconds with a
    // sound, one without.
    engine::Object::Destroy(gameObject(), _sound ? 2.0f : 1.0f);
    if (_sound) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->clip = _sound;
        source->rolloffMode = engine::AudioRolloffMode::Linear;
        source->minDistance = 1;
        source->maxDistance = 100;
        source->spatialBlend = 1;
        source->loop = false;
        source->Play();
    }
}

// Follows the bar's own flag, so it turns true through a nearby civilian or a hit, and is false
// without a bar.
bool Shelters::IsActive() { return _healBar && _healBar->gameObject()->activeSelf(); }

engine::Vector3 Shelters::GetRandomPointForShot() {
    const engine::Vector3 point = _forShot ? _forShot->transform()->position() : transform()->position();
    // A spread of zero or less returns the exact point.
    return _spreadForShot > 0 ? CivilHitFx::Scatter(point, _spreadForShot) : point;
}

void Shelters::Bind(engine::ClassInfo<Shelters>& c) {
    c.Field("_forEffects", &Shelters::_forEffects);
    c.Field("_forVisual", &Shelters::_forVisual);
    c.Field("_forCollider", &Shelters::_forCollider);
    c.Field("_forShot", &Shelters::_forShot);
    c.Field("_spreadForShot", &Shelters::_spreadForShot);
    c.Field("_maxHP", &Shelters::_maxHP);
    c.Field("_healBar", &Shelters::_healBar);
    c.Field("_sound", &Shelters::_sound);
    c.Field("_checkNearCivil", &Shelters::_checkNearCivil);
    c.Field("_visualBroken", &Shelters::_visualBroken);
    c.Method("SetDamage", &Shelters::SetDamage);
}
