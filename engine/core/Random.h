#pragma once
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The one shared random generator of the game. Its algorithm is fixed (see Random.cpp), so a
/// seed gives the same draws on every machine. Level set-up seeds it, draws, then restores the
/// previous state.
class Random {
public:
    /// Full generator state; restoring it continues the sequence exactly.
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    /// Reseeds the generator from a 32-bit seed. Before any call the state is that of seed 0.
    static void InitState(int seed);
    static State state();
    /// Restores a state read with state(). The all-zero state cannot run, so it reads as seed 0.
    static void setState(State s);

    /// Integer in [minInclusive, maxExclusive), uniform; minInclusive, with no draw, when the range is
    /// empty (maxExclusive <= minInclusive).
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1], both ends reachable.
    static float value();
    /// Point inside (or on) the unit sphere.
    static Vector3 insideUnitSphere();
    /// Point inside (or on) the unit circle.
    static Vector2 insideUnitCircle();
    /// Point on the unit sphere (a random direction).
    static Vector3 onUnitSphere();
    /// Uniformly distributed rotation.
    static Quaternion rotation();

    /// SplitMix64: adds 0x9E3779B97F4A7C15 to `state` and returns it mixed, 64 bits per call. A
    /// small fixed generator for streams that must stay apart from the shared one (GUIDs, the
    /// simulated ad fills); the same state gives the same numbers on every machine.
    static std::uint64_t SplitMix64(std::uint64_t& state) {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// Float in [minInclusive, maxInclusive] from a stream of its own: one SplitMix64 step on
    /// `stream`, its top 23 bits mapped as Range(float, float) maps a shared draw. For draws only the
    /// eye sees, which must leave the shared sequence, and with it what a level does, as it was.
    static float Range(std::uint64_t& stream, float minInclusive, float maxInclusive);

    /// Seeds the generator for the lifetime of the scope and puts the previous state back on exit,
    /// so replayable set-up draws leave the rest of the game's sequence untouched.
    class SeedScope {
    public:
        explicit SeedScope(int seed) : saved_(state()) { InitState(seed); }
        ~SeedScope() { setState(saved_); }
        SeedScope(const SeedScope&) = delete;
        SeedScope& operator=(const SeedScope&) = delete;

    private:
        State saved_;
    };
};

}  // namespace engine
