/*
 * Passes animation events to the weapon found at creation, as barrel 1 for left and 0 for right;
 * without a weapon they do nothing. Both methods are bound by name so they can be called that way.
 */
#include "game/weapons/Weapon/AnimHelperWeapon.h"

#include "engine/core/GameObject.h"
#include "game/weapons/Weapon/PistolsWeapon.h"

ENGINE_REGISTER_CLASS(AnimHelperWeapon)

void AnimHelperWeapon::Awake() { pistolsWeapon = GetComponentInParent<PistolsWeapon>(true); }

void AnimHelperWeapon::ShootLeft() {
    if (PistolsWeapon* w = pistolsWeapon.get()) w->Fire(1);
}

void AnimHelperWeapon::ShootRight() {
    if (PistolsWeapon* w = pistolsWeapon.get()) w->Fire(0);
}

void AnimHelperWeapon::Bind(engine::ClassInfo<AnimHelperWeapon>& c) {
    c.Field("pistolsWeapon", &AnimHelperWeapon::pistolsWeapon);
    c.Method("ShootLeft", &AnimHelperWeapon::ShootLeft);
    c.Method("ShootRight", &AnimHelperWeapon::ShootRight);
}
