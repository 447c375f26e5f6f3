#include "game/campaign/newEnemy/StateMashinHumanWalk.h"

#include "engine/animation/Animator.h"
#include "game/campaign/newEnemy/Human.h"

ENGINE_REGISTER_CLASS(StateMashinHumanWalk)

void StateMashinHumanWalk::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}

void StateMashinHumanWalk::Bind(engine::ClassInfo<StateMashinHumanWalk>& c) { c.Base<engine::StateMachineBehaviour>(); }
