/*
 * Chooses where a civilian's animator goes when the hooked state is entered. The CivilHumans on
 * the same object supplies the settings: RelaxType picks one of two lookup functions, and the name
 * they return is played at once. Talking is the exception, as control then passes to the
 * component's TalkLogicStart.
 */
#include "game/campaign/newEnemy/StateMashinCivilHumans.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/campaign/newEnemy/CivilHumans.h"

ENGINE_REGISTER_CLASS(StateMashinCivilHumans)

namespace {
using Civil = CivilHumans;

const char* WalkState(Civil::RelaxWalkTypeEnum type) {
    switch (type) {
        case Civil::RelaxWalkTypeEnum::WALK_SAD:
            return "Civil_walk_sad";
        case Civil::RelaxWalkTypeEnum::WALK_CRATE:
            return "Civil_walk_crate";
        case Civil::RelaxWalkTypeEnum::WALK_NORMAL:
            // Leaves the switch for the shared return, so a normal walk and an unlisted value both
            // get the basic state.
            break;
    }
    return "Civil_walk_basic";
}

const char* IdleState(Civil::RelaxIdleTypeEnum type) {
    switch (type) {
        case Civil::RelaxIdleTypeEnum::SAD_1:
            return "Civil_idle_sad_1";
        case Civil::RelaxIdleTypeEnum::SAD_2:
            return "Civil_idle_sad_2";
        case Civil::RelaxIdleTypeEnum::SAD_3:
            return "Civil_idle_sad_3";
        case Civil::RelaxIdleTypeEnum::SAD_4:
            return "Civil_idle_sad_4";
        case Civil::RelaxIdleTypeEnum::HANDS_UP:
            return "Civil_hands_up";
        case Civil::RelaxIdleTypeEnum::HELP_ME:
            return "Civil_help_me";
        case Civil::RelaxIdleTypeEnum::TALK:
            // Null is a signal rather than a failure: OnStateEnter answers it by starting the talk
            // logic.
            return nullptr;
        case Civil::RelaxIdleTypeEnum::IDLE:
            break;
    }
    return "Civil_idle_basic";
}
}  // namespace

void StateMashinCivilHumans::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    auto* civil = animator.GetComponent<CivilHumans>();
    if (civil == nullptr) return;
    // Only WALK is tested, so any other RelaxType uses the idle table. A walker's RelaxIdleType is
    // ignored: one set to TALK still walks.
    const char* state = civil->RelaxType == Civil::RelaxTypeEnum::WALK ? WalkState(civil->RelaxWalkType)
                                                                       : IdleState(civil->RelaxIdleType);
    if (state == nullptr) {
        civil->TalkLogicStart();
        return;
    }
    // A random point of the cycle, so neighbouring civilians do not move in step.
    animator.Play(state, 0, engine::Random::value());
}

void StateMashinCivilHumans::Bind(engine::ClassInfo<StateMashinCivilHumans>& c) {
    c.Base<engine::StateMachineBehaviour>();
}
