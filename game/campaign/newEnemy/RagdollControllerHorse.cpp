#include "game/campaign/newEnemy/RagdollControllerHorse.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER_CLASS(RagdollControllerHorse)

void RagdollControllerHorse::Start() { DisablePhysics(); }
void RagdollControllerHorse::EnablePhysics() {}
void RagdollControllerHorse::DisablePhysics() {}

void RagdollControllerHorse::Bind(engine::ClassInfo<RagdollControllerHorse>& c) {
    c.Base<RagdollController>();
    c.Field("Human", &RagdollControllerHorse::Human);
}
