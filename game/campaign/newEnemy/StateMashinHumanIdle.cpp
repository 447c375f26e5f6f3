#include "game/campaign/newEnemy/StateMashinHumanIdle.h"

#include "engine/animation/Animator.h"
#include "game/campaign/newEnemy/Human.h"

ENGINE_REGISTER_CLASS(StateMashinHumanIdle)

void StateMashinHumanIdle::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}

void StateMashinHumanIdle::Bind(engine::ClassInfo<StateMashinHumanIdle>& c) { c.Base<engine::StateMachineBehaviour>(); }
