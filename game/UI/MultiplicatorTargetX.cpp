/*
 * Caches a roulette marker's rectangle for distance checks and plays its animation when the needle
 * is stopped there; without an Animation component, PlayWin does nothing.
 */
#include "game/UI/MultiplicatorTargetX.h"

#include "engine/animation/Animation.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_CLASS(MultiplicatorTargetX)

void MultiplicatorTargetX::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

void MultiplicatorTargetX::PlayWin() {
    if (auto* anim = GetComponent<engine::Animation>()) anim->Play();
}

void MultiplicatorTargetX::Bind(engine::ClassInfo<MultiplicatorTargetX>& c) {
    c.Field("multiplier", &MultiplicatorTargetX::multiplier);
}
