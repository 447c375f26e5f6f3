#pragma once
#include "game/campaign/newEnemy/RagdollController.h"

namespace engine {
class GameObject;
}

/// The horseman's ragdoll: only the rider falls; the horse keeps its animation.
class RagdollControllerHorse : public RagdollController {
public:
    engine::Ref<engine::GameObject> Human;  ///< The rider.

    void Start() override;
    /// The rider moves to the horse's parent (keeping its place), his animator goes off and his
    /// active bodies become dynamic.
    void EnablePhysics() override;
    /// The rider's active bodies become kinematic.
    void DisablePhysics() override;

    static void Bind(engine::ClassInfo<RagdollControllerHorse>& c);
};
