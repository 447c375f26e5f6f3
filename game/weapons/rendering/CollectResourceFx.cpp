/*
 * Emits bursts of particles from pooled systems and steers them to a goal, reporting each arrival.
 * Both spawn methods take an idle system from GetParticleSystem, emit at the source and describe
 * the trip in a Flight; the swap waits first, the blast starts Homing directly. Homing then calls
 * Home once per frame until no particle is left, which also makes the system idle again for the
 * pool. The delay and condition helpers run as coroutines on this same component.
 */
#include "game/weapons/rendering/CollectResourceFx.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MathFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_CLASS(CollectResourceFx)

using engine::Vector3;

namespace {

// Moves every live particle of `system` toward `target` (world) by `step` metres at most, and
// takes out those that end within `arrival`; returns how many arrived. `damp` scales their own
// velocity first (1: unchanged).
int Home(engine::ParticleSystem& system, Vector3 target, float step, float arrival, float damp) {
    // Works on a copy of the particles; SetParticles then writes back only the kept ones, which is
    // how arrived particles disappear.
    std::vector<engine::Particle> particles;
    system.GetParticles(particles);
    std::vector<engine::Particle> kept;
    kept.reserve(particles.size());
    int arrived = 0;
    for (engine::Particle p : particles) {
        p.velocity = p.velocity * damp;
        // Particle positions are in the system's simulation space, so they are converted to world
        // space for the move and back again before storing.
        const Vector3 world = Vector3::MoveTowards(system.SimulationToWorld(p.position), target, step);
        // MoveTowards stops at the target, so a fast particle cannot overshoot: at 30 m/s and 0.02
        // s the step is 0.6 m, and one 0.5 m away lands exactly on it. The test is strict, so
        // `arrival` must be above 0 for that distance of 0 to count.
        if (Vector3::Distance(world, target) < arrival) {
            ++arrived;
            continue;
        }
        p.position = system.WorldToSimulation(world);
        kept.push_back(p);
    }
    system.SetParticles(kept);
    return arrived;
}

}  // namespace

// Returns null once the template is gone, even if copies remain. The system returned is not marked
// as taken; only the particles the caller emits keep the next call from picking it too.
engine::ParticleSystem* CollectResourceFx::GetParticleSystem() {
    engine::ParticleSystem* original = originalPs.get();
    if (original == nullptr) return nullptr;
    if (systems.empty()) systems.emplace_back(original);
    // Destroyed systems must go first, because the loop below uses each entry without a null
    // check.
    std::erase_if(systems, [](const engine::Ref<engine::ParticleSystem>& s) { return !s; });
    for (const engine::Ref<engine::ParticleSystem>& system : systems)
        if (system->particleCount() == 0) return system.get();
    engine::GameObject* copy = engine::Object::Instantiate(original->gameObject(), original->transform()->parent());
    auto* made = copy->GetComponent<engine::ParticleSystem>();
    systems.emplace_back(made);
    return made;
}

void CollectResourceFx::SpawnParticlesSwap(int count, engine::Transform* from, engine::Transform* to,
                                           std::function<void(int)> onDestination) {
    engine::ParticleSystem* system = GetParticleSystem();
    if (system == nullptr || from == nullptr) return;
    system->transform()->setEulerAngles({-90, 0, 0});
    system->transform()->setPosition(from->position());
    system->Emit(count);
    // The system or the goal may be destroyed during the delay, so the lambda holds Refs instead
    // of raw pointers and looks at the system again before the flight starts.
    const engine::Ref<engine::ParticleSystem> flying(system);
    const engine::Ref<engine::Transform> goal(to);
    InvokeAfterTime(
        [this, flying, goal, onDestination = std::move(onDestination)] {
            // The speed starts at 25 m/s and reaches 26 after 1 s and 29 after 2 s of homing. If
            // the goal disappears, the particles are left to live out their own lifetime.
            const Flight swap{Vector3::up() * 2, [](float t) { return t * t + 25; }, kSwapArrival, false, false};
            if (flying) StartCoroutine(Homing(flying, goal, swap, onDestination));
        },
        kSwapDelay);
}

