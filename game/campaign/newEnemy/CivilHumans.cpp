#include "game/campaign/newEnemy/CivilHumans.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/campaign/MovementScripts/WaypointMovementBase.h"
#include "engine/render/MeshRenderer.h"
#include "game/campaign/MovementScripts/WaypointsContainer.h"

ENGINE_REGISTER_CLASS(CivilHumans)

void CivilHumans::Awake() { _currHP = _maxHP; }
void CivilHumans::Start() {}
void CivilHumans::Update() {}
void CivilHumans::OnDestroy() {}
bool CivilHumans::CheckPause() { return false; }
bool CivilHumans::IsActive() { return gameObject()->activeSelf(); }
bool CivilHumans::IsDeadF() { return _isDead; }
engine::Vector3 CivilHumans::GetTargetForShot() { return transform()->position(); }
void CivilHumans::SetWaveManager(WaveManager*, bool) {}
void CivilHumans::EnableEnemyFromWaveManager(bool) {}
engine::GameObject* CivilHumans::GetHealthBar() { return nullptr; }
engine::Collider* CivilHumans::GetHead() { return nullptr; }
void CivilHumans::SetBarActive(bool, bool) {}
void CivilHumans::Init() {}
void CivilHumans::CheckPoint(engine::GameObject*) {}
void CivilHumans::NextWaveStart() {}
void CivilHumans::AttemptStart() {}
void CivilHumans::Dead() {}
void CivilHumans::ShowEmodji(EmonjiAnimController::EmodjiTypeEnum) {}
void CivilHumans::SetWin() {}
void CivilHumans::SwichAnimationOnWaitPoint(bool) {}
void CivilHumans::TalkLogicStart() {}

void CivilHumans::AddDamage(const engine::RaycastHit&, engine::Vector3) {
    if (_isSetDamage || _isDead) return;
    _isSetDamage = true;
    _currHP -= 1;
    if (_currHP <= 0) _isDead = true;
    StartCoroutine(ClearGuard());
}

void CivilHumans::AddDamageExplosuv() {
    _currHP = 1;
    AddDamage(engine::RaycastHit{}, engine::Vector3{});
}

bool CivilHumans::IsHeadShotHit(const engine::RaycastHit& hit) {
    const engine::GameObject* object = hit.gameObject();
    if (object == nullptr) return false;
    if (object->name() == "head" || object->name() == "Hat_Mesh") return true;
    const engine::Transform* parent = object->transform()->parent();
    const engine::Transform* grand = parent ? parent->parent() : nullptr;
    return grand != nullptr && grand->gameObject()->name() == "Targets_hats";
}

engine::Routine CivilHumans::ClearGuard() {
    co_await engine::WaitForSeconds(0.2f);
    _isSetDamage = false;
}

void CivilHumans::Bind(engine::ClassInfo<CivilHumans>& c) {
    c.Field("RelaxType", &CivilHumans::RelaxType);
    c.Field("RelaxIdleType", &CivilHumans::RelaxIdleType);
    c.Field("RelaxWalkType", &CivilHumans::RelaxWalkType);
    c.Field("AlertType", &CivilHumans::AlertType);
    c.Field("ItsDefence", &CivilHumans::ItsDefence);
    c.Field("RunDefenceAttempt", &CivilHumans::RunDefenceAttempt);
    c.Field("InRightHands", &CivilHumans::InRightHands);
    c.Field("InLeftHands", &CivilHumans::InLeftHands);
    c.Field("CarryItem", &CivilHumans::CarryItem);
    c.Field("_rightHandsCont", &CivilHumans::_rightHandsCont);
    c.Field("_leftHandsCont", &CivilHumans::_leftHandsCont);
    c.Field("_talkWaitStart", &CivilHumans::_talkWaitStart);
    c.Field("_speedRelax", &CivilHumans::_speedRelax);
    c.Field("_speedSad", &CivilHumans::_speedSad);
    c.Field("_speedCrate", &CivilHumans::_speedCrate);
    c.Field("_alertWaitForRun", &CivilHumans::_alertWaitForRun);
    c.Field("_alertRunSpeed", &CivilHumans::_alertRunSpeed);
    c.Field("_radiusFindShelter", &CivilHumans::_radiusFindShelter);
    c.Field("_forShotCivil", &CivilHumans::_forShotCivil);
    c.Field("_spreadForShot", &CivilHumans::_spreadForShot);
    c.Field("_winCelebrade", &CivilHumans::_winCelebrade);
    c.Field("_waypointsContainerRelax", &CivilHumans::_waypointsContainerRelax);
    c.Field("_waypointsContainerAlert", &CivilHumans::_waypointsContainerAlert);
    c.Field("_head", &CivilHumans::_head);
    c.Field("_hatContainer", &CivilHumans::_hatContainer);
    c.Field("_face", &CivilHumans::_face);
    c.Field("_maxHP", &CivilHumans::_maxHP);
    c.Method("NextWaveStart", &CivilHumans::NextWaveStart);
    c.Method("AttemptStart", &CivilHumans::AttemptStart);
    c.Method("TalkLogicStart", &CivilHumans::TalkLogicStart);
    c.Method("SetWin", &CivilHumans::SetWin);
}
