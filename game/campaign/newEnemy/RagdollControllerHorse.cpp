/*
 * Applies the base class's switch to the rider object rather than to the component's own. Both
 * directions do nothing without a rider: EnablePhysics returns early, and DisablePhysics relies on
 * RagdollOf giving null for null.
 */
#include "game/campaign/newEnemy/RagdollControllerHorse.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Ragdoll.h"

ENGINE_REGISTER_CLASS(RagdollControllerHorse)

void RagdollControllerHorse::Start() { DisablePhysics(); }

void RagdollControllerHorse::EnablePhysics() {
    engine::GameObject* rider = Human.get();
    if (rider == nullptr) return;
    // Once he is a sibling of the horse, its further movement no longer drags the falling body
    // along.
    rider->transform()->SetParent(transform()->parent(), true);
    // Taken from the rider directly; the inherited _overideAnimator is not consulted here.
    if (auto* animator = rider->GetComponent<engine::Animator>()) animator->setEnabled(false);
    if (auto* ragdoll = RagdollOf(rider)) {
        ragdoll->startPhysicsDriven = true;  // a ragdoll added this frame starts as it was left
        ragdoll->EnableRagdoll();
    }
}

void RagdollControllerHorse::DisablePhysics() {
    if (auto* ragdoll = RagdollOf(Human.get())) {
        ragdoll->startPhysicsDriven = false;
        ragdoll->DisableRagdoll();
    }
}

void RagdollControllerHorse::Bind(engine::ClassInfo<RagdollControllerHorse>& c) {
    c.Base<RagdollController>();
    c.Field("Human", &RagdollControllerHorse::Human);
}
