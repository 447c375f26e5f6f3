/*
 * Keeps a component's physical properties and its Bullet body in step. The body may be absent, so
 * setters store into fields first and touch Bullet only when it exists, and getters fall back to
 * the stored velocity or the transform. Mass, drag, gravity and the kinematic and rotation flags
 * all reach Bullet through ApplyMassAndFlags. Lasting forces and Move targets are only recorded
 * here for the physics step, while impulses and velocity changes act on the body at once.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

namespace {
// Per-second drag as Bullet's damping factor: (1 - d)^dt = e^(-drag dt).
float Damping(float drag) { return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }
}  // namespace

Rigidbody::Rigidbody() = default;

// Covers a component destroyed while still registered; after OnDisable the flag is already clear
// and nothing is removed twice.
Rigidbody::~Rigidbody() {
    if (registered_) PhysicsWorld::Get().Remove(this);
}

// Bind exposes mass_ directly, so a value written that way skips the clamp in setMass. Bullet
// treats mass 0 as immovable, hence the small positive floor.
void Rigidbody::Awake() { mass_ = std::max(mass_, 1e-7f); }

void Rigidbody::OnEnable() {
    if (registered_) return;
    registered_ = true;
    PhysicsWorld::Get().Add(this);
}

void Rigidbody::OnDisable() {
    if (!registered_) return;
    PhysicsWorld::Get().Remove(this);
    registered_ = false;
}

// Colliders belong to the nearest Rigidbody above them, so a new parent can change which body owns
// which shapes.
void Rigidbody::OnTransformParentChanged() {
    if (registered_) PhysicsWorld::Get().MarkStructure();
}

// Rewrites every derived Bullet property from the fields, so any setter can call it without
// knowing what else changed. The order matters: mass goes in before the collision flags and before
// gravity.
void Rigidbody::ApplyMassAndFlags() {
    if (!body_) return;
    btRigidBody& b = *body_;
    int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (isKinematic_) {
        b.setMassProps(0, btVector3(0, 0, 0));
        // setMassProps with mass 0 also marks the body static. Writing the flags afterwards, from
        // a copy with that bit cleared, leaves it kinematic only.
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must not fall asleep, or it would stop following its transform. The
        // forced variant is used because setActivationState will not leave DISABLE_DEACTIVATION
        // later on.
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // With no child shapes the inertia stays zero, which Bullet takes as infinite: torques
        // then do not turn the body.
        if (compound_ && compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass_, inertia);
        b.setMassProps(mass_, inertia);
        b.setCollisionFlags(flags);
        if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
    }
    b.updateInertiaTensor();
    // The default angular drag of 0.05 becomes 1 - e^-0.05, about 0.049; negative drag counts as
    // 0.
    b.setDamping(Damping(drag_), Damping(angularDrag_));
    b.setAngularFactor(freezeRotation_ ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
    // The flag keeps Bullet's world from handing its own gravity to this body. setGravity stores a
    // force scaled by the current mass, so it has to follow setMassProps.
    b.setFlags(useGravity_ ? (b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (b.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    b.setGravity(useGravity_ ? ToBt(PhysicsWorld::Get().gravity()) : btVector3(0, 0, 0));
}

void Rigidbody::Wake() {
    if (body_) body_->activate(true);
}

void Rigidbody::setMass(float mass) {
    mass_ = std::max(mass, 1e-7f);
    ApplyMassAndFlags();
}

void Rigidbody::setDrag(float drag) {
    drag_ = drag;
    ApplyMassAndFlags();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    ApplyMassAndFlags();
}

// Does nothing when the mode is unchanged, so it neither wakes the body nor resets its velocity in
// that case.
void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (!body_) return;
    if (kinematic) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        // Start from where the animation left the bone.
        const btTransform pose(ToBt(transform()->rotation()), ToBt(transform()->position()));
        body_->setWorldTransform(pose);
        body_->setInterpolationWorldTransform(pose);
        // Recording the pose as already synced keeps the next sync from taking it for a teleport.
        syncedPosition_ = transform()->position();
        syncedRotation_ = transform()->rotation();
    }
    ApplyMassAndFlags();
    Wake();
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    ApplyMassAndFlags();
    Wake();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    ApplyMassAndFlags();
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : velocity_; }

// The value is stored even when it cannot be applied; a kinematic body's Bullet velocity is left
// alone.
void Rigidbody::setVelocity(Vector3 v) {
    velocity_ = v;
    if (body_ && !isKinematic_) {
        body_->setLinearVelocity(ToBt(v));
        Wake();
    }
}

Vector3 Rigidbody::angularVelocity() const { return body_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::setAngularVelocity(Vector3 w) {
    angularVelocity_ = w;
    if (body_ && !isKinematic_) {
        body_->setAngularVelocity(ToBt(w));
        Wake();
    }
}

Vector3 Rigidbody::position() const {
    return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

// The transform is written first because the sync reads poses from transforms; syncing now means
// position() does not return the old pose.
void Rigidbody::setPosition(Vector3 p) {
    transform()->setPosition(p);
    if (registered_) PhysicsWorld::Get().SyncPoses(0);
}

void Rigidbody::setRotation(Quaternion q) {
    transform()->setRotation(q);
    if (registered_) PhysicsWorld::Get().SyncPoses(0);
}

// Only records the target; a second call before it is used replaces the first.
void Rigidbody::MovePosition(Vector3 p) {
    movePosition_ = p;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
    moveRotation_ = q;
    hasMoveRotation_ = true;
}

// Ignored while kinematic or unregistered. Force and Acceleration add up in force_, so several
// calls combine; the other modes change the body's velocity immediately.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_ || !registered_) return;
    PhysicsWorld::Get().Prepare();
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels the later division: 2 m/s^2 on 5 kg is stored as 10 N.
            force_ += force * mass_;
            break;
        case ForceMode::Impulse:
            if (body_) body_->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            if (body_) body_->setLinearVelocity(body_->getLinearVelocity() + ToBt(force));
            break;
    }
    Wake();
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

// Splits the push into a central force and the torque arm x force. A force (0, 0, 10) applied 1 m
// along +x from the centre gives torque (0, -10, 0).
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddForce(force, mode);
    const Vector3 arm = position - this->position();
    AddTorque(Vector3::Cross(arm, force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_ || !registered_) return;
    PhysicsWorld::Get().Prepare();
    if (!body_) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration: {
            // Scale by the inertia so the angular acceleration is what was asked.
            const btVector3 inv = body_->getInvInertiaDiagLocal();
            // Inertia is diagonal only in body axes, so the torque is rotated there (the transpose
            // undoes the rotation), divided by the inverse inertia and rotated back. For an
            // inverse of 0.5, asking 3 rad/s^2 gives 6 N m; an axis with inverse 0 gets none.
            const btVector3 local = body_->getWorldTransform().getBasis().transpose() * ToBt(torque);
            const btVector3 scaled(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                                   inv.z() > 0 ? local.z() / inv.z() : 0);
            torque_ += FromBt(body_->getWorldTransform().getBasis() * scaled);
            break;
        }
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            // The angular factor is zero when rotation is frozen, so the added spin vanishes.
            body_->setAngularVelocity(body_->getAngularVelocity() + ToBt(torque) * body_->getAngularFactor());
            break;
    }
    Wake();
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 at = position();
    const float distance = Vector3::Distance(at, explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // Uses the distance to the real centre, not the lowered point: force 100, radius 10 and
    // distance 4 give 0.6, a push of 60.
    const float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
    Vector3 dir = at - (explosionPosition - Vector3::up() * upwardsModifier);
    // A body exactly at the push origin has no direction to normalise, so it goes straight up.
    dir = dir.sqrMagnitude() > 1e-12f ? dir.normalized() : Vector3::up();
    AddForce(dir * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    return body_ != nullptr && !isKinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() { Wake(); }

void Rigidbody::Sleep() {
    if (!body_ || isKinematic_) return;
    // Velocities are cleared so that the body does not resume its old motion when woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::Bind(ClassInfo<Rigidbody>& c) {
    c.Field("mass", &Rigidbody::mass_);
    c.Field("drag", &Rigidbody::drag_);
    c.Field("angularDrag", &Rigidbody::angularDrag_);
    c.Field("isKinematic", &Rigidbody::isKinematic_);
    c.Field("useGravity", &Rigidbody::useGravity_);
    c.Field("freezeRotation", &Rigidbody::freezeRotation_);
    c.Method("WakeUp", &Rigidbody::WakeUp);
    c.Method("Sleep", &Rigidbody::Sleep);
}

ENGINE_REGISTER_CLASS(Rigidbody)

}  // namespace engine
