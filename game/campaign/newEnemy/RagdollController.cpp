#include "game/campaign/newEnemy/RagdollController.h"

#include "engine/animation/Animator.h"

ENGINE_REGISTER_CLASS(RagdollController)

void RagdollController::Start() { DisablePhysics(); }
void RagdollController::EnablePhysics() {}
void RagdollController::DisablePhysics() {}

void RagdollController::Bind(engine::ClassInfo<RagdollController>& c) {
    c.Field("_overideAnimator", &RagdollController::_overideAnimator);
    c.Method("EnablePhysics", &RagdollController::EnablePhysics);
    c.Method("DisablePhysics", &RagdollController::DisablePhysics);
}
