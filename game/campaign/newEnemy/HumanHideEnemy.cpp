/*
 * Runs the bandit as a loop of animator states, timed waits and scale tweens. The alarm picks a
 * point and, after a wait, grows the model; animation events then call in to aim, fire each gun
 * and shrink. The end of the shrink tween refills the shots, picks the next point and starts the
 * wait again. Each wait tests `_isDead` when it ends, so a killed bandit drops out of the loop.
 * The root stays put: only the model child moves between points.
 */
#include "game/campaign/newEnemy/HumanHideEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HealthBar2.h"

ENGINE_REGISTER_CLASS(HumanHideEnemy)

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kHidden = 0.1f;     // "metarig"'s scale while out of sight
constexpr float kGrowTime = 0.35f;  // seconds to grow or shrink the model
constexpr float kBarTime = 0.3f;    // seconds to pop the bar in or out

// Gives null for `none` and for a value outside the enum, which Init takes as "no puff".
const char* PuffTemplate(HumanHideEnemy::ShowEffectTypeEnum kind) {
    switch (kind) {
        case HumanHideEnemy::ShowEffectTypeEnum::seno:
            return "prebaf/VFX/Hide_Spawn_seno";
        case HumanHideEnemy::ShowEffectTypeEnum::sneg:
            return "prebaf/VFX/Hide_Spawn_snow";
        case HumanHideEnemy::ShowEffectTypeEnum::elka:
            return "prebaf/VFX/Hide_Spawn_elka";
        case HumanHideEnemy::ShowEffectTypeEnum::none:
            break;
    }
    return nullptr;
}
}  // namespace

// The rig's scale has to be read while it still has its full size, because HideOrShowAll
// overwrites it; StartLogic and RestoreScale both return to this value.
void HumanHideEnemy::Awake() {
    if (engine::Transform* model = transform()->Find("Bandit_double_hide_v2")) {
        _enemyObject = model->gameObject();
        if (engine::Transform* rig = model->Find("metarig")) {
            _forScaleObject = rig->gameObject();
            _startScale = rig->localScale();
        }
    }
}

void HumanHideEnemy::Start() { Human::Start(); }

void HumanHideEnemy::Init() {
    // Once `isInit` is set, a repeated call must not create a second puff or refill the shots in
    // the middle of a burst.
    if (isInit) return;
    _needInitAiSystem = false;
    _overrideAnimator = true;
    if (_enemyObject) anim = _enemyObject->GetComponent<engine::Animator>();
    _currShot = _countShot;
    effectShot = _effectForRight;
    if (const char* path = PuffTemplate(_showEffectType)) {
        if (engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path)) {
            engine::GameObject* puff = engine::Object::Instantiate(prefab.get(), transform());
            _showEffect = puff->GetComponentInChildren<engine::ParticleSystem>(true);
            if (_showEffect) _showEffect->Stop(true);
        }
    }
    Human::Init();
    if (!_gc) _gc = GameController::gameController;
    for (const engine::Ref<engine::GameObject>& point : _respawnPoint)
        if (point) point->SetActive(false);
    // With three points this starts at 2, and SetNewPoint computes (2 + 1) % 3 = 0. An empty list
    // gives -1, which is not used as an index because SetNewPoint returns first.
    _currPoint = static_cast<int>(_respawnPoint.size()) - 1;  // the first point in turn is 0
    HideOrShowAll(false);
}

void HumanHideEnemy::Update() {
    // Replaces the soldier's whole frame: only the pause, which freezes the animator.
    if (!anim) return;
    // Speed 0 doubles as the mark of a pause: on resume only a stopped animator goes back to 1, so
    // another speed stays as it was.
    if (_gc && _gc->pause)
        anim->speed = 0;
    else if (anim->speed == 0)
        anim->speed = 1;
}

void HumanHideEnemy::attemptStart() {
    if (_isAttempt || waitPack) return;
    // Set before the wait begins, so a second alarm can't start a second loop. It also opens
    // addDamage from this moment, not from the first appearance.
    _isAttempt = true;
    SetNewPoint();
    StartCoroutine(WaitAndShow(true));
}

