/*
 * Turns the settings of the CivilBase beside the animator into a state name and jumps to that
 * state as soon as the hooked one is entered. Without that component the animator is left alone.
 */
#include "game/campaign/newEnemy/StateMashinCivil.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/campaign/newEnemy/CivilBase.h"

ENGINE_REGISTER_CLASS(StateMashinCivil)

namespace {
const char* IdleState(CivilBase::IdleTypeEnum type) {
    switch (type) {
        case CivilBase::IdleTypeEnum::fan:
            // These strings have to match the controller's state names exactly, unusual spelling
            // and lower case included.
            return "Fan";
        case CivilBase::IdleTypeEnum::vote:
            return "Vote";
        case CivilBase::IdleTypeEnum::idle:
            return "idle";
        case CivilBase::IdleTypeEnum::streeamer:
            return "Streeamer";
        case CivilBase::IdleTypeEnum::talk:
            return "Talk";
    }
    // Catches a value that has no case above, so the caller never gets null.
    return "idle";
}
}  // namespace

void StateMashinCivil::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    auto* civil = animator.GetComponent<CivilBase>();
    if (civil == nullptr) return;
    // A random phase, so neighbours in a crowd do not move in step.
    const char* state =
        civil->CivilRelaxType == CivilBase::CivilRelaxTypeEnum::civil_idle ? IdleState(civil->IdleType) : "Walk";
    // The random number is a normalised start time on layer 0: 0.25 begins a quarter of the way
    // through.
    animator.Play(state, 0, engine::Random::value());
}

void StateMashinCivil::Bind(engine::ClassInfo<StateMashinCivil>& c) { c.Base<engine::StateMachineBehaviour>(); }
