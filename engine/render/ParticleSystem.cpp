/*
 * Runs a particle emitter: Play sets up the clock, delay and burst counters, Simulate advances
 * them, and EmitOne appends to `particles_`. A Simulate call first moves, ages and collides the
 * living particles and then emits, so a new particle does not move until the next call. Positions
 * and velocities are kept in the space SpaceTransform picks, where null means world space.
 * `playing_` outlasts `emitting_` while particles remain, and `paused_` freezes the whole system.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathFields.h"
#include "engine/core/StateHash.h"
#include "engine/render/RenderSystem.h"

ENGINE_REGISTER_CLASS(engine::ParticleSystem)

namespace engine {

void ParticleBurst::Bind(ClassInfo<ParticleBurst>& c) {
    c.Field("time", &ParticleBurst::time);
    c.Field("count", &ParticleBurst::count);
    c.Field("cycleCount", &ParticleBurst::cycleCount);
    c.Field("repeatInterval", &ParticleBurst::repeatInterval);
}

void ParticleSystem::MainModule::Bind(ClassInfo<MainModule>& c) {
    c.Field("duration", &MainModule::duration);
    c.Field("loop", &MainModule::loop);
    c.Field("startDelay", &MainModule::startDelay);
    c.Field("startLifetime", &MainModule::startLifetime);
    c.Field("startSpeed", &MainModule::startSpeed);
    c.Field("startSize", &MainModule::startSize);
    c.Field("startColor", &MainModule::startColor);
    c.Field("gravityModifier", &MainModule::gravityModifier);
    c.Field("simulationSpeed", &MainModule::simulationSpeed);
    c.Field("simulationSpace", &MainModule::simulationSpace);
    c.Field("customSimulationSpace", &MainModule::customSimulationSpace);
    c.Field("maxParticles", &MainModule::maxParticles);
    c.Field("playOnAwake", &MainModule::playOnAwake);
}

void ParticleSystem::EmissionModule::Bind(ClassInfo<EmissionModule>& c) {
    c.Field("enabled", &EmissionModule::enabled);
    c.Field("rateOverTime", &EmissionModule::rateOverTime);
    c.Field("bursts", &EmissionModule::bursts);
}

void ParticleSystem::CollisionModule::Bind(ClassInfo<CollisionModule>& c) {
    c.Field("enabled", &CollisionModule::enabled);
    c.Field("type", &CollisionModule::type);
    c.Field("dampen", &CollisionModule::dampen);
    c.Field("bounce", &CollisionModule::bounce);
    c.Field("lifetimeLoss", &CollisionModule::lifetimeLoss);
    c.Field("planes", &CollisionModule::planes);
}

void ParticleSystem::CollisionModule::SetPlane(int index, Transform* plane) {
    if (index < 0) return;
    // Grows the list as needed: index 2 on an empty list leaves slots 0 and 1 null, which Collide
    // skips.
    if (static_cast<std::size_t>(index) >= planes.size()) planes.resize(static_cast<std::size_t>(index) + 1);
    planes[static_cast<std::size_t>(index)] = plane;
}

Transform* ParticleSystem::CollisionModule::GetPlane(int index) const {
    if (index < 0 || index >= planeCount()) return nullptr;
    return planes[static_cast<std::size_t>(index)].get();
}

void ParticleSystem::EmissionModule::SetBurst(int i, ParticleBurst b) {
    // Unlike SetPlane this never grows the list; an index out of range is ignored.
    if (i >= 0 && i < burstCount()) bursts[static_cast<std::size_t>(i)] = b;
}

ParticleSystem::ParticleSystem() { RenderSystem::Init(); }
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
    // Starts this system alone, as each child system has its own `playOnAwake`.
    if (main.playOnAwake) Play(false);
}

Vector3 ParticleSystem::gravity() { return RenderSystem::particleGravity(); }
// The value lives in RenderSystem, not in this component, so other particle systems see the change
// too.
void ParticleSystem::setGravity(Vector3 g) { RenderSystem::particleGravity() = g; }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

// A paused system resumes where it was, and one still emitting is left alone. Otherwise emission
// restarts from time zero, also for a stopped system whose last particles are still alive; those
// stay.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        if (p->paused_) {
            p->paused_ = false;
            continue;
        }
        if (p->playing_ && p->emitting_) continue;
        p->playing_ = true;
        p->emitting_ = true;
        p->time_ = 0;
        p->delayLeft_ = std::max(p->main.startDelay, 0.0f);
        p->rateCarry_ = 0;
        p->burstsDone_.assign(p->emission.bursts.size(), 0);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->emitting_ = false;
        // Without this, particles left by a plain stop would stay frozen, as Simulate returns
        // early while paused. They now live out their time, and Simulate then ends playing.
        p->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
        if (p->particles_.empty()) p->playing_ = false;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren))
        if (p->playing_) p->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->particles_.clear();
        // A system that still emits plays on and refills; a stopped one has nothing left to show
        // and ends.
        if (!p->emitting_) p->playing_ = false;
    }
}

const Transform* ParticleSystem::SpaceTransform() const {
    switch (main.simulationSpace) {
        case ParticleSystemSimulationSpace::World:
            return nullptr;
        case ParticleSystemSimulationSpace::Custom:
            // A custom space without a transform falls back to world space.
            return main.customSimulationSpace ? main.customSimulationSpace.get() : nullptr;
        case ParticleSystemSimulationSpace::Local:
        default:
            return transform();
    }
}

Vector3 ParticleSystem::WorldToSimulation(Vector3 world) const {
    const Transform* t = SpaceTransform();
    return t ? t->InverseTransformPoint(world) : world;
}

Vector3 ParticleSystem::SimulationToWorld(Vector3 simulation) const {
    const Transform* t = SpaceTransform();
    return t ? t->TransformPoint(simulation) : simulation;
}

void ParticleSystem::EmitOne(const EmitParams* params) {
    // At the limit new particles are dropped and the old ones kept. A negative limit counts as 0.
    if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
    Particle p;
    const Transform* space = SpaceTransform();
    const Vector3 origin = transform()->position();
    const Vector3 dir = transform()->forward() * main.startSpeed;
    p.position = space ? space->InverseTransformPoint(origin) : origin;
    p.velocity = space ? space->InverseTransformVector(dir) : dir;
    p.startLifetime = main.startLifetime;
    p.startSize = main.startSize;
    p.startColor = main.startColor;
    if (params) {
        // Position and velocity from `params` are taken as already in simulation space, unlike the
        // defaults above, which are converted from world space.
        if (params->hasPosition) p.position = params->position;
        if (params->hasVelocity) p.velocity = params->velocity;
        if (params->hasLifetime) p.startLifetime = params->startLifetime;
        if (params->hasSize) p.startSize = params->startSize;
        if (params->hasColor) p.startColor = params->startColor;
    }
    p.remainingLifetime = p.startLifetime;
    // Written as a negation so that a NaN lifetime is refused along with zero and negative ones.
    if (!(p.remainingLifetime > 0)) return;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i) EmitOne(&params);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> list, int count) {
    const std::size_t n = std::min(list.size(), static_cast<std::size_t>(std::max(count, 0)));
    particles_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    // Entries with no life left are dropped, so fewer than `count` particles may remain.
    std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0); });
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (paused_ || !(deltaSeconds > 0)) return;
    // A negative simulation speed counts as 0, so time never runs backwards.
    const double dt = static_cast<double>(deltaSeconds) * std::max(main.simulationSpeed, 0.0f);
    const float fdt = static_cast<float>(dt);

    // Move and age what lives (gravity is a world direction: into the simulation space).
    const Transform* space = SpaceTransform();
    const Vector3 g = gravity() * main.gravityModifier;
    const Vector3 fall = space ? space->InverseTransformVector(g) : g;
    const bool collide =
        collision.enabled && collision.type == ParticleSystemCollisionType::Planes && !collision.planes.empty();
    for (Particle& p : particles_) {
        const Vector3 before = p.position;
        // Velocity changes before position, so gravity acts within the same step: from rest, a
        // fall of 10 over 0.1 s gives speed 1 and a move of 0.1.
        p.velocity = p.velocity + fall * fdt;
        p.position = p.position + p.velocity * fdt;
        p.remainingLifetime -= fdt;
        if (collide) Collide(p, before);
    }
    // Comes after Collide, which may have used up a particle's remaining life.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (playing_ && emitting_) {
        double left = dt;
        // Time beyond the delay still emits in this call: a delay of 0.3 and a step of 0.5 leave
        // 0.2.
        if (delayLeft_ > 0) {
            const double used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
        }
        // The lower limit keeps the loop below moving: a looping system of zero duration would
        // take steps of zero and never finish.
        const double duration = std::max(main.duration, 0.05f);
        while (left > 0 && emitting_) {
            // Steps stop at the end of a cycle. With duration 1, time 0.8 and 0.5 left, the first
            // step takes 0.2 and the next one 0.3 of the new cycle.
            const double step = std::min(left, duration - time_);
            const double from = time_, to = time_ + step;
            if (emission.enabled) {
                // The fraction carries over, so the rate holds at any step length: 10 per second
                // over 0.125 s gives 1.25, emitting 1 and keeping 0.25.
                rateCarry_ += step * std::max(emission.rateOverTime, 0.0f);
                const int n = static_cast<int>(rateCarry_);
                rateCarry_ -= n;
                Emit(n);
                // The burst list may have changed since Play; the counters must match its size
                // before they are indexed below.
                if (burstsDone_.size() != emission.bursts.size()) burstsDone_.assign(emission.bursts.size(), 0);
                for (std::size_t b = 0; b < emission.bursts.size(); ++b) {
                    const ParticleBurst& burst = emission.bursts[b];
                    // Zero or less means repeating until the cycle ends; the large number merely
                    // stands in for no limit.
                    const int cycles = burst.cycleCount <= 0 ? 1 << 20 : burst.cycleCount;
                    while (burstsDone_[b] < cycles) {
                        // A burst at 0.5 repeating every 0.25 is due at 0.5, 0.75 and 1.0; with a
                        // duration of 1 the third is not emitted.
                        const double at = burst.time + burstsDone_[b] * std::max(burst.repeatInterval, 0.0001f);
                        if (at > to || at >= duration) break;
                        // Moments already past are counted but not emitted. One exactly at `to`
                        // fires now, and its counter keeps the next step, which starts there, from
                        // firing it again.
                        if (at >= from) Emit(burst.count);
                        ++burstsDone_[b];
                    }
                }
            }
            time_ = to;
            left -= step;
            if (time_ >= duration) {
                if (main.loop) {
                    time_ = 0;
                    // Cleared so the bursts fire again in the new cycle.
                    burstsDone_.assign(emission.bursts.size(), 0);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Collide(Particle& p, Vector3 before) const {
    // Planes are world objects: test in world space, write back in the simulation space.
    const Transform* space = SpaceTransform();
    const Vector3 from = space ? space->TransformPoint(before) : before;
    Vector3 at = space ? space->TransformPoint(p.position) : p.position;
    Vector3 velocity = space ? space->TransformVector(p.velocity) : p.velocity;
    bool hit = false;
    for (const Ref<Transform>& planeRef : collision.planes) {
        const Transform* plane = planeRef.get();
        if (plane == nullptr) continue;
        const Vector3 n = plane->up();
        const Vector3 origin = plane->position();
        const float was = Vector3::Dot(from - origin, n);
        const float now = Vector3::Dot(at - origin, n);
        // Only a pass from the front, or from the plane itself, to behind it counts as a hit.
        if (was < 0 || now >= 0) continue;  // below it already, or not through it
        // `now` is negative here, so this moves the point back along the normal onto the plane.
        at = at - n * now;
        const float vn = Vector3::Dot(velocity, n);
        // Bounce scales the reflected part: an approach speed of 4 with bounce 0.5 leaves at 2,
        // and bounce 0 only removes the motion into the plane.
        if (vn < 0) velocity = velocity - n * (vn * (1 + std::clamp(collision.bounce, 0.0f, 1e6f)));
        velocity = velocity * (1 - std::clamp(collision.dampen, 0.0f, 1.0f));
        hit = true;
    }
    if (!hit) return;
    p.position = space ? space->InverseTransformPoint(at) : at;
    p.velocity = space ? space->InverseTransformVector(velocity) : velocity;
    // The loss is a share of the starting lifetime: 0.25 of 4 s takes 1 s per step with a hit,
    // however many planes were struck.
    if (collision.lifetimeLoss > 0) p.remainingLifetime -= p.startLifetime * collision.lifetimeLoss;
}

void ParticleSystem::HashState(Fnv1a64& h) const {
    // The three flags take one bit each, so every combination hashes differently. Particles follow
    // in list order, which makes their order part of the hash.
    h.U32((playing_ ? 1u : 0u) | (emitting_ ? 2u : 0u) | (paused_ ? 4u : 0u));
    h.F64(time_);
    h.U64(particles_.size());
    for (const Particle& p : particles_) {
        h.F32(p.position.x);
        h.F32(p.position.y);
        h.F32(p.position.z);
        h.F32(p.remainingLifetime);
    }
}

void ParticleSystem::Bind(ClassInfo<ParticleSystem>& c) {
    c.Field("main", &ParticleSystem::main);
    c.Field("emission", &ParticleSystem::emission);
    c.Field("collision", &ParticleSystem::collision);
    // By name (animation events, messages) they act on the children too, as the defaults do.
    c.Method("Play", &ParticleSystem::PlayWithChildren);
    c.Method("Stop", &ParticleSystem::StopWithChildren);
    c.Method("Clear", &ParticleSystem::ClearWithChildren);
}

}  // namespace engine
