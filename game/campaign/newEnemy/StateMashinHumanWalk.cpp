/*
 * Redirects the entered state to "run_loop" for a runLoop Human whose _isAttempt is still clear;
 * otherwise, also without a Human, the entered state continues.
 */
#include "game/campaign/newEnemy/StateMashinHumanWalk.h"

#include "engine/animation/Animator.h"
#include "game/campaign/newEnemy/Human.h"

ENGINE_REGISTER_CLASS(StateMashinHumanWalk)

void StateMashinHumanWalk::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const Human* human = animator.GetComponent<Human>();
    if (human != nullptr && human->humanType == Human::HumanType::runLoop && !human->_isAttempt)
        animator.Play("run_loop");
}

void StateMashinHumanWalk::Bind(engine::ClassInfo<StateMashinHumanWalk>& c) { c.Base<engine::StateMachineBehaviour>(); }
