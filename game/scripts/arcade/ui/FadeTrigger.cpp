/*
 * Switches a target on at the first accepted stay step and off again by a delayed coroutine after
 * an accepted exit. The subclass picks the target and the colliders, while `_corHide` holds the
 * pending hide.
 */
#include "game/scripts/arcade/ui/FadeTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

void FadeTrigger::Start() {
    if (engine::GameObject* target = Target()) {
        _anim = target->GetComponent<engine::Animator>();
        // The hidden state is also the signal OnTriggerStay waits for before it shows the target.
        target->SetActive(false);
    }
}

void FadeTrigger::OnTriggerStay(engine::Collider& other) {
    engine::GameObject* target = Target();
    // Still up during a fade-out: nothing now, it hides and comes back on a later step.
    if (!target || target->activeSelf() || !Accepts(other)) {
        return;
    }
    if (_corHide) {
        StopCoroutine(_corHide);
    }
    _corHide = {};
    target->SetActive(true);
    if (_anim) {
        _anim->setEnabled(true);
        _anim->Play("Resourses_alpha");
    }
}

void FadeTrigger::OnTriggerExit(engine::Collider& other) {
    if (!Target() || !Accepts(other)) {
        return;
    }
    if (_anim) {
        _anim->setEnabled(true);
        _anim->Play("Resourses_alpha_out");
    }
    // When a second accepted collider leaves during the wait, the 0.6 s start again from that
    // exit.
    if (_corHide) {
        StopCoroutine(_corHide);
    }
    _corHide = StartCoroutine(HideLater());
}

engine::Routine FadeTrigger::HideLater() {
    co_await engine::WaitForSeconds(0.6f);
    if (engine::GameObject* target = Target()) {
        target->SetActive(false);
    }
    if (_anim) {
        _anim->setEnabled(false);
    }
    _corHide = {};
}
