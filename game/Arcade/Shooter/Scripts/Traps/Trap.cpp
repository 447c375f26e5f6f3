/*
 * Answers a contact with damage or 0, and pairs a time stamp with a delayed collider switch so
 * that one hit is followed by a pause.
 */
#include "game/Arcade/Shooter/Scripts/Traps/Trap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_CLASS(Trap)

void Trap::Start() { _collider = gameObject()->GetComponentInChildren<engine::Collider>(true); }

float Trap::IsHitByTrap() {
    const float now = engine::Time::time();
    // After a hit at time 10 with hitRepeatTime 2, lastHit is 12: contacts at 11 and at exactly 12
    // both give 0.
    if (!(lastHit < now)) return 0;
    lastHit = now + hitRepeatTime;
    Invoke("EnableCollider", hitRepeatTime);
    if (engine::Collider* c = _collider.get()) c->setEnabled(false);
    return damagePower;
}

void Trap::EnableCollider() {
    if (engine::Collider* c = _collider.get()) c->setEnabled(true);
}

void Trap::Bind(engine::ClassInfo<Trap>& c) {
    c.Field("damagePower", &Trap::damagePower);
    c.Field("hitRepeatTime", &Trap::hitRepeatTime);
    c.Field("lastHit", &Trap::lastHit);
    c.Field("_collider", &Trap::_collider);
    c.Method("EnableCollider", &Trap::EnableCollider);
}
