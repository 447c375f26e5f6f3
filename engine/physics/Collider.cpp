/*
 * Connects a collider component to the physics scene: enabling adds it, disabling or destroying
 * removes it, and changes only mark work that the scene does later in Prepare. registered_ guards
 * each of these calls, so a collider is added once and removed once.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (registered_) detail::PhysicsWorld::Get().Remove(this);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    MarkShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (registered_) {
        // body_ is filled in by the scene and may be out of date after a structural change, so
        // pending work is done first. Unregistered colliders search their ancestors instead.
        detail::PhysicsWorld::Get().Prepare();
        return body_;
    }
    return GetComponentInParent<Rigidbody>();
}

void Collider::MarkShapeChanged() {
    // The flag is set even while unregistered, so a change made when disabled is not lost.
    shapeDirty_ = true;
    if (registered_) detail::PhysicsWorld::Get().MarkStructure();
}

Bounds Collider::bounds() const {
    const Bounds local = localBounds();
    const Transform* t = transform();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds out(t->TransformPoint(lo), {});
    // The bits of i pick the corner: 5 is hi.x, lo.y, hi.z. Under rotation any corner can become
    // an extreme one, so all eight are transformed; the result encloses the shape but may be
    // larger than it.
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.Encapsulate(t->TransformPoint(corner));
    }
    return out;
}

void Collider::OnEnable() {
    if (registered_) return;
    registered_ = true;
    detail::PhysicsWorld::Get().Add(this);
}

void Collider::OnDisable() {
    if (!registered_) return;
    detail::PhysicsWorld::Get().Remove(this);
    registered_ = false;
}

void Collider::OnTransformParentChanged() {
    if (registered_) detail::PhysicsWorld::Get().MarkStructure();
}

void Collider::Bind(ClassInfo<Collider>& c) { c.Field("isTrigger", &Collider::isTrigger_); }

ENGINE_REGISTER_CLASS(Collider)

}  // namespace engine
