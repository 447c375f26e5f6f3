#include "game/weapons/traps/KillBoxCollider.h"

#include <optional>

#include "engine/physics/Collider.h"
#include "game/weapons/traps/BlastVictims.h"

ENGINE_REGISTER_CLASS(KillBoxCollider)

void KillBoxCollider::activation() { _start = true; }

void KillBoxCollider::OnTriggerEnter(engine::Collider& other) { Contact(other); }

void KillBoxCollider::OnTriggerStay(engine::Collider& other) { Contact(other); }

void KillBoxCollider::Contact(engine::Collider& other) {
    if (!_start) return;
    // A contact that stays counts as well: a bandit standing in the box when it is armed dies on
    // the next physics step.
    BlastVictims::KillByExplosion(other.gameObject(), std::nullopt);
    if (_removalScheduled) return;
    _removalScheduled = true;
    engine::Object::Destroy(gameObject(), destroyTime);
}

void KillBoxCollider::Bind(engine::ClassInfo<KillBoxCollider>& c) {
    c.Field("destroyTime", &KillBoxCollider::destroyTime);
    c.Field("_start", &KillBoxCollider::_start);
    c.Method("activation", &KillBoxCollider::activation);
}
