/*
 * Turns an activation into an animator trigger, then follows the "Action" state frame by frame to
 * count its passes. ActivateTrap starts the count by setting _isPlaying; CheckPlayigCount, run
 * from Update, lowers it and writes what is left back to the animator. _doubleActivationFix is set
 * by an accepted activation and cleared by the next Update.
 */
#include "game/weapons/traps/AnimationOnBullerOrExprosive.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/foundation/MyDebug.h"

ENGINE_REGISTER_CLASS(AnimationOnBullerOrExprosive)

namespace {

// The share of the current pass: a looping state's normalised time counts the passes too.
float PassShare(float normalizedTime) { return normalizedTime - std::floor(normalizedTime); }

}  // namespace

void AnimationOnBullerOrExprosive::Awake() {
    _anim = GetComponent<engine::Animator>();
    if (_startRandomAnimIdle && _anim) {
        _anim->Play("Idle", 0, engine::Random::Range(0.0f, 1.0f));
        // A step of zero length applies the random pose at once instead of at the animator's next
        // update.
        _anim->Update(0);
    }
}

bool AnimationOnBullerOrExprosive::WaitEndAnimation() {
    engine::Animator* anim = _anim.get();
    if (anim == nullptr || !anim->GetCurrentAnimatorStateInfo(0).IsName("Damage")) return false;
    if (_waitEndAnimation) return true;
    anim->Play("Damage", 0, 0);
    return false;
}

void AnimationOnBullerOrExprosive::ActivateTrap(TrapsActivationTypeEnum typeActive) {
    // The frame flag is tested first because WaitEndAnimation may restart "Damage" as a side
    // effect.
    if (_doubleActivationFix || WaitEndAnimation()) return;
    if (std::find(_activateOnType.begin(), _activateOnType.end(), typeActive) == _activateOnType.end()) return;
    MyDebug::Log("AnimOnBullerOrExprosive ActivateTrap " + name());
    _doubleActivationFix = true;
    _isPlaying = true;
    engine::Animator* anim = _anim.get();
    if (anim != nullptr) anim->SetTrigger("damageStart");
    if (_countRepeat != 0) {
        _currCountRepeat = _countRepeat;
        if (anim != nullptr) anim->SetInteger("repeatCount", _countRepeat);
    }
}

void AnimationOnBullerOrExprosive::Update() {
    // One activation a frame: a blast touching several colliders of the prop counts once.
    _doubleActivationFix = false;
    CheckPlayigCount();
}

void AnimationOnBullerOrExprosive::CheckPlayigCount() {
    engine::Animator* anim = _anim.get();
    if (!_isPlaying || anim == nullptr) return;
    const engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName("Action")) return;
    // A normalised time of 2.93 is the third pass at 93 %, so the share is 0.93.
    const float share = PassShare(state.normalizedTime);
    // Several frames can fall between 90 % and the end of one pass. Counting pauses until the
    // share is seen below 0.9 again, so that they take off one repeat, not one each.
    if (_waitNewCircleAnim) {
        if (share < kCountAt) _waitNewCircleAnim = false;
        return;
    }
    if (share < kCountAt) return;
    // With _countRepeat at 2, the first pass leaves 1, the second leaves 0 and the third ends the
    // counting. A negative count matches neither branch, so nothing is written and _isPlaying
    // stays true.
    if (_currCountRepeat > 0) {
        --_currCountRepeat;
        anim->SetInteger("repeatCount", _currCountRepeat);
        _waitNewCircleAnim = true;
    } else if (_currCountRepeat == 0) {
        anim->ResetTrigger("damageStart");
        _isPlaying = false;
    }
}

void AnimationOnBullerOrExprosive::Bind(engine::ClassInfo<AnimationOnBullerOrExprosive>& c) {
    c.Base<TrapsActivation>();
    c.Field("_activateOnType", &AnimationOnBullerOrExprosive::_activateOnType);
    c.Field("_waitEndAnimation", &AnimationOnBullerOrExprosive::_waitEndAnimation);
    c.Field("_countRepeat", &AnimationOnBullerOrExprosive::_countRepeat);
    c.Field("_startRandomAnimIdle", &AnimationOnBullerOrExprosive::_startRandomAnimIdle);
    c.Field("_anim", &AnimationOnBullerOrExprosive::_anim);
}
