#include "game/scripts/arcade/ui/ColliderShowCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_CLASS(ColliderShowCanvas)

void ColliderShowCanvas::Start() {
    if (ObjectToShow) {
        _anim = ObjectToShow->GetComponent<engine::Animator>();
        ObjectToShow->SetActive(false);
    }
}

// Any collider counts here: the labels answer to whatever passes, not only the hero.
void ColliderShowCanvas::OnTriggerStay(engine::Collider&) {
    if (!ObjectToShow || ObjectToShow->activeSelf()) {
        return;
    }
    if (_corHide) {
        StopCoroutine(_corHide);
    }
    _corHide = {};
    ObjectToShow->SetActive(true);
    if (_anim) {
        _anim->setEnabled(true);
        _anim->Play("Resourses_alpha");
    }
}

void ColliderShowCanvas::OnTriggerExit(engine::Collider&) {
    if (!ObjectToShow) {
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

engine::Routine ColliderShowCanvas::HideLater() {
    co_await engine::WaitForSeconds(0.6f);
    if (ObjectToShow) {
        ObjectToShow->SetActive(false);
    }
    if (_anim) {
        _anim->setEnabled(false);
    }
    _corHide = {};
}

void ColliderShowCanvas::Bind(engine::ClassInfo<ColliderShowCanvas>& c) {
    c.Field("ObjectToShow", &ColliderShowCanvas::ObjectToShow);
}
