#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/ClassInfo.h"

/// Hook on the civilian controller's entry state: plays the walk or idle variant that the
/// CivilHumans on the animator's object is set to, at a random phase, applied in the same frame.
class StateMashinCivilHumans : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    static void Bind(engine::ClassInfo<StateMashinCivilHumans>& c);
};
