#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {

/// Switches the bodies on a bone hierarchy between animation-driven (kinematic: bones follow
/// their transforms) and physics-driven (dynamic: bones fall and tumble under gravity and hits).
/// The animator itself is the caller's to switch off. While physics-driven each active bone body
/// is tied to its nearest ancestor bone body by a ball joint at the child bone's origin, and tied
/// bones do not collide with each other.
class Ragdoll : public Component {
public:
    /// Start physics-driven (default false: the bones start kinematic).
    bool startPhysicsDriven = false;

    /// Physics on: every child body, inactive children included, becomes dynamic.
    void EnableRagdoll() { SetPhysicsDriven(true); }
    /// Physics off: every active child body becomes kinematic.
    void DisableRagdoll() { SetPhysicsDriven(false); }
    void SetPhysicsDriven(bool on);
    bool physicsDriven() const { return physicsDriven_; }

    void Start() override;
    void OnDisable() override;

    static void Bind(ClassInfo<Ragdoll>& c);

private:
    bool physicsDriven_ = false;
};

}  // namespace engine
