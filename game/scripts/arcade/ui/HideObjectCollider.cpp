#include "game/scripts/arcade/ui/HideObjectCollider.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_CLASS(HideObjectCollider)

void HideObjectCollider::Start() {
    if (!_object) {
        return;
    }
    _anim = _object->GetComponent<engine::Animator>();
    _object->SetActive(false);
}

void HideObjectCollider::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag("Hero") || !_object || _object->activeSelf()) {
        return;
    }
    if (_corHide) {
        StopCoroutine(_corHide);
    }
    _corHide = {};
    _object->SetActive(true);
    if (_anim) {
        _anim->setEnabled(true);
        _anim->Play("Resourses_alpha");
    }
}

void HideObjectCollider::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Hero") || !_object) {
        return;
    }
    if (_anim) {
        _anim->setEnabled(true);
        _anim->Play("Resourses_alpha_out");
    }
    if (_corHide) {
        StopCoroutine(_corHide);
    }
    _corHide = StartCoroutine(HideLater());
}

engine::Routine HideObjectCollider::HideLater() {
    co_await engine::WaitForSeconds(0.6f);
    if (_object) {
        _object->SetActive(false);
    }
    if (_anim) {
        _anim->setEnabled(false);
    }
    _corHide = {};
}

void HideObjectCollider::Bind(engine::ClassInfo<HideObjectCollider>& c) {
    c.Field("_object", &HideObjectCollider::_object);
}
