/*
 * Shows the exposure timer as a ring that stays inactive until the controller raises
 * OnAttemptEvent. Start caches the references, hides the object and subscribes; OnAttempt shows
 * it, and from then on Update drives the fill from the camera's state and the hero's timer. On
 * reaching full, Update fires the warning; while the ring is not full or the hero is not aiming,
 * ResetRing clears it.
 */
#include "game/UI/TimerHeroHitBarNew.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(TimerHeroHitBarNew)

void TimerHeroHitBarNew::Start() {
    _gc = GameController::gameController;
    _cameraControl = EntitiesLocator::Instance()->cameraControll;
    _startRotation = transform()->localRotation();
    gameObject()->SetActive(false);
    // The switch is off by default, so a ring not enabled in its data is destroyed before it
    // subscribes.
    if (!_isEnable) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (GameController* gc = _gc.get()) {
        gc->OnAttemptEvent.Add(this, &TimerHeroHitBarNew::OnAttempt);
        subscribed_ = true;
    }
}

void TimerHeroHitBarNew::OnAttempt() {
    gameObject()->SetActive(true);
    // Unsubscribing makes this a one-time switch: later attempts do not activate the ring again.
    if (GameController* gc = _gc.get()) gc->OnAttemptEvent.Remove(this, &TimerHeroHitBarNew::OnAttempt);
    subscribed_ = false;
}

void TimerHeroHitBarNew::OnDestroy() {
    // A ring destroyed before the first attempt is still subscribed, and the event must not keep a
    // listener that is gone.
    if (GameController* gc = _gc.get(); gc && subscribed_)
        gc->OnAttemptEvent.Remove(this, &TimerHeroHitBarNew::OnAttempt);
}

void TimerHeroHitBarNew::Update() {
    engine::Image* ring = _image.get();
    if (!_isEnable || ring == nullptr) return;
    const CameraControll* camera = _cameraControl.get();
    if (camera != nullptr && camera->OperState() == StateOperType::aiming) {
        const HeroController* hero = EntitiesLocator::Instance()->heroController.get();
        GameController* gc = _gc.get();
        const float delay = gc ? gc->TimeToDamageHero() : 0;
        const float inner = hero ? std::clamp(hero->TimerToDamageHeroInner(), 0.0f, 50.0f) : 0.0f;
        // The fill runs opposite to the timer: delay 4 and inner 1 give 0.75, inner 0 gives 1. A
        // missing hero counts as inner 0 and a delay of zero or less skips the division, so both
        // read as full.
        ring->setFillAmount(delay > 0 ? 1 - inner / delay : 1);
        if (ring->fillAmount() >= 1) {
            // Without this check the clip would be started again on each frame the ring stays
            // full.
            if (!_isFull) {
                _isFull = true;
                if (engine::Animation* anim = _anim.get()) anim->setEnabled(true);
                if (engine::GameObject* ray = _ray.get()) ray->SetActive(true);
                if (engine::Animation* anim = _anim.get()) anim->Play("Hit_att");
            }
            return;
        }
        // Dropping below full while aiming rearms the warning for the next time the ring fills.
        _isFull = false;
        ResetRing();
        return;
    }
    if (ring->fillAmount() > 0) ring->setFillAmount(0);
    ResetRing();
}

void TimerHeroHitBarNew::ResetRing() {
    // This method runs on every frame without a full ring, so the ray's active state tells whether
    // there is a warning to stop.
    if (engine::GameObject* ray = _ray.get(); ray && ray->activeSelf()) {
        if (engine::Animation* anim = _anim.get()) {
            anim->Stop();
            anim->setEnabled(false);
        }
        ray->SetActive(false);
    }
    if (engine::Image* ring = _image.get())
        if (engine::Transform* parent = ring->transform()->parent()) {
            parent->setLocalRotation(_startRotation);
            parent->setLocalScale(_startScale);
        }
}

void TimerHeroHitBarNew::Bind(engine::ClassInfo<TimerHeroHitBarNew>& c) {
    c.Field("_image", &TimerHeroHitBarNew::_image);
    c.Field("_ray", &TimerHeroHitBarNew::_ray);
    c.Field("_anim", &TimerHeroHitBarNew::_anim);
    c.Field("_startScale", &TimerHeroHitBarNew::_startScale);
    c.Field("_isEnable", &TimerHeroHitBarNew::_isEnable);
}
