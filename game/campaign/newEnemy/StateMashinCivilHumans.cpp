#include "game/campaign/newEnemy/StateMashinCivilHumans.h"

#include "engine/animation/Animator.h"

ENGINE_REGISTER_CLASS(StateMashinCivilHumans)

void StateMashinCivilHumans::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}

void StateMashinCivilHumans::Bind(engine::ClassInfo<StateMashinCivilHumans>& c) {
    c.Base<engine::StateMachineBehaviour>();
}
