#include "game/Arcade/Shooter/Scripts/Traps/Trap.h"

#include "engine/physics/Collider.h"

ENGINE_REGISTER_CLASS(Trap)

void Trap::Start() {}
float Trap::IsHitByTrap() { return 0; }
void Trap::EnableCollider() {}

void Trap::Bind(engine::ClassInfo<Trap>& c) {
    c.Field("damagePower", &Trap::damagePower);
    c.Field("hitRepeatTime", &Trap::hitRepeatTime);
    c.Field("lastHit", &Trap::lastHit);
    c.Field("_collider", &Trap::_collider);
    c.Method("EnableCollider", &Trap::EnableCollider);
}
