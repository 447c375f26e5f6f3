/*
 * Ends a curve-bullet flight as a miss when the bullet leaves a sphere: Awake takes or adds the
 * collider and sizes it, and the exit callback looks up the bullet's rig and stops it.
 */
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/LimitBulletSphere.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathFields.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/BulletCooliderTrigger.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"

ENGINE_REGISTER_CLASS(LimitBulletSphere)

void LimitBulletSphere::Awake() {
    _coll = GetComponent<engine::SphereCollider>();
    if (!_coll) {
        _coll = gameObject()->AddComponent<engine::SphereCollider>();
        _coll->setIsTrigger(true);
    }
    _coll->setRadius(_radius);
}

void LimitBulletSphere::OnTriggerExit(engine::Collider& other) {
    const engine::GameObject* object = other.gameObject();
    if (object == nullptr || !BulletCooliderTrigger::IsBulletName(object->name())) return;
    // The rig is looked for on the bullet's direct parent, not further up. StopBullet(false) does
    // nothing when no shot is under way, so a late exit is harmless.
    const engine::Transform* parent = object->transform()->parent();
    if (parent == nullptr) return;
    if (auto* rig = parent->gameObject()->GetComponent<SlowmoBulletFlyController>()) rig->StopBullet(false);
}

void LimitBulletSphere::Bind(engine::ClassInfo<LimitBulletSphere>& c) {
    c.Field("_radius", &LimitBulletSphere::_radius);
    c.Field("_radiusColor", &LimitBulletSphere::_radiusColor);
}
