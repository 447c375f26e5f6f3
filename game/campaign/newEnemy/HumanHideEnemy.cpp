#include "game/campaign/newEnemy/HumanHideEnemy.h"

#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_CLASS(HumanHideEnemy)

void HumanHideEnemy::Awake() {}
void HumanHideEnemy::Start() {}
void HumanHideEnemy::Update() {}
void HumanHideEnemy::Init() {}
void HumanHideEnemy::attemptStart() {}
void HumanHideEnemy::dead() {}
void HumanHideEnemy::addDamageExplosuv(bool, std::optional<engine::Vector3>) {}
void HumanHideEnemy::addDamage(const engine::RaycastHit&, engine::Vector3, int, bool, bool, bool) {}
bool HumanHideEnemy::IsRun() { return false; }
engine::Vector3 HumanHideEnemy::GetPositionOnTextDamage() { return {}; }
void HumanHideEnemy::ReadyToShot() {}
void HumanHideEnemy::LeftShot() {}
void HumanHideEnemy::RightShot() {}
void HumanHideEnemy::RightEnd() {}
void HumanHideEnemy::ScaleToHide() {}
void HumanHideEnemy::PlayEffectShowed() {}
void HumanHideEnemy::SetNewPoint() {}
void HumanHideEnemy::HideOrShowAll(bool) {}
void HumanHideEnemy::SetState(StateEnemyEnum state) { StateEnemy = state; }
void HumanHideEnemy::StartLogic() {}
void HumanHideEnemy::HideOnPoint() {}
void HumanHideEnemy::RestoreScale() {}
engine::Routine HumanHideEnemy::WaitAndShow(bool) { co_return; }
engine::Routine HumanHideEnemy::WaitThenShot() { co_return; }
engine::Routine HumanHideEnemy::WaitThenHide() { co_return; }

void HumanHideEnemy::Bind(engine::ClassInfo<HumanHideEnemy>& c) {
    c.Base<Human>();
    c.Field("_respawnPoint", &HumanHideEnemy::_respawnPoint);
    c.Field("_randomSpawn", &HumanHideEnemy::_randomSpawn);
    c.Field("_startWaitTime", &HumanHideEnemy::_startWaitTime);
    c.Field("_waitTimeBeforeStatNewPoint", &HumanHideEnemy::_waitTimeBeforeStatNewPoint);
    c.Field("_waitBeforeShot", &HumanHideEnemy::_waitBeforeShot);
    c.Field("_waitAfterShot", &HumanHideEnemy::_waitAfterShot);
    c.Field("_countShot", &HumanHideEnemy::_countShot);
    c.Field("_showEffectType", &HumanHideEnemy::_showEffectType);
    c.Field("_effectForLeft", &HumanHideEnemy::_effectForLeft);
    c.Field("_effectForRight", &HumanHideEnemy::_effectForRight);
    c.Method("ReadyToShot", &HumanHideEnemy::ReadyToShot);
    c.Method("LeftShot", &HumanHideEnemy::LeftShot);
    c.Method("RightShot", &HumanHideEnemy::RightShot);
    c.Method("RightEnd", &HumanHideEnemy::RightEnd);
    c.Method("ScaleToHide", &HumanHideEnemy::ScaleToHide);
    c.Method("PlayEffectShowed", &HumanHideEnemy::PlayEffectShowed);
}
