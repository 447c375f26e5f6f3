#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/ClassInfo.h"

/// An interface state's look: while the state plays, the animated object's CanvasGroup alpha goes
/// from `fromAlpha` to `toAlpha` over one pass (the clips of the HUD templates: the glass crack,
/// the hit warning, the crosshair's shot).
class UiFadeState : public engine::StateMachineBehaviour {
public:
    float fromAlpha = 1;  ///< Alpha at the state's start.
    float toAlpha = 1;    ///< Alpha at the end of its first pass (held after).

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    static void Bind(engine::ClassInfo<UiFadeState>& c);
};
