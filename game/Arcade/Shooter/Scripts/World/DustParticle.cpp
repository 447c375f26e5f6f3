#include "game/Arcade/Shooter/Scripts/World/DustParticle.h"

#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_CLASS(DustParticle)

void DustParticle::Awake() {
    if (!Instance) Instance = this;
}
void DustParticle::Start() { system = GetComponent<engine::ParticleSystem>(); }
void DustParticle::Emmit(engine::Vector3) {}

void DustParticle::Bind(engine::ClassInfo<DustParticle>& c) { c.Field("system", &DustParticle::system); }
