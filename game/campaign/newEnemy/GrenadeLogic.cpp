/*
 * Flies a grenade on a jump tween and ends it in one of two ways: the tween's completion calls
 * EndFly, which also passes the blast to the hero, or Hit stops the tween and explodes the grenade
 * where it is. The flag raised in Explode turns whichever comes second into a no-op. SetData has
 * to run before Hit, because it creates the id by which the flight is stopped.
 */
#include "game/campaign/newEnemy/GrenadeLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(GrenadeLogic)

void GrenadeLogic::SetData(engine::Transform* end, engine::Ease EaseFly, float HeightFly, float speedFly) {
    _uid = engine::Guid::NewGuid();
    _endPoint = end;
    if (end == nullptr) return;
    const float distance = engine::Vector3::Distance(transform()->position(), end->position());
    // A distance of 12 at speed 6 takes 2 seconds; a speed of 0 or less gives 0 instead of a
    // division by zero or a negative time.
    _duration = speedFly > 0 ? distance / speedFly : 0;
    engine::Tweens::Jump(transform(), end->position(), HeightFly, 1, _duration)
        ->SetEase(EaseFly)
        ->SetId(_uid)
        ->SetTarget(this)
        ->OnComplete([self = engine::Ref<GrenadeLogic>(this)] {
            // The grenade may be gone by the time the tween completes, so the reference is
            // checked.
            if (self) self->EndFly();
        });
}

void GrenadeLogic::Explode(float ex, float ey, float ez) {
    _exploded = true;
    if (_visual) _visual->SetActive(false);
    float lifetime = 0;
    if (_effect) {
        _effect->transform()->setEulerAngles({ex, ey, ez});
        _effect->transform()->setLocalScale({0.8f, 0.8f, 0.8f});
        _effect->Play();
        lifetime = _effect->main.duration;
    }
    // The object outlives its hidden model by the effect's duration so the particles can play out;
    // without an effect the delay is 0.
    engine::Object::Destroy(gameObject(), lifetime);
}

void GrenadeLogic::EndFly() {
    if (_exploded) return;
    Explode(60, 0, 0);
    HeroController* hero = nullptr;
    if (GameController* gc = GameController::gameController.get(); gc != nullptr && gc->hero)
        hero = gc->hero->GetComponentInChildren<HeroController>(true);
    if (hero == nullptr) hero = EntitiesLocator::Instance()->heroController.get();
    if (hero != nullptr) hero->GrenadeBoom(transform());
}

void GrenadeLogic::Hit() {
    if (_exploded) return;
    engine::Tweens::Kill(_uid);
    Explode(-45, 90, -90);
}

void GrenadeLogic::Bind(engine::ClassInfo<GrenadeLogic>& c) {
    c.Field("_endPoint", &GrenadeLogic::_endPoint);
    c.Field("_effect", &GrenadeLogic::_effect);
    c.Field("_visual", &GrenadeLogic::_visual);
    c.Field("_duration", &GrenadeLogic::_duration);
    c.Field("_uid", &GrenadeLogic::_uid);
    c.Method("Hit", &GrenadeLogic::Hit);
    c.Method("EndFly", &GrenadeLogic::EndFly);
}
