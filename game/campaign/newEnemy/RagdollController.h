#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Ragdoll;
}  // namespace engine

/// Switches a body between animation and physics: at its first frame the bones are kinematic;
/// EnablePhysics switches the animator off and lets every body below fall as a ragdoll (inactive
/// ones included); DisablePhysics hands the active bodies back to the animation.
class RagdollController : public engine::Component {
public:
    engine::Ref<engine::Animator> _overideAnimator;  ///< The animator to switch off; none: this object's own.

    /// First frame: DisablePhysics.
    void Start() override;
    /// Physics on: animator off, every rigid body below (inactive ones too) dynamic.
    virtual void EnablePhysics();
    /// Physics off: every active rigid body below kinematic.
    virtual void DisablePhysics();

    static void Bind(engine::ClassInfo<RagdollController>& c);

protected:
    /// The engine ragdoll that owns the bones' bodies and joints on `object`, added when missing.
    static engine::Ragdoll* RagdollOf(engine::GameObject* object);
};
