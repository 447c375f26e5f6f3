#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The rifle drawn sharp in front of the slow-motion rigs: a clone of the first child of the
/// hero's rifle under the rig's gun container, scaled to the rig, its "ShootPoint" facing the
/// container's forward and lying on the rig's muzzle point, the clone and its direct children on
/// `layer` (skipped when negative). Null without a rifle model.
namespace RifleClone {
engine::Transform* Make(engine::GameObject* riffle, engine::Transform* gunContainer,
                        const engine::Transform* shootPoint, int layer);
}
