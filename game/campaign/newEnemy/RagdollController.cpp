/*
 * Hands a body over between its animator and a ragdoll component that is found, or added, on
 * demand. Start leaves the bones to animation, and EnablePhysics later turns the ragdoll on.
 * DisablePhysics reverses only the ragdoll half: it does not switch the animator back on.
 */
#include "game/campaign/newEnemy/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Ragdoll.h"

ENGINE_REGISTER_CLASS(RagdollController)

engine::Ragdoll* RagdollController::RagdollOf(engine::GameObject* object) {
    // Null in gives null out, so callers may pass an empty reference and test only the result.
    if (object == nullptr) return nullptr;
    auto* ragdoll = object->GetComponent<engine::Ragdoll>();
    return ragdoll != nullptr ? ragdoll : object->AddComponent<engine::Ragdoll>();
}

void RagdollController::Start() { DisablePhysics(); }

void RagdollController::EnablePhysics() {
    engine::Animator* animator = _overideAnimator ? _overideAnimator.get() : GetComponent<engine::Animator>();
    // Goes off before the ragdoll starts, so that animation does not keep writing the bones
    // physics is to drive.
    if (animator != nullptr) animator->setEnabled(false);
    if (auto* ragdoll = RagdollOf(gameObject())) {
        ragdoll->startPhysicsDriven = true;  // a ragdoll added this frame starts as it was left
        ragdoll->EnableRagdoll();
    }
}

void RagdollController::DisablePhysics() {
    if (auto* ragdoll = RagdollOf(gameObject())) {
        ragdoll->startPhysicsDriven = false;
        ragdoll->DisableRagdoll();
    }
}

void RagdollController::Bind(engine::ClassInfo<RagdollController>& c) {
    c.Field("_overideAnimator", &RagdollController::_overideAnimator);
    c.Method("EnablePhysics", &RagdollController::EnablePhysics);
    c.Method("DisablePhysics", &RagdollController::DisablePhysics);
}
