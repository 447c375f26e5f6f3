#pragma once
#include "engine/animation/StateMachineBehaviour.h"

/// On a soldier's idle state: an idle person not yet alarmed takes its relax pose
/// ("behind_shelter" or "aim"; standart keeps the plain idle).
class StateMashinHumanIdle : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    static void Bind(engine::ClassInfo<StateMashinHumanIdle>& c);
};
