#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

/*
 * The shared generator. Everything below is fixed: changing any step changes every replayed level.
 *
 * Core: Marsaglia's xorshift128 on four 32-bit words (s0, s1, s2, s3), period 2^128 - 1:
 *     t  = s0 ^ (s0 << 11)
 *     s0 = s1;  s1 = s2;  s2 = s3
 *     s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8)
 *     the draw is the new s3.
 *
 * Seeding, InitState(seed): s0 = (uint32) seed, and each next word from the one before,
 *     s[i] = 1812433253 * s[i-1] + 1   (mod 2^32).
 * Seed 0 gives s1 = 1 and any other seed a non-zero s0, so the state is never all zero (which
 * xorshift could not leave). The state before any seeding is that of seed 0.
 *
 * Draws (each "draw" is one step of the core):
 *   Range(int min, int max): empty (max <= min) gives min without a draw. Otherwise n = max - min
 *       (as an unsigned 32-bit count); draws below 2^32 - (2^32 mod n) are accepted, others are
 *       redrawn, and the result is min + draw mod n. Exactly uniform.
 *   value(): k = draw >> 9 (the top 23 bits), result k / 8388607 (= 2^23 - 1) in float, so both 0
 *       and 1 come out.
 *   Range(float a, float b): t = value(), result t*b + (1-t)*a, kept within [a, b]: t = 0 gives a
 *       and t = 1 gives b exactly.
 *   Range(stream, float a, float b): not the shared core: z = SplitMix64(stream), t = (z >> 41)
 *       (its top 23 bits) / 8388607, then as Range(float a, float b).
 *   insideUnitCircle: x = Range(-1, 1), y = Range(-1, 1), repeated until x² + y² <= 1.
 *   insideUnitSphere: the same with x, y, z.
 *   onUnitSphere: points of the cube as above, repeated until 1e-4 < |p|² <= 1, then p / |p|.
 *   rotation: Marsaglia's 4D method: (x1, y1) with s1 = x1² + y1² < 1, then (x2, y2) with
 *       0 < s2 = x2² + y2² < 1 (each pair redrawn until it fits), k = sqrt((1 - s1) / s2),
 *       q = (x1, y1, x2 k, y2 k). Uniform over rotations.
 *
 * Only +, -, *, / and sqrt are used, all exactly rounded by IEEE 754, and the build turns off
 * fused multiply-add contraction, so the same seed gives bit-identical results on every machine.
 * No trigonometry: libm's sin and cos differ between platforms in the last bit.
 */

namespace engine {
namespace {

constexpr Random::State SeedState(int seed) {
    Random::State s;
    s.s0 = static_cast<std::uint32_t>(seed);
    s.s1 = 1812433253u * s.s0 + 1u;
    s.s2 = 1812433253u * s.s1 + 1u;
    s.s3 = 1812433253u * s.s2 + 1u;
    return s;
}

Random::State g_state = SeedState(0);

std::uint32_t Next() {
    Random::State& s = g_state;
    const std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Signed() { return Random::Range(-1.0f, 1.0f); }

// t in [0, 1] to [a, b], both ends exact.
float Between(float t, float a, float b) {
    const float r = t * b + (1.0f - t) * a;
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

}  // namespace

void Random::InitState(int seed) { g_state = SeedState(seed); }

Random::State Random::state() { return g_state; }

void Random::setState(State s) { g_state = s == State{} ? SeedState(0) : s; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint32_t n = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint32_t remainder = (0u - n) % n;  // 2^32 mod n
    std::uint32_t draw = Next();
    if (remainder != 0) {
        while (draw >= 0u - remainder) draw = Next();  // the incomplete last block would bias low values
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % n);
}

float Random::value() { return static_cast<float>(Next() >> 9) / 8388607.0f; }

float Random::Range(float minInclusive, float maxInclusive) { return Between(value(), minInclusive, maxInclusive); }

float Random::Range(std::uint64_t& stream, float minInclusive, float maxInclusive) {
    return Between(static_cast<float>(SplitMix64(stream) >> 41) / 8388607.0f, minInclusive, maxInclusive);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        const float s = x * x + y * y + z * z;
        if (s > 1e-4f && s <= 1.0f) {
            const float length = std::sqrt(s);
            return {x / length, y / length, z / length};
        }
    }
}

Quaternion Random::rotation() {
    float x1, y1, s1;
    do {
        x1 = Signed();
        y1 = Signed();
        s1 = x1 * x1 + y1 * y1;
    } while (s1 >= 1.0f);
    float x2, y2, s2;
    do {
        x2 = Signed();
        y2 = Signed();
        s2 = x2 * x2 + y2 * y2;
    } while (s2 >= 1.0f || s2 == 0.0f);
    const float k = std::sqrt((1.0f - s1) / s2);
    return {x1, y1, x2 * k, y2 * k};
}

}  // namespace engine
