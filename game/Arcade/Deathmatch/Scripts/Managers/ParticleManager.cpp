/*
 * Bursts coins from a point, then steers them by hand to a destination. Emit picks the prefab for
 * the requested type, makes a new system under this object, fills it and passes it to the Flight
 * coroutine. Flight moves the coins with StepCoin on the fixed-update beat, pays the hero for
 * those that reach him, and destroys the system once it is empty or the destination is gone.
 * Flights share moveSpeed, so bursts that overlap speed each other up.
 */
#include "game/Arcade/Deathmatch/Scripts/Managers/ParticleManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Deathmatch/Scripts/UI/MainUI.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::ParticleManager, "Deathmatch.ParticleManager")

namespace Deathmatch {

namespace {
constexpr float kCollectDistance = 2;  // m from the point 1 m above the destination
}  // namespace

void ParticleManager::Particles::Bind(engine::ClassInfo<Particles>& c) {
    c.Field("particleSystemPrefab", &Particles::particleSystemPrefab);
    c.Field("particleType", &Particles::particleType);
    c.Field("particleSystem", &Particles::particleSystem);
}

void ParticleManager::Awake() { instance = this; }

void ParticleManager::ResetAllSystems() {
    // Reads the collision settings below and changes nothing, as the mode always did.
}

// A system is made per call, so a flight can end by destroying its own without touching another
// burst. With number at 0 or below the loop emits nothing, yet Flight still starts and cleans up.
void ParticleManager::Emit(int number, engine::Vector3 position, ParticleTypes particleType,
                           engine::Transform* destination, float randomness) {
    // The first entry of the type wins and later duplicates are not reached. Without an entry or a
    // prefab the call ends here, with no coins and no flight.
    auto entry = std::find_if(particleSystemPrefabs.begin(), particleSystemPrefabs.end(),
                              [&](const Particles& p) { return p.particleType == particleType; });
    if (entry == particleSystemPrefabs.end() || !entry->particleSystemPrefab) return;
    engine::GameObject* made = engine::Object::Instantiate(entry->particleSystemPrefab.get(), transform());
    engine::ParticleSystem* ps = made ? made->GetComponent<engine::ParticleSystem>() : nullptr;
    if (ps == nullptr) return;
    // This object is the floor the coins bounce on.
    ps->collision.enabled = true;
    ps->collision.type = engine::ParticleSystemCollisionType::Planes;
    ps->collision.SetPlane(0, transform());
    // The offset is drawn once per call, so the whole burst leaves from one spot, up to half a
    // metre off on x and z.
    const float x = engine::Random::Range(-0.5f, 0.5f);
    const float z = engine::Random::Range(-0.5f, 0.5f);
    const engine::Vector3 at = ps->WorldToSimulation(position + engine::Vector3{x, 0, z});
    const float a = std::clamp(randomness, 0.0f, 1.0f);
    engine::Vector3 velocity{};
    for (int i = 0; i < number; ++i) {
        engine::EmitParams params;
        params.setPosition(at);
        params.setStartLifetime(10000);  // a coin stays until it is collected
        // Velocity carries over from coin to coin: at randomness 1 each gets a fresh one, at 0.5
        // half of the previous one remains, and at 0 or below they all start at rest.
        if (randomness > 0) {
            engine::Vector3 u = engine::Random::onUnitSphere();
            u.y *= 0.33f;
            u = u.magnitude() > 0.00001f ? u.normalized() : engine::Vector3{};
            // Taking fabs and adding 5 sends every draw upward: the vertical part lies between 5
            // and 11, while x and z stay within 6 either way.
            velocity = engine::Vector3::Lerp(velocity, {6 * u.x, std::fabs(6 * u.y) + 5, 6 * u.z}, a);
        }
        params.setVelocity(velocity);
        ps->Emit(params, 1);
    }
    // Settled once per burst, so coins bound for a bot never raise the hero's counter.
    HeroController* hero = HeroController::instance.get();
    const bool toHero = hero != nullptr && destination == hero->transform();
    StartCoroutine(Flight(ps, destination, toHero));
}

// The distance is taken before the move, so a coin that enters the radius is reported one call
// later: from 2.1 m with a step of 0.2 it ends at 1.9 and returns false, and the next call returns
// true.
bool ParticleManager::StepCoin(engine::Vector3& position, engine::Vector3 target, float step) {
    const bool arrived = engine::Vector3::Distance(position, target) < kCollectDistance;
    // Never past the target: once a step outgrew the radius a coin would hop over it for ever.
    position = engine::Vector3::MoveTowards(position, target, step);
    return arrived;
}

// The parameters are Refs because either object can be destroyed while the coroutine is suspended;
// both are looked up again on each pass.
engine::Routine ParticleManager::Flight(engine::Ref<engine::ParticleSystem> system,
                                        engine::Ref<engine::Transform> destination, bool toHero) {
    co_await engine::WaitForSeconds{1};
    std::vector<engine::Particle> particles;
    for (;;) {
        engine::ParticleSystem* ps = system.get();
        if (ps == nullptr) co_return;
        engine::Transform* to = destination.get();
        if (to == nullptr) {
            engine::Object::Destroy(ps->gameObject());
            co_return;
        }
        const int seen = ps->GetParticles(particles);
        const engine::Vector3 target = to->position() + engine::Vector3{0, 1, 0};
        const float step = moveSpeed * engine::Time::fixedDeltaTime();
        for (int i = 0; i < seen; ++i) {
            engine::Particle& p = particles[static_cast<std::size_t>(i)];
            // Clearing the velocity leaves StepCoin in charge; otherwise the burst would go on
            // carrying the coin between passes.
            p.velocity = {};
            engine::Vector3 at = ps->SimulationToWorld(p.position);
            const bool arrived = StepCoin(at, target, step);
            p.position = ps->WorldToSimulation(at);
            if (!arrived) continue;
            // Retires the coin, but only in the local copy until SetParticles writes it back.
            p.remainingLifetime = 0;
            if (!toHero) continue;
            if (HeroController* hero = HeroController::instance.get()) {
                hero->moneyCollect += 1;
                if (MainUI* ui = MainUI::Instance.get()) ui->UpdateMoneyText();
                if (AudioManager* sounds = AudioManager::Instance.get())
                    sounds->AddAudioSourceByType(SoundTypesDeathmatch::Get_coins, hero->gameObject(), true, -1);
            }
        }
        ps->SetParticles(particles);
        co_await engine::WaitForFixedUpdate();
        // Every running flight adds this, so one raises the speed by 5 m/s each second and two
        // together by 10.
        moveSpeed += 5 * engine::Time::fixedDeltaTime();
        // The count dates from before this pass, so the pass that retires the last coin is
        // followed by another that finds none and cleans up.
        if (seen == 0) {
            if (engine::ParticleSystem* done = system.get()) engine::Object::Destroy(done->gameObject());
            co_return;
        }
    }
}

void ParticleManager::Bind(engine::ClassInfo<ParticleManager>& c) {
    c.Field("moveSpeed", &ParticleManager::moveSpeed);
    c.Field("collectRadius", &ParticleManager::collectRadius);
    c.Field("particleSystemPrefabs", &ParticleManager::particleSystemPrefabs);
}

}  // namespace Deathmatch
