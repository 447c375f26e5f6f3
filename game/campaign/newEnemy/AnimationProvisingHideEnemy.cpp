/*
 * Passes animation events on to the HumanHideEnemy that Awake looks up once and keeps in _hum. The
 * handlers hold no logic or state of their own, so timing comes from the animation and behaviour
 * from the receiver.
 */
#include "game/campaign/newEnemy/AnimationProvisingHideEnemy.h"

#include "game/campaign/newEnemy/HumanHideEnemy.h"

ENGINE_REGISTER_CLASS(AnimationProvisingHideEnemy)

void AnimationProvisingHideEnemy::Awake() { _hum = GetComponentInParent<HumanHideEnemy>(true); }
void AnimationProvisingHideEnemy::ReadyToShot() {
    // Without a receiver the event is dropped silently; the other relays do the same.
    if (_hum) _hum->ReadyToShot();
}
void AnimationProvisingHideEnemy::LeftShot() {
    if (_hum) _hum->LeftShot();
}
void AnimationProvisingHideEnemy::RightShot() {
    if (_hum) _hum->RightShot();
}
void AnimationProvisingHideEnemy::RightEnd() {
    if (_hum) _hum->RightEnd();
}
void AnimationProvisingHideEnemy::ScaleToHide() {
    if (_hum) _hum->ScaleToHide();
}
void AnimationProvisingHideEnemy::PlayEffectShowed() {
    if (_hum) _hum->PlayEffectShowed();
}

void AnimationProvisingHideEnemy::Bind(engine::ClassInfo<AnimationProvisingHideEnemy>& c) {
    // Events reach the relays by these strings, so renaming one means changing the animation
    // events that use it.
    c.Method("ReadyToShot", &AnimationProvisingHideEnemy::ReadyToShot);
    c.Method("LeftShot", &AnimationProvisingHideEnemy::LeftShot);
    c.Method("RightShot", &AnimationProvisingHideEnemy::RightShot);
    c.Method("RightEnd", &AnimationProvisingHideEnemy::RightEnd);
    c.Method("ScaleToHide", &AnimationProvisingHideEnemy::ScaleToHide);
    c.Method("PlayEffectShowed", &AnimationProvisingHideEnemy::PlayEffectShowed);
}
