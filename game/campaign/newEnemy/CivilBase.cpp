#include "game/campaign/newEnemy/CivilBase.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"

ENGINE_REGISTER_CLASS(CivilBase)

void CivilBase::Start() {}
void CivilBase::Update() {}
void CivilBase::OnDestroy() {}
void CivilBase::dead() { _isDead = true; }
void CivilBase::AttemptStart() {}
void CivilBase::FearEnd() {}
void CivilBase::RelaxStep() {}
void CivilBase::AttemptStep() {}
void CivilBase::CheckPause() {}
void CivilBase::GoTo(engine::GameObject*) {}
void CivilBase::BackToStartHeight() {}
engine::Routine CivilBase::ClearSearchAfter(float) { co_return; }
engine::Routine CivilBase::RestThenWalk() { co_return; }

void CivilBase::Bind(engine::ClassInfo<CivilBase>& c) {
    c.Field("CivilRelaxType", &CivilBase::CivilRelaxType);
    c.Field("CivilAttemptType", &CivilBase::CivilAttemptType);
    c.Field("IdleType", &CivilBase::IdleType);
    c.Field("speedRelax", &CivilBase::speedRelax);
    c.Field("stayWaitSecond", &CivilBase::stayWaitSecond);
    c.Field("wayPointsRelax", &CivilBase::wayPointsRelax);
    c.Field("speedWhenGoToAttempt", &CivilBase::speedWhenGoToAttempt);
    c.Field("wayPointsAttempt", &CivilBase::wayPointsAttempt);
    c.Method("AttemptStart", &CivilBase::AttemptStart);
    c.Method("FearEnd", &CivilBase::FearEnd);
}
