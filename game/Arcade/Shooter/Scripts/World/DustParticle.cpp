/*
 * Emits small dust bursts on request through one shared instance. The first live object holds
 * Instance and gives it up when destroyed.
 */
#include "game/Arcade/Shooter/Scripts/World/DustParticle.h"

#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_CLASS(DustParticle)

void DustParticle::Awake() {
    if (!Instance) Instance = this;
}

void DustParticle::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void DustParticle::Start() { system = GetComponent<engine::ParticleSystem>(); }

void DustParticle::Emmit(engine::Vector3 position) {
    // Falls back to a lookup when Start has not yet filled the field; without a particle system
    // the call does nothing.
    engine::ParticleSystem* ps = system ? system.get() : GetComponent<engine::ParticleSystem>();
    if (ps == nullptr) return;
    engine::EmitParams params;
    params.setPosition(ps->WorldToSimulation(position));
    ps->Emit(params, 2);
}

void DustParticle::Bind(engine::ClassInfo<DustParticle>& c) { c.Field("system", &DustParticle::system); }
