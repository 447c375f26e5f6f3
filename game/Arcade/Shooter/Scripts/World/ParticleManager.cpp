#include "game/Arcade/Shooter/Scripts/World/ParticleManager.h"

#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_CLASS(ParticleManager)

void ParticleManager::Particles::Bind(engine::ClassInfo<Particles>& c) {
    c.Field("particleSystemPrefab", &Particles::particleSystemPrefab);
    c.Field("particleType", &Particles::particleType);
    c.Field("particleSystem", &Particles::particleSystem);
}

void ParticleManager::Awake() { instance = this; }
void ParticleManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}
void ParticleManager::Emit(int, engine::Vector3, ParticleTypes, float, engine::Transform*) {}
void ParticleManager::CollectAllParticlesOfType(ParticleTypes) {}
int ParticleManager::CountAllEmmitedPrticles() const { return 0; }
void ParticleManager::InitSystem(ParticleTypes) {}
void ParticleManager::ReactionToParticleCollection(ParticleTypes) {}
int ParticleManager::CollectPass(std::vector<engine::Particle>&, engine::Vector3, float) const { return 0; }
engine::Routine ParticleManager::CollectRoutine(ParticleTypes) { co_return; }

void ParticleManager::Bind(engine::ClassInfo<ParticleManager>& c) {
    c.Field("moveSpeed", &ParticleManager::moveSpeed);
    c.Field("particleSystemPrefabs", &ParticleManager::particleSystemPrefabs);
    c.Field("systemsCurrentlyCollecting", &ParticleManager::systemsCurrentlyCollecting);
}