void CollectResourceFx::SpawnParticlesBlast2(int count, engine::Transform* from, engine::Transform* to,
                                             std::function<void(int, std::string)> onDestination) {
    engine::ParticleSystem* system = GetParticleSystem();
    if (system == nullptr || from == nullptr) return;
    system->transform()->setPosition(from->position());
    system->Emit(count);
    // The curve and the multiplier are read through `this` every frame, so changing them affects
    // blasts already in flight.
    const Flight blast{Vector3::zero(), [this](float t) { return speedCurve.Evaluate(t) * speedMult; }, destRadius,
                       true, true};
    // The source's name is copied now, since the source may be gone by the time a particle
    // arrives.
    auto report = [name = from->name(), onDestination = std::move(onDestination)](int arrived) {
        if (onDestination) onDestination(arrived, name);
    };
    StartCoroutine(Homing(engine::Ref<engine::ParticleSystem>(system), engine::Ref<engine::Transform>(to), blast,
                          std::move(report)));
}

engine::Routine CollectResourceFx::Homing(engine::Ref<engine::ParticleSystem> system, engine::Ref<engine::Transform> to,
                                          Flight flight, std::function<void(int)> onArrival) {
    float t = 0;
    int arrived = 0;
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        // The system and the goal are fetched again after each wait, as either can be destroyed
        // while the coroutine is suspended.
        engine::ParticleSystem* ps = system.get();
        if (ps == nullptr) co_return;
        const float dt = engine::Time::deltaTime();
        t += dt;
        const engine::Transform* goal = to.get();
        if (goal == nullptr && flight.endWithTarget) {
            // Emptying the system also returns it to the pool's idle ones.
            ps->Clear(false);
            co_return;
        }
        if (goal != nullptr && ps->particleCount() > 0) {
            // Fading multiplies the particles' own velocity by 1 - dt each frame: at 50 frames per
            // second that is 0.98, leaving about 36% after one second.
            const int now = Home(*ps, goal->position() + flight.above, flight.speed(t) * dt, flight.arrival,
                                 flight.fade ? 1 - dt : 1);
            // One call per particle with the running total: if three arrive in a frame after two
            // earlier ones, the callback gets 3, 4 and 5.
            for (int i = 0; i < now; ++i)
                if (onArrival) onArrival(++arrived);
        }
        // Particles can also run out by reaching the end of their lifetime. Those are not
        // reported, so the last total may be lower than the number emitted.
        if (ps->particleCount() == 0) co_return;
    }
}

void CollectResourceFx::InvokeAfterTime(std::function<void()> action, float seconds) {
    StartCoroutine(AfterTime(std::move(action), seconds));
}

engine::Routine CollectResourceFx::AfterTime(std::function<void()> action, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

void CollectResourceFx::WaitForCondition(std::function<bool()> cond, std::function<void()> cb) {
    StartCoroutine(UntilCondition(std::move(cond), std::move(cb)));
}

engine::Routine CollectResourceFx::UntilCondition(std::function<bool()> cond, std::function<void()> cb) {
    for (;;) {
        // Waiting comes before the first test, so the callback never runs inside the
        // WaitForCondition call, even if the condition already holds. An empty condition counts as
        // true.
        co_await engine::WaitForEndOfFrame{};
        if (!cond || cond()) break;
    }
    if (cb) cb();
}

// The pool is not registered; GetParticleSystem fills it on demand.
void CollectResourceFx::Bind(engine::ClassInfo<CollectResourceFx>& c) {
    c.Field("originalPs", &CollectResourceFx::originalPs);
    c.Field("speedMult", &CollectResourceFx::speedMult);
    c.Field("destRadius", &CollectResourceFx::destRadius);
    c.Field("speedCurve", &CollectResourceFx::speedCurve);
}
