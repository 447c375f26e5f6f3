/*
 * Makes a display copy of a rifle model and fits it to a rig by its muzzle. The order matters:
 * scale and rotation both move the muzzle, so they are final before its position is measured and
 * the clone is shifted.
 */
#include "game/weapons/SlowmoBulletEffect/RifleClone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace RifleClone {

engine::Transform* Make(engine::GameObject* riffle, engine::Transform* gunContainer,
                        const engine::Transform* shootPoint, int layer) {
    if (riffle == nullptr || gunContainer == nullptr || riffle->transform()->childCount() == 0) return nullptr;
    // The rig's container is 1/44.45 the size of the hero's rifle holder.
    constexpr float kScale = 44.45225f;
    const engine::GameObject* model = riffle->transform()->GetChild(0)->gameObject();
    engine::GameObject* clone = engine::Object::Instantiate(model, gunContainer, false);
    engine::Transform* t = clone->transform();
    t->setLocalScale(t->localScale() * kScale);
    // With the clone unturned, the muzzle directions measured next hold only the muzzle's own turn
    // inside the model.
    t->setLocalEulerAngles(engine::Vector3::zero());
    if (const engine::Transform* muzzle = t->Find("ShootPoint")) {
        const engine::Quaternion seen =
            engine::Quaternion::LookRotation(gunContainer->InverseTransformDirection(muzzle->forward()),
                                             gunContainer->InverseTransformDirection(muzzle->up()));
        // The inverse cancels that turn: a muzzle yawed by 90 degrees gives the clone -90.
        t->setLocalRotation(engine::Quaternion::Inverse(seen));
    }
    if (layer >= 0) {
        clone->setLayer(layer);
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->setLayer(layer);
    }
    if (const engine::Transform* muzzle = t->Find("ShootPoint"); muzzle != nullptr && shootPoint != nullptr) {
        // Measured in the container's space, where the clone's own position lives. `shootPoint`
        // gives its local position, so it has to be a direct child of the container. A muzzle at z
        // = 5 and a target at z = 2 move the clone by -3.
        const engine::Vector3 at = gunContainer->InverseTransformPoint(muzzle->position());
        t->setLocalPosition(t->localPosition() + (shootPoint->localPosition() - at));
    }
    return t;
}

}  // namespace RifleClone