void HumanHideEnemy::SetNewPoint() {
    const int count = static_cast<int>(_respawnPoint.size());
    if (count == 0 || !_enemyObject) return;
    // In turn the index wraps, so after the last point comes 0; a random pick may give the same
    // point twice running.
    _currPoint = _randomSpawn ? engine::Random::Range(0, count) : (_currPoint + 1) % count;
    if (_forScaleObject) _forScaleObject->transform()->setLocalScale({kHidden, kHidden, kHidden});
    engine::GameObject* point = _respawnPoint[static_cast<std::size_t>(_currPoint)].get();
    // The index has already moved on, so an empty entry leaves the model where it was and the next
    // call tries the following point.
    if (point == nullptr) return;
    engine::Transform* model = _enemyObject->transform();
    // The local pose is copied as it is, so it lands on the point only if both have the same
    // parent space.
    model->setLocalPosition(point->transform()->localPosition());
    model->setLocalRotation(point->transform()->localRotation());
    // Pitch and yaw toward the hero, the roll of the spawn point.
    if (_gc && _gc->hero) {
        // Reads the model's world position after the move above; taken earlier, the direction
        // would start from the old point.
        const Vector3 toHero = _gc->hero->transform()->position() - model->position();
        const Vector3 look = Quaternion::LookRotation(toHero).eulerAngles();
        model->setRotation(Quaternion::Euler(look.x, look.y, point->transform()->localEulerAngles().z));
    }
}

engine::Routine HumanHideEnemy::WaitAndShow(bool isAttempt) {
    const float wait = isAttempt ? _startWaitTime : _waitTimeBeforeStatNewPoint;
    if (wait > 0) co_await engine::WaitForSeconds(wait);
    // Death may come during the wait, and a corpse must not grow again.
    if (_isDead) co_return;
    StartLogic();
}

void HumanHideEnemy::StartLogic() {
    HideOrShowAll(false);
    SetState(StateEnemyEnum::startShow);
    if (_forScaleObject) {
        engine::Transform* rig = _forScaleObject->transform();
        // Growth starts from 0 rather than from the hidden 0.1, and ends at the scale read in
        // Awake, which need not be 1.
        rig->setLocalScale(Vector3::zero());
        engine::Tweens::Scale(rig, _startScale, kGrowTime)->SetEase(engine::Ease::Linear);
    }
    if (_healthBarNew && _healthBarNew->body) {
        engine::Transform* body = _healthBarNew->body->transform();
        body->setLocalScale(Vector3::zero());
        engine::Tweens::Scale(body, 1.0f, kBarTime)->SetEase(engine::Ease::OutBounce);
    }
}

void HumanHideEnemy::HideOrShowAll(bool) {
    if (_forScaleObject) _forScaleObject->transform()->setLocalScale({kHidden, kHidden, kHidden});
    if (_healthBarNew && _healthBarNew->body) _healthBarNew->body->transform()->setLocalScale(Vector3::zero());
}

void HumanHideEnemy::ReadyToShot() { StartCoroutine(WaitThenShot()); }

engine::Routine HumanHideEnemy::WaitThenShot() {
    if (_waitBeforeShot > 0) co_await engine::WaitForSeconds(_waitBeforeShot);
    if (_isDead) co_return;
    SetState(StateEnemyEnum::shot);
}

// The left gun counts its shot as it fires, the right one only in RightEnd. With `_countShot` 2
// and the events in the order left, right, end, the count goes 2, 1, 0 and RightEnd starts the
// hiding; with 3 the second left shot does.
void HumanHideEnemy::LeftShot() {
    effectShot = _effectForLeft;
    effectShotPlay();
    if (--_currShot <= 0) HideOnPoint();
}

void HumanHideEnemy::RightShot() {
    effectShot = _effectForRight;
    effectShotPlay();
}

void HumanHideEnemy::RightEnd() {
    if (--_currShot > 0) return;
    if (anim) anim->Play("Double_idle");
    HideOnPoint();
}

void HumanHideEnemy::HideOnPoint() { StartCoroutine(WaitThenHide()); }

engine::Routine HumanHideEnemy::WaitThenHide() {
    // With no wait set, the `waitAfterShot` state is skipped and the animator goes straight to
    // `startHide`; the shrinking itself begins when ScaleToHide is called.
    if (_waitAfterShot > 0) {
        SetState(StateEnemyEnum::waitAfterShot);
        co_await engine::WaitForSeconds(_waitAfterShot);
    }
    if (_isDead) co_return;
    SetState(StateEnemyEnum::startHide);
}

void HumanHideEnemy::ScaleToHide() {
    PlayEffectShowed();
    if (_healthBarNew && _healthBarNew->body)
        engine::Tweens::Scale(_healthBarNew->body->transform(), 0.0f, kBarTime)->SetEase(engine::Ease::Linear);
    if (!_forScaleObject) return;
    // The next round hangs on this tween's completion. The shots are refilled and the point
    // changed only now, when the model is at its hidden scale and the jump doesn't show.
    engine::Tweens::Scale(_forScaleObject->transform(), kHidden, kGrowTime)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([self = engine::Ref<HumanHideEnemy>(this)] {
            // The captured reference is tested because the bandit may be destroyed or killed while
            // the tween runs.
            if (!self || self->_isDead) return;
            self->_currShot = self->_countShot;
            self->HideOrShowAll(false);
            self->SetNewPoint();
            self->StartCoroutine(self->WaitAndShow(false));
        });
}

