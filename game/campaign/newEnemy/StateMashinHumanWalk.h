#pragma once
#include "engine/animation/StateMachineBehaviour.h"

/// On a soldier's walking state: a runLoop person not yet alarmed runs ("run_loop").
class StateMashinHumanWalk : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    static void Bind(engine::ClassInfo<StateMashinHumanWalk>& c);
};
