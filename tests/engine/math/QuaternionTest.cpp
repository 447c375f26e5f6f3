#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "tests/harness/MathExpect.h"

using engine::Quaternion;
using engine::Vector3;

using harness::ExpectNear;
using harness::ExpectSameRotation;

TEST(Quaternion, AxesAreLeftHandedWithPositivePitchLookingDown) {
    ExpectNear(Quaternion::Euler(30, 0, 0) * Vector3::forward(), {0, -0.5f, 0.8660254f});  // pitch down
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());        // yaw right
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());             // roll
    // z first, then x, then y: the roll does not move the forward axis.
    ExpectNear(Quaternion::Euler(30, 40, 50) * Vector3::forward(), Quaternion::Euler(30, 40, 0) * Vector3::forward());
    // Dragging up gives a negative pitch, read back in 0..360.
    EXPECT_NEAR(Quaternion::Euler(-10, 0, 0).eulerAngles().x, 350.0f, 1e-3f);
}

TEST(Quaternion, EulerAnglesRoundTripAndReadInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    for (auto [in, out] : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{10, 20, 30}, {10, 20, 30}},
                           Case{{-10, -20, -30}, {350, 340, 330}}, Case{{65, 32, 0}, {65, 32, 0}},
                           Case{{89.9f, 45, 30}, {89.9f, 45, 30}}, Case{{-89.9f, 10, 5}, {270.1f, 10, 5}},
                           Case{{0, 720 + 15, 0}, {0, 15, 0}}, Case{{0, -0.0001f, 0}, {0, 359.9999f, 0}},
                           // Pitch beyond 90 reads back as the equivalent pose with yaw and roll flipped.
                           Case{{100, 0, 0}, {80, 180, 180}}}) {
        const Vector3 e = Quaternion::Euler(in).eulerAngles();
        EXPECT_GE(e.x, 0.0f);
        EXPECT_LT(e.x, 360.0f);
        EXPECT_GE(e.y, 0.0f);
        EXPECT_LT(e.y, 360.0f);
        ExpectNear(e, out, 2e-3f);
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(in));
    }
    // Straight down: roll folds into yaw, the rotation stays the same.
    const Quaternion down = Quaternion::Euler(90, 30, 20);
    ExpectSameRotation(Quaternion::Euler(down.eulerAngles()), down);
    EXPECT_EQ(Quaternion::Euler(down.eulerAngles()).eulerAngles().z, 0.0f);
}

TEST(Quaternion, LookRotationPointsForwardWithUpAsHinted) {
    const Quaternion q = Quaternion::LookRotation(Vector3(1, 0, 1), Vector3::up());
    ExpectNear(q * Vector3::forward(), Vector3(1, 0, 1).normalized());
    ExpectNear(q * Vector3::up(), Vector3::up());
    EXPECT_NEAR(q.eulerAngles().y, 45.0f, 1e-3f);
    // Up hint not perpendicular: up is made perpendicular, staying on the hint's side.
    const Quaternion tilted = Quaternion::LookRotation(Vector3::forward(), Vector3(1, 1, 0));
    ExpectNear(tilted * Vector3::up(), Vector3(1, 1, 0).normalized());
    // Looking down is a positive pitch.
    EXPECT_NEAR(Quaternion::LookRotation(Vector3(0, -1, 1)).eulerAngles().x, 45.0f, 1e-3f);
    // Degenerate input.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3(0, 0, 1e-6f)), Quaternion::identity());
    for (Vector3 f : {Vector3::up(), Vector3::down() * 3}) {
        const Quaternion straight = Quaternion::LookRotation(f, Vector3::up());
        ExpectNear(straight * Vector3::forward(), f.normalized());
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(straight, straight)), 1.0f, 1e-6f);
    }
}

TEST(Quaternion, AngleUsesTheClampedAbsoluteDot) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // q and -q are one rotation.
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f);
    // |dot| above 0.999999 counts as 0 (about 0.16 degrees).
    EXPECT_EQ(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.1f, 0)), 0.0f);
    EXPECT_GT(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.2f, 0)), 0.1f);
}

TEST(Quaternion, InterpolationsClampAndTakeTheShorterArc) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);  // 20 degrees the short way
    for (auto interpolate : {&Quaternion::Slerp, &Quaternion::Lerp}) {
        EXPECT_NEAR(Quaternion::Angle(interpolate(a, b, 0.5f), Quaternion::identity()), 0.0f, 1e-3f);
        ExpectSameRotation(interpolate(a, b, 2), b);
        ExpectSameRotation(interpolate(a, b, -1), a);
    }
    EXPECT_NEAR(Quaternion::SlerpUnclamped(a, b, 2).eulerAngles().y, 330.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.25f).eulerAngles().y, 22.5f,
                1e-3f);
}

TEST(Quaternion, RotateTowardsStopsOnTheTarget) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::RotateTowards(from, to, 30).eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 90), to);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
    EXPECT_EQ(Quaternion::RotateTowards(from, from, 5), from);
}

TEST(Quaternion, FromToRotationHandlesOppositeVectors) {
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back());
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down() * 2) * Vector3::up(), Vector3::down());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, InverseUndoesAndAngleAxisReadsBack) {
    const Quaternion q = Quaternion::Euler(20, 130, -40);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    const Vector3 p(1, 2, 3);
    ExpectNear(Quaternion::Inverse(q) * (q * p), p, 1e-5f);
    float degrees = 0;
    Vector3 axis;
    Quaternion::AngleAxis(75, Vector3(0, 2, 0)).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 75.0f, 1e-3f);
    ExpectNear(axis, Vector3::up());
}
