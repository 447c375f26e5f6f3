#include "engine/physics/Ragdoll.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Ragdoll::SetPhysicsDriven(bool on) {
    physicsDriven_ = on;
    // On: inactive bones too, so a bone switched on later falls with the rest.
    for (Rigidbody* b : gameObject()->GetComponentsInChildren<Rigidbody>(on)) {
        b->setIsKinematic(!on);
        if (on) b->WakeUp();
    }
}

void Ragdoll::Start() { SetPhysicsDriven(startPhysicsDriven); }

void Ragdoll::Bind(ClassInfo<Ragdoll>& c) {
    c.Field("startPhysicsDriven", &Ragdoll::startPhysicsDriven);
    c.Method("EnableRagdoll", &Ragdoll::EnableRagdoll);
    c.Method("DisableRagdoll", &Ragdoll::DisableRagdoll);
}

ENGINE_REGISTER_CLASS(Ragdoll)

}  // namespace engine
