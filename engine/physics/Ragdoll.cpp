/*
 * Flips a hierarchy of bone bodies between kinematic and dynamic, tying dynamic bones together
 * with ball joints registered under this component. Old joints go before each switch, so repeated
 * calls do not stack them.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

void Ragdoll::SetPhysicsDriven(bool on) {
    physicsDriven_ = on;
    detail::PhysicsWorld& world = detail::PhysicsWorld::Get();
    world.RemoveJoints(this);
    // On: inactive bones too, so a bone switched on later falls with the rest.
    for (Rigidbody* b : gameObject()->GetComponentsInChildren<Rigidbody>(on)) {
        b->setIsKinematic(!on);
        // setIsKinematic returns early for a bone that is already dynamic, so this wakes one that
        // was asleep.
        if (on) b->WakeUp();
    }
    if (!on || !isActiveAndEnabled()) return;
    for (Rigidbody* b : gameObject()->GetComponentsInChildren<Rigidbody>()) {
        // The nearest ancestor bone with a body, within this ragdoll.
        for (Transform* t = b->transform()->parent(); t != nullptr; t = t->parent()) {
            Rigidbody* parent = t->gameObject()->GetComponent<Rigidbody>();
            // Bones without an active body are passed over: with a bare forearm, the hand is tied
            // to the upper arm.
            if (parent != nullptr && parent->isActiveAndEnabled()) {
                world.AddBallJoint(this, b, parent, b->transform()->position());
                break;
            }
            // Tested after the body check, so a body on the ragdoll's own object can still be the
            // parent.
            if (t == transform()) break;
        }
    }
}

void Ragdoll::OnDisable() { detail::PhysicsWorld::Get().RemoveJoints(this); }

void Ragdoll::Start() { SetPhysicsDriven(startPhysicsDriven); }

void Ragdoll::Bind(ClassInfo<Ragdoll>& c) {
    c.Field("startPhysicsDriven", &Ragdoll::startPhysicsDriven);
    c.Method("EnableRagdoll", &Ragdoll::EnableRagdoll);
    c.Method("DisableRagdoll", &Ragdoll::DisableRagdoll);
}

ENGINE_REGISTER_CLASS(Ragdoll)

}  // namespace engine
