#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/ClassInfo.h"

/// Hook on the crowd civilian's entry state: a walker plays "Walk", an idler the pose of its
/// IdleType ("Fan", "Vote", "idle", "Streeamer", "Talk").
class StateMashinCivil : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    static void Bind(engine::ClassInfo<StateMashinCivil>& c);
};
