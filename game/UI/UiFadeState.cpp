/*
 * Ties a CanvasGroup's alpha to the progress of an animator state, applying it on entry as well as
 * on every update.
 */
#include "game/UI/UiFadeState.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"

ENGINE_REGISTER_CLASS(UiFadeState)

void UiFadeState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) {
    OnStateUpdate(animator, state, layerIndex);
}

void UiFadeState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    auto* group = animator.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return;
    // Progress beyond the first pass is held at 1. Fading from 1 to 0, a time of 0.25 gives 0.75.
    const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    group->alpha = fromAlpha + (toAlpha - fromAlpha) * t;
}

void UiFadeState::Bind(engine::ClassInfo<UiFadeState>& c) {
    c.Field("fromAlpha", &UiFadeState::fromAlpha);
    c.Field("toAlpha", &UiFadeState::toAlpha);
}
