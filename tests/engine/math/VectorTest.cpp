#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/harness/MathExpect.h"

using engine::Vector2;
using engine::Vector3;

using harness::ExpectNear;

TEST(Vector3, NormalizeGivesZeroAtOrBelowOneHundredThousandth) {
    struct Case {
        float length;
        bool zero;
    };
    for (auto [length, zero] :
         {Case{1e-5f, true}, Case{0.9e-5f, true}, Case{0, true}, Case{1.1e-5f, false}, Case{3, false}}) {
        const Vector3 n = Vector3(0, length, 0).normalized();
        if (zero) {
            EXPECT_EQ(n, Vector3::zero()) << length;
        } else {
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-6f) << length;
        }
    }
    EXPECT_EQ(Vector2(1e-5f, 0).normalized(), Vector2::zero());
    EXPECT_NEAR(Vector2(3, 4).normalized().x, 0.6f, 1e-6f);
}

TEST(Vector3, AngleIsUnsignedDegreesAndZeroForDegenerateInput) {
    struct Case {
        Vector3 a, b;
        float degrees;
    };
    for (auto [a, b, degrees] :
         {Case{Vector3::forward(), Vector3::right(), 90}, Case{Vector3::forward(), Vector3::back(), 180},
          Case{Vector3::forward(), Vector3(0, 0, 5), 0}, Case{Vector3::forward(), Vector3(1, 0, 1), 45},
          Case{Vector3::zero(), Vector3::up(), 0},
          // |a||b| = 1e-16 < 1e-15: counted as no angle even though both are non-zero.
          Case{Vector3(1e-8f, 0, 0), Vector3(0, 1e-8f, 0), 0}}) {
        EXPECT_NEAR(Vector3::Angle(a, b), degrees, 2e-3f) << a.x << "," << a.y << "," << a.z;
    }
    // Parallel vectors: rounding can push the normalised dot past ±1; it is clamped, never NaN.
    int pastOne = 0;
    for (int i = 1; i < 200; ++i) {
        const Vector3 v(0.1f * i, 0.37f * i + 1, 0.013f * i * i);
        for (float k : {3.0f, -7.0f, 0.3f}) {
            const float angle = Vector3::Angle(v, v * k);
            ASSERT_FALSE(std::isnan(angle)) << i;
            EXPECT_NEAR(angle, k > 0 ? 0.0f : 180.0f, 0.05f) << i;
            const float dot = Vector3::Dot(v, v * k) / std::sqrt(v.sqrMagnitude() * (v * k).sqrMagnitude());
            pastOne += std::fabs(dot) > 1.0f;
        }
    }
    EXPECT_GT(pastOne, 0);  // the clamp was exercised
    EXPECT_NEAR(Vector2::Angle({1, 0}, {0, -1}), 90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle({0, 0}, {0, 1}), 0.0f);
}

TEST(Vector3, SignedAngleAboutWorldUpIsPositiveTurningRight) {
    // Left-handed: from forward, turning toward +x (right) about +y is clockwise seen from above.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3(1, 5, 1), Vector3::up()), 78.9042f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-4f);
}

TEST(Vector3, MoveTowardsNeverOvershoots) {
    const Vector3 from(0, 0, 0), to(3, 4, 0);  // 5 apart
    ExpectNear(Vector3::MoveTowards(from, to, 1), {0.6f, 0.8f, 0});
    EXPECT_EQ(Vector3::MoveTowards(from, to, 5), to);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 100), to);
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1), to);
    ExpectNear(Vector3::MoveTowards(from, to, -1), {-0.6f, -0.8f, 0});  // negative steps back away
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 2}, 3), Vector2(0, 2));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 2}, 0.5f), Vector2(0, 0.5f));
}

TEST(Vector3, ProjectionsGuardAgainstAZeroNormal) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0, 10, 0)), Vector3(1, 0, 3));  // normal need not be unit
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 0, 2)), Vector3(0, 0, 3));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
}

TEST(Vector3, RotateTowardsTurnsByAtMostTheGivenAngle) {
    const Vector3 r = Vector3::RotateTowards(Vector3::forward() * 2, Vector3::right() * 4, 30 * 3.1415927f / 180, 1);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), r), 30.0f, 1e-3f);
    EXPECT_NEAR(r.magnitude(), 3.0f, 1e-5f);
    // Within reach: lands on the target direction and length.
    ExpectNear(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 2.0f, 1.0f), Vector3::right());
    // Opposite directions still turn (about some perpendicular axis) rather than stall.
    const Vector3 half = Vector3::RotateTowards(Vector3::forward(), Vector3::back(), 3.1415927f / 2, 0);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), half), 90.0f, 1e-3f);
}

TEST(Vector3, LerpAndSlerpClampTheirFactorUnlessUnclamped) {
    const Vector3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 0, 0));
    const Vector3 mid = Vector3::Slerp(Vector3::forward(), Vector3::right() * 3, 0.5f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), mid), 45.0f, 1e-3f);
    EXPECT_NEAR(mid.magnitude(), 2.0f, 1e-5f);
    ExpectNear(Vector3::Slerp(Vector3::forward(), Vector3::right(), 7), Vector3::right());
}

TEST(Vector3, ZeroTestsUseSquaredLengthBelowOneTenBillionth) {
    EXPECT_TRUE(Vector3::ApproximatelyZero(Vector3(0.9e-5f, 0, 0)));   // 0.81e-10
    EXPECT_FALSE(Vector3::ApproximatelyZero(Vector3(1.1e-5f, 0, 0)));  // 1.21e-10
    EXPECT_TRUE(Vector3::Approximately(Vector3(1, 1, 1), Vector3(1, 1, 1.000005f)));
    EXPECT_FALSE(Vector3::Approximately(Vector3(1, 1, 1), Vector3(1, 1, 1.001f)));
}

TEST(Vector3, SmoothDampSettlesOnTheTargetWithoutPassingIt) {
    Vector3 position(0, 0, 0), velocity;
    const Vector3 target(10, 0, 0);
    for (int frame = 0; frame < 600; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 1.0f / 60);
        ASSERT_LE(position.x, target.x + 1e-4f) << frame;
    }
    EXPECT_NEAR(position.x, 10.0f, 1e-3f);
}
