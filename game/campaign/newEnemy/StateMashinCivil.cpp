#include "game/campaign/newEnemy/StateMashinCivil.h"

#include "engine/animation/Animator.h"

ENGINE_REGISTER_CLASS(StateMashinCivil)

void StateMashinCivil::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}

void StateMashinCivil::Bind(engine::ClassInfo<StateMashinCivil>& c) { c.Base<engine::StateMachineBehaviour>(); }
