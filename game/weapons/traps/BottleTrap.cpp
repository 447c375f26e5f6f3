/*
 * Breaks a bottle using the barrel's shared picture and sound. startEffect checks and sets _start
 * before calling boom, which has no guard of its own.
 */
#include "game/weapons/traps/BottleTrap.h"

#include "game/weapons/traps/Barrel_explosiv.h"

ENGINE_REGISTER_CLASS(BottleTrap)

void BottleTrap::startEffect() {
    if (_start) return;
    _start = true;
    Barrel_explosiv::BreakOpen(*this);
    boom();
}

void BottleTrap::boom() {
    Barrel_explosiv::PlayExplosionSound();
    engine::Object::Destroy(gameObject(), 3);
}

void BottleTrap::Bind(engine::ClassInfo<BottleTrap>& c) {
    c.Field("_start", &BottleTrap::_start);
    c.Method("startEffect", &BottleTrap::startEffect);
    c.Method("boom", &BottleTrap::boom);
}
