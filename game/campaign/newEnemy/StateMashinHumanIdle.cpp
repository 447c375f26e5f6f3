/*
 * Sends an idle-type soldier on to the pose his relaxIdleType selects; a missing Human, another
 * humanType or a set _isAttempt leaves the entered state running.
 */
#include "game/campaign/newEnemy/StateMashinHumanIdle.h"

#include "engine/animation/Animator.h"
#include "game/campaign/newEnemy/Human.h"

ENGINE_REGISTER_CLASS(StateMashinHumanIdle)

void StateMashinHumanIdle::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const Human* human = animator.GetComponent<Human>();
    if (human == nullptr || human->humanType != Human::HumanType::idle || human->_isAttempt) return;
    // Values other than these two issue no Play, so the entered state continues.
    if (human->relaxIdleType == Human::HumanRelaxIdleTypeEnum::behindShelter)
        animator.Play("behind_shelter");
    else if (human->relaxIdleType == Human::HumanRelaxIdleTypeEnum::aim)
        animator.Play("aim");
}

void StateMashinHumanIdle::Bind(engine::ClassInfo<StateMashinHumanIdle>& c) { c.Base<engine::StateMachineBehaviour>(); }
