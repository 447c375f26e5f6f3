#include <cmath>

#include <gtest/gtest.h>

#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"
#include "tests/harness/MathExpect.h"

using namespace engine;

namespace {

// The launch lands on the aimed point after its flight time under gravity, for distances on
// both clamps, between them, across a height step, and at no distance at all.
TEST(EnemyThrow, FlightTimeFromDistanceAndALaunchThatLandsOnThePoint) {
    struct Case {
        Vector3 from, to;
        float time;
    };
    const float g = -9.81f;
    for (auto [from, to, time] : {
             Case{{0, 1, 0}, {1, 0, 0}, 1 * 0.4f},                                              // short: factor 0.4
             Case{{0, 1, 0}, {0, 0, 6}, 6 * (0.5428f - 0.035714f * 6)},                         // between the clamps
             Case{{2, 1.5f, 2}, {2 + 8, 0, 2 + 6}, 10 * std::fmax(0.5428f - 0.35714f, 0.15f)},  // 10 away
             Case{{0, 1, 0}, {0, 0, 14}, 14 * 0.15f},                                           // far: factor 0.15
             Case{{0, 0, 0}, {3, 2, -4}, 5 * (0.5428f - 0.035714f * 5)},                        // thrown uphill
             Case{{1, 1, 1}, {1, 0, 1}, 0.15f},                                                 // straight below
             Case{{1, 1, 1}, {1 + 5e-6f, 0, 1}, 0.15f},                                         // within 1e-5
         }) {
        const Enemy::Throw t = Enemy::BallisticThrow(from, to, g);
        EXPECT_NEAR(t.time, time, 1e-4f) << to.x << "," << to.z;
        ASSERT_TRUE(std::isfinite(t.velocity.x) && std::isfinite(t.velocity.y) && std::isfinite(t.velocity.z));
        const Vector3 landed = from + t.velocity * t.time + Vector3{0, g, 0} * (t.time * t.time * 0.5f);
        harness::ExpectNear(landed, to, 1e-3f);
    }
    EXPECT_EQ(Enemy::BallisticThrow({1, 1, 1}, {1, 0, 1}, g).velocity.x, 0) << "no horizontal speed at d = 0";
}

}  // namespace
