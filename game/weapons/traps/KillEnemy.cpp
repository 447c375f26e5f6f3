/*
 * Kills whoever enters its trigger and lets its own kinematic body drop, until a physics step
 * finds it low enough to stop.
 */
#include "game/weapons/traps/KillEnemy.h"

#include <optional>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/traps/BlastVictims.h"

ENGINE_REGISTER_CLASS(KillEnemy)

void KillEnemy::Start() { _rb = GetComponent<engine::Rigidbody>(); }

void KillEnemy::FixedUpdate() {
    if (_start) return;
    if (transform()->position().y >= _offColliderDistance) return;
    // The latch is never cleared, so an object that bounces back above the limit does not kill
    // again.
    _start = true;
    if (colliderTrigger) engine::Object::Destroy(colliderTrigger.get());
}

void KillEnemy::OnTriggerEnter(engine::Collider& other) {
    // `_start` is tested first, so a spent object never reaches KillByExplosion; a null result
    // leaves the body kinematic.
    if (_start || BlastVictims::KillByExplosion(other.gameObject(), std::nullopt) == nullptr) return;
    if (engine::Rigidbody* body = _rb.get(); body != nullptr && body->isKinematic()) body->setIsKinematic(false);
}

void KillEnemy::Bind(engine::ClassInfo<KillEnemy>& c) {
    c.Field("colliderTrigger", &KillEnemy::colliderTrigger);
    c.Field("_offColliderDistance", &KillEnemy::_offColliderDistance);
    c.Field("_start", &KillEnemy::_start);
}