void HumanHideEnemy::PlayEffectShowed() {
    if (_showEffectType == ShowEffectTypeEnum::none || !_showEffect || !_enemyObject) return;
    engine::Transform* puff = _showEffect->transform();
    engine::Transform* model = _enemyObject->transform();
    puff->setLocalPosition(model->localPosition());
    // The quarter turn about x lays the puff's forward axis along the model's vertical, and the
    // 0.5 shift below follows that axis, so the rotation must be set first.
    puff->setRotation(model->rotation() * Quaternion::Euler(-90, 0, 0));
    puff->setPosition(puff->position() + puff->forward() * 0.5f);
    // Clears what is left of the last puff, which would otherwise show at the new place.
    _showEffect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    _showEffect->Play();
}

void HumanHideEnemy::RestoreScale() {
    if (!_forScaleObject) return;
    engine::Transform* rig = _forScaleObject->transform();
    // A running tween has to end first, or its next step would overwrite the scale set below.
    engine::Tweens::Kill(rig, false);
    rig->setLocalScale(_startScale);
}

void HumanHideEnemy::addDamage(const engine::RaycastHit& rc, Vector3 gunPos, int damage, bool superCrit,
                               bool heroDamage, bool notHeroAttack) {
    if (!_isAttempt) return;  // hidden until the alarm
    Human::addDamage(rc, gunPos, damage, superCrit, heroDamage, notHeroAttack);
}

void HumanHideEnemy::addDamageExplosuv(bool skip, std::optional<Vector3> fromPoint) {
    // Full size comes back before the base handles the blast, even if it strikes in mid-shrink.
    RestoreScale();
    Human::addDamageExplosuv(skip, fromPoint);
}

void HumanHideEnemy::dead() {
    if (_enemyObject) _enemyObject->SetActive(true);
    // Killed while shrinking, it stays full size where it fell.
    RestoreScale();
    Human::dead();
}

bool HumanHideEnemy::IsRun() { return false; }

Vector3 HumanHideEnemy::GetPositionOnTextDamage() {
    // Measured from the model because SetNewPoint moves the model and not this object; the text
    // floats 2.5 above it.
    const Vector3 at = _enemyObject ? _enemyObject->transform()->position() : transform()->position();
    return at + Vector3{0, 2.5f, 0};
}

void HumanHideEnemy::SetState(StateEnemyEnum state) {
    StateEnemy = state;
    // The enum's numbers go to the animator as they are, so they must stay in step with its
    // transitions.
    if (anim) anim->SetInteger("state", static_cast<int>(state));
}

void HumanHideEnemy::Bind(engine::ClassInfo<HumanHideEnemy>& c) {
    c.Base<Human>();
    c.Field("_respawnPoint", &HumanHideEnemy::_respawnPoint);
    c.Field("_randomSpawn", &HumanHideEnemy::_randomSpawn);
    c.Field("_startWaitTime", &HumanHideEnemy::_startWaitTime);
    c.Field("_waitTimeBeforeStatNewPoint", &HumanHideEnemy::_waitTimeBeforeStatNewPoint);
    c.Field("_waitBeforeShot", &HumanHideEnemy::_waitBeforeShot);
    c.Field("_waitAfterShot", &HumanHideEnemy::_waitAfterShot);
    c.Field("_countShot", &HumanHideEnemy::_countShot);
    c.Field("_showEffectType", &HumanHideEnemy::_showEffectType);
    c.Field("_effectForLeft", &HumanHideEnemy::_effectForLeft);
    c.Field("_effectForRight", &HumanHideEnemy::_effectForRight);
    // These are registered by name for the animation events; a renamed method must keep its string
    // here, or the event no longer finds it.
    c.Method("ReadyToShot", &HumanHideEnemy::ReadyToShot);
    c.Method("LeftShot", &HumanHideEnemy::LeftShot);
    c.Method("RightShot", &HumanHideEnemy::RightShot);
    c.Method("RightEnd", &HumanHideEnemy::RightEnd);
    c.Method("ScaleToHide", &HumanHideEnemy::ScaleToHide);
    c.Method("PlayEffectShowed", &HumanHideEnemy::PlayEffectShowed);
}
