/*
 * Creates one particle system per type on first use, emits coins from it and later flies them to
 * the hero. Emit fills particleSystems through InitSystem, and everything else finds a system
 * there through SystemOf. CollectRoutine runs in fixed steps: it reads the particles, lets
 * CollectPass move them, writes them back and credits money for each arrival. Gates and chests
 * reach it through the shared instance.
 */
#include "game/Arcade/Shooter/Scripts/World/ParticleManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Enemy/ArenaShared.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"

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

// Without a matching entry or prefab nothing is stored, so the next Emit of that type tries again.
void ParticleManager::InitSystem(ParticleTypes particleType) {
    auto entry = std::find_if(particleSystemPrefabs.begin(), particleSystemPrefabs.end(),
                              [&](const Particles& p) { return p.particleType == particleType; });
    if (entry == particleSystemPrefabs.end() || !entry->particleSystemPrefab) return;
    engine::GameObject* made = engine::Object::Instantiate(entry->particleSystemPrefab.get(), transform());
    if (made == nullptr) return;
    entry->particleSystem = made->GetComponent<engine::ParticleSystem>();
    // The map holds a copy of the entry, so the system must be assigned before this line or
    // SystemOf would find null.
    particleSystems[particleType] = *entry;
    // This object is the floor the coins land on.
    if (engine::ParticleSystem* ps = entry->particleSystem.get()) {
        ps->collision.enabled = true;
        ps->collision.type = engine::ParticleSystemCollisionType::Planes;
        ps->collision.SetPlane(0, transform());
    }
}

engine::ParticleSystem* ParticleManager::SystemOf(ParticleTypes particleType) const {
    auto it = particleSystems.find(particleType);
    return it != particleSystems.end() ? it->second.particleSystem.get() : nullptr;
}

void ParticleManager::Emit(int number, engine::Vector3 position, ParticleTypes particleType, float randomness,
                           engine::Transform*) {
    // Comes before the number check, so an Emit of 0 still creates the system ahead of need.
    if (!particleSystems.contains(particleType)) InitSystem(particleType);
    if (number <= 0) return;
    engine::ParticleSystem* ps = SystemOf(particleType);
    if (ps == nullptr) return;
    const float r = std::clamp(randomness, 0.0f, 1.0f);
    for (int i = 0; i < number; ++i) {
        engine::EmitParams params;
        const float x = engine::Random::Range(-0.5f, 0.5f);
        const float z = engine::Random::Range(-0.5f, 0.5f);
        // Spreads coins up to 0.5 to each side on x and z, then converts to the space the system
        // simulates in.
        params.setPosition(ps->WorldToSimulation(position + engine::Vector3{x, 0, z}));
        params.setStartLifetime(10000);  // a coin stays until it is collected
        if (randomness > 0) {
            engine::Vector3 d = engine::Random::onUnitSphere();
            // Flattens the direction before normalizing, so coins tend to fly outwards. At
            // randomness 1 the upward speed is between 5 and 11 and the sideways speed at most 6;
            // 0.5 halves both, and 0 sets no velocity.
            d.y *= 0.33f;
            d = d.magnitude() > 0.00001f ? d.normalized() : engine::Vector3{};
            params.setVelocity(engine::Vector3{6 * d.x, std::fabs(6 * d.y) + 5, 6 * d.z} * r);
        }
        ps->Emit(params, 1);
    }
}

void ParticleManager::CollectAllParticlesOfType(ParticleTypes particleType) {
    if (SystemOf(particleType) == nullptr) return;
    StartCoroutine(CollectRoutine(particleType));
}

// Sums the particles of every created system, whatever their type. Gates waits for this to reach
// 0, and with their long lifetime coins leave the count mainly by being collected.
int ParticleManager::CountAllEmmitedPrticles() const {
    int count = 0;
    for (const auto& [type, entry] : particleSystems)
        if (engine::ParticleSystem* ps = entry.particleSystem.get()) count += ps->particleCount();
    return count;
}

void ParticleManager::ReactionToParticleCollection(ParticleTypes particleType) {
    if (particleType == ParticleTypes::Money || particleType == ParticleTypes::ChestMoney) {
        LevelManager* lm = LevelManager::Instance.get();
        arena::PlaySound(SoundTypes::Get_coins, lm != nullptr ? lm->gameObject() : nullptr, -100);
    }
}

// Moves every particle one step towards the target and returns how many arrived. It changes only
// the caller's vector, so the caller must write it back with SetParticles.
int ParticleManager::CollectPass(std::vector<engine::Particle>& particles, const engine::ParticleSystem& ps,
                                 engine::Vector3 target, float step) const {
    int arrived = 0;
    for (engine::Particle& p : particles) {
        // Clears the launch velocity so that the system's own motion does not compete with the
        // pull.
        p.velocity = {};
        const engine::Vector3 at = ps.SimulationToWorld(p.position);
        const float dist = engine::Vector3::Distance(at, target);
        // Never past the target: a coin faster than the hero is near would hop over him for ever.
        const engine::Vector3 moved = engine::Vector3::MoveTowards(at, target, moveSpeed * step);
        p.position = ps.WorldToSimulation(moved);
        // Uses the distance before this step's move: a coin going from 1.1 to 0.9 counts on the
        // next pass, if the target stands still.
        if (dist < 1) {
            p.remainingLifetime = 0;
            ++arrived;
        }
    }
    return arrived;
}

engine::Routine ParticleManager::CollectRoutine(ParticleTypes particleType) {
    ++systemsCurrentlyCollecting;
    co_await engine::WaitForEndOfFrame();
    std::vector<engine::Particle> particles;
    for (;;) {
        // Looked up on every pass, since the system or the hero can vanish during the wait.
        // Without a hero the coins stay put and the loop keeps waiting; without a system seen
        // stays 0 and it ends.
        engine::ParticleSystem* ps = SystemOf(particleType);
        HeroControllerShooter* hero = HeroControllerShooter::instance.get();
        int seen = 0;
        if (ps != nullptr) {
            seen = ps->GetParticles(particles);
            if (hero != nullptr && seen > 0) {
                const engine::Vector3 target = hero->transform()->position() + engine::Vector3{0, 1, 0};
                const int arrived = CollectPass(particles, *ps, target, engine::Time::fixedDeltaTime());
                ps->SetParticles(particles);
                for (int i = 0; i < arrived; ++i) {
                    // One AddMoney call per arrived coin, so a chest's reward is credited coin by
                    // coin.
                    if (LevelManager* lm = LevelManager::Instance.get()) lm->AddMoney();
                    ReactionToParticleCollection(particleType);
                }
            }
        }
        co_await engine::WaitForFixedUpdate();
        // Speeds the coins up as collection goes on: at a 0.02 s step and moveSpeed 10, a pass
        // moves them 0.2 and adds 0.1 to the speed.
        moveSpeed += 5 * engine::Time::fixedDeltaTime();
        // Tests the count read before the move, so the loop ends only after a pass that found no
        // particles. Coins of this type emitted meanwhile are collected too.
        if (seen == 0) break;
    }
    --systemsCurrentlyCollecting;
}

void ParticleManager::Bind(engine::ClassInfo<ParticleManager>& c) {
    c.Field("moveSpeed", &ParticleManager::moveSpeed);
    c.Field("particleSystemPrefabs", &ParticleManager::particleSystemPrefabs);
    c.Field("systemsCurrentlyCollecting", &ParticleManager::systemsCurrentlyCollecting);
}
