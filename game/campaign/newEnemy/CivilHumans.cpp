#include "game/campaign/newEnemy/CivilHumans.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(CivilHumans)

void CivilHumans::Awake() { _currHP = _maxHP; }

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

void CivilHumans::Bind(engine::ClassInfo<CivilHumans>& c) { c.Field("_maxHP", &CivilHumans::_maxHP); }
