#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"

using engine::Quaternion;
using engine::Random;
using engine::Vector3;

namespace {

std::vector<int> Draws(int seed, int count) {
    Random::InitState(seed);
    std::vector<int> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

}  // namespace

TEST(Random, SameSeedSameDrawsOnEveryMachine) {
    EXPECT_EQ(Draws(238, 50), Draws(238, 50));
    EXPECT_NE(Draws(238, 50), Draws(476, 50));
    // Pinned: the algorithm is part of the replay contract (level × 238 and friends).
    // Change these only with a note saying why every replayed level changes.
    Random::InitState(238);
    EXPECT_EQ(Random::state(), (Random::State{238u, 1862384615u, 1351532836u, 2779412277u}));
    EXPECT_EQ(Random::Range(0, 1000), 518);
    EXPECT_EQ(Random::Range(0, 1000), 111);
    EXPECT_FLOAT_EQ(Random::value(), 0.88159394f);
}

TEST(Random, SplitMix64GivesTheReferenceSequence) {
    // The published SplitMix64 outputs from state 0; GUIDs and simulated ad fills rely on them.
    std::uint64_t state = 0;
    for (const std::uint64_t expected : {0xE220A8397B1DCDAFull, 0x6E789E6AA1B965F4ull, 0x06C45D188009454Full})
        EXPECT_EQ(Random::SplitMix64(state), expected);
    EXPECT_EQ(state, 3 * 0x9E3779B97F4A7C15ull);
}

TEST(Random, AStreamOfItsOwnLeavesTheSharedSequenceAlone) {
    Random::InitState(238);
    const Random::State shared = Random::state();
    std::uint64_t stream = 0, again = 0;
    for (int i = 0; i < 20; ++i) {
        const float draw = Random::Range(stream, -5.0f, 5.0f);
        EXPECT_GE(draw, -5.0f);
        EXPECT_LE(draw, 5.0f);
        EXPECT_EQ(draw, Random::Range(again, -5.0f, 5.0f)) << "the same stream, the same draws";
    }
    EXPECT_EQ(stream, 20 * 0x9E3779B97F4A7C15ull);
    EXPECT_EQ(Random::state(), shared);
    EXPECT_EQ(Random::Range(0, 1000), 518) << "the shared draws go on as if no stream had drawn";
}

TEST(Random, RestoredStateContinuesTheSequence) {
    Random::InitState(16344);
    Random::Range(0, 10);
    const Random::State saved = Random::state();
    const std::vector<float> first = {Random::value(), Random::value(), Random::Range(-5.0f, 5.0f)};
    Random::InitState(1);
    Random::Range(0, 10);
    Random::setState(saved);
    EXPECT_EQ(first, (std::vector<float>{Random::value(), Random::value(), Random::Range(-5.0f, 5.0f)}));
    // The all-zero state would stick at zero forever; it reads as seed 0.
    Random::setState({});
    const Random::State zeroSeed = Random::state();
    Random::InitState(0);
    EXPECT_EQ(zeroSeed, Random::state());
}

TEST(Random, SeedScopeRestoresThePreviousState) {
    Random::InitState(5);
    Random::value();
    const Random::State before = Random::state();
    int inside = 0;
    {
        Random::SeedScope scope(3 * 12384);
        inside = Random::Range(0, 100);
        Random::value();
    }
    EXPECT_EQ(Random::state(), before);
    Random::SeedScope again(3 * 12384);
    EXPECT_EQ(Random::Range(0, 100), inside);
}

TEST(Random, IntegerRangeExcludesItsUpperBound) {
    Random::InitState(42);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 20000; ++i) {
        const int v = Random::Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 7;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxMinusOne);
    // Empty and inverted ranges give the minimum and leave the sequence alone.
    const Random::State s = Random::state();
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, -2), 4);
    EXPECT_EQ(Random::state(), s);
    // The widest range does not overflow.
    for (int i = 0; i < 100; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    // value() is k / (2^23 - 1): 0 and 1 themselves are draws; over many draws both ends come close.
    Random::InitState(7);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float v = Random::Range(0.6f, 1.4f);
        ASSERT_GE(v, 0.6f);
        ASSERT_LE(v, 1.4f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::fmin(lo, u);
        hi = std::fmax(hi, u);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    const float reversed = Random::Range(5.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 5.0f);
}

TEST(Random, GeometricDrawsStayOnOrInsideTheUnitShapes) {
    Random::InitState(99);
    Vector3 sum;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f);
        const Vector3 d = Random::onUnitSphere();
        ASSERT_NEAR(d.magnitude(), 1.0f, 1e-6f);
        sum += d;
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Directions spread evenly: their mean is near the centre.
    EXPECT_LT((sum / 5000.0f).magnitude(), 0.05f);
}
