#include "game/weapons/traps/TrapsActivation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/MyDebug.h"
#include "game/weapons/traps/KillBoxCollider.h"
#include "game/weapons/traps/SaveArea.h"

ENGINE_REGISTER_CLASS(TrapsActivation)

void TrapsActivation::ActivateTrap(TrapsActivationTypeEnum) {
    MyDebug::Log("TrapsActivation ActivateTrap " + name());
    // The trigger is the trap's one-shot latch: once it is gone a trap has acted.
    engine::Transform* trigger = transform()->Find("trigger");
    if (trigger == nullptr) return;
    // Out of the trap at once, so a second activation in the same frame (one blast touching two
    // shootable parts) finds it gone; the object itself goes at the end of the frame.
    trigger->SetParent(nullptr);
    engine::Object::Destroy(trigger->gameObject());

    if (engine::Transform* visual = transform()->Find("visualObject")) {
        for (engine::Collider* piece : visual->gameObject()->GetComponentsInChildren<engine::Collider>(true))
            if (auto* body = piece->GetComponent<engine::Rigidbody>()) body->setIsKinematic(false);
    }
    if (engine::Transform* box = transform()->Find("killBox"))
        if (auto* kill = box->gameObject()->GetComponent<KillBoxCollider>()) kill->activation();
    if (engine::Transform* area = transform()->Find("saveArea"))
        if (auto* save = area->gameObject()->GetComponent<SaveArea>()) save->activation();
}

void TrapsActivation::Bind(engine::ClassInfo<TrapsActivation>&) {}
