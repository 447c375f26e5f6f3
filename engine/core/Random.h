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

    /// Reseeds the generator from a 32-bit seed.
    static void InitState(int seed);
    static State state();
    static void setState(State s);

    /// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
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
};

}  // namespace engine
