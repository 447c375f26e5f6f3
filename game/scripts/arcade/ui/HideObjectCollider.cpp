/*
 * Supplies the shared fade trigger with `_object` as its target and lets colliders tagged "Hero"
 * drive it.
 */
#include "game/scripts/arcade/ui/HideObjectCollider.h"

#include "engine/physics/Collider.h"

ENGINE_REGISTER_CLASS(HideObjectCollider)

bool HideObjectCollider::Accepts(engine::Collider& other) const { return other.CompareTag("Hero"); }

void HideObjectCollider::Bind(engine::ClassInfo<HideObjectCollider>& c) {
    c.Field("_object", &HideObjectCollider::_object);
}
