#pragma once
#include <span>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Fnv1a64;

/// Space particle positions and velocities are kept in.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };
/// What Stop does with live particles.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

/// What the collision module collides with (only planes are simulated).
enum class ParticleSystemCollisionType { Planes = 0, World = 1 };

/// One live particle, in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;             ///< Units per second.
    float startLifetime = 5;      ///< Seconds.
    float remainingLifetime = 5;  ///< Seconds; the particle dies at 0.
    float startSize = 1;
    Color startColor = Color::white();
};

/// A burst of the emission module: `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 30;
    int cycleCount = 1;  ///< Repeats within one duration (0 = every interval forever).
    float repeatInterval = 0.01f;
    static void Bind(ClassInfo<ParticleBurst>& c);
};

/// Overrides for one Emit call (unset values come from the main module).
struct EmitParams {
    bool hasPosition = false;
    Vector3 position;  ///< Simulation-space position.
    bool hasVelocity = false;
    Vector3 velocity;
    bool hasLifetime = false;
    float startLifetime = 0;
    bool hasSize = false;
    float startSize = 0;
    bool hasColor = false;
    Color startColor;

    void setPosition(Vector3 p) { position = p, hasPosition = true; }
    void setVelocity(Vector3 v) { velocity = v, hasVelocity = true; }
    void setStartLifetime(float s) { startLifetime = s, hasLifetime = true; }
    void setStartSize(float s) { startSize = s, hasSize = true; }
    void setStartColor(Color c) { startColor = c, hasColor = true; }
};

/// Particles as state: emitted by rate and bursts or by code, moved by their velocity and gravity
/// each frame (in the Animation phase, game time), readable and writable by code. New particles
/// start at the system's origin moving along its forward axis at startSpeed. Play, Stop and Clear
/// act on child systems too unless told otherwise.
class ParticleSystem : public Component {
public:
    /// The main module.
    struct MainModule {
        float duration = 5.0f;  ///< Seconds of one cycle.
        bool loop = true;
        float startDelay = 0;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0;  ///< Times the global gravity.
        float simulationSpeed = 1.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        Ref<Transform> customSimulationSpace;
        int maxParticles = 1000;
        bool playOnAwake = true;
        static void Bind(ClassInfo<MainModule>& c);
    };
    /// The emission module.
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  ///< Particles per second.
        std::vector<ParticleBurst> bursts;
        [[nodiscard]] int burstCount() const { return static_cast<int>(bursts.size()); }
        void SetBursts(std::vector<ParticleBurst> list) { bursts = std::move(list); }
        [[nodiscard]] ParticleBurst GetBurst(int i) const {
            return i >= 0 && i < burstCount() ? bursts[static_cast<std::size_t>(i)] : ParticleBurst{};
        }
        void SetBurst(int i, ParticleBurst b);
        static void Bind(ClassInfo<EmissionModule>& c);
    };

    /// The collision module: infinite planes given by transforms (a plane passes through the
    /// transform's position, its normal is the transform's up axis). A particle moving from the
    /// normal's side through a plane is put back on it; the normal part of its velocity is
    /// reversed and scaled by `bounce`, then the whole velocity is scaled by 1 - `dampen`.
    /// Particles already below a plane pass through it.
    struct CollisionModule {
        bool enabled = false;
        ParticleSystemCollisionType type = ParticleSystemCollisionType::Planes;
        float dampen = 0;        ///< Fraction of speed lost at each collision, 0..1.
        float bounce = 1;        ///< Fraction of the normal speed kept, reversed.
        float lifetimeLoss = 0;  ///< Fraction of the start lifetime lost at each collision.
        std::vector<Ref<Transform>> planes;
        [[nodiscard]] int planeCount() const { return static_cast<int>(planes.size()); }
        /// Sets plane `index`, growing the list as needed.
        void SetPlane(int index, Transform* plane);
        [[nodiscard]] Transform* GetPlane(int index) const;
        static void Bind(ClassInfo<CollisionModule>& c);
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;
    CollisionModule collision;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    void PlayWithChildren() { Play(true); }
    void StopWithChildren() { Stop(true); }
    void ClearWithChildren() { Clear(true); }
    /// True from Play until it has stopped emitting and its last particle died (paused counts).
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    /// Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    /// Live particles (the idle test of effect pools).
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Emits `count` particles now (whether playing or not).
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    /// Copies the live particles into `out` (resized to fit); returns the count.
    int GetParticles(std::vector<Particle>& out) const;
    /// Copies up to out.size() live particles; returns the count copied.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles with the first `count` of `particles`; those with no
    /// remaining lifetime die at once.
    void SetParticles(std::span<const Particle> particles, int count);
    void SetParticles(std::span<const Particle> particles) {
        SetParticles(particles, static_cast<int>(particles.size()));
    }
    const std::vector<Particle>& particles() const { return particles_; }

    /// Converts between world space and this system's simulation space.
    Vector3 WorldToSimulation(Vector3 world) const;
    Vector3 SimulationToWorld(Vector3 simulation) const;

    /// Advances by `deltaSeconds` of game time (the frame does this).
    void Simulate(float deltaSeconds);
    void HashState(Fnv1a64& h) const;

    /// Gravity particles fall by (× gravityModifier); the physics module may set the scene's.
    static Vector3 gravity();
    static void setGravity(Vector3 g);

    void Awake() override;

    static void Bind(ClassInfo<ParticleSystem>& c);

private:
    const Transform* SpaceTransform() const;
    void EmitOne(const EmitParams* params);
    void Collide(Particle& p, Vector3 before) const;
    std::vector<ParticleSystem*> Family(bool withChildren);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    double time_ = 0;  // seconds into the current cycle
    double delayLeft_ = 0;
    double rateCarry_ = 0;         // fractional particles owed by the rate
    std::vector<int> burstsDone_;  // per burst: repeats fired this cycle
};

}  // namespace engine
