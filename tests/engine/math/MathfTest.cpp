#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

using engine::F32;
using engine::Mathf;

TEST(Mathf, RoundsHalfToEven) {
    struct Case {
        float in;
        float out;
    };
    for (auto [in, out] : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0}, Case{-1.5f, -2},
                           Case{-2.5f, -2}, Case{0.49999997f, 0}, Case{2.5000002f, 3}, Case{-2.4999998f, -2},
                           Case{112.5f, 112}, Case{8388607.5f, 8388608}, Case{1e20f, 1e20f}}) {
        EXPECT_EQ(Mathf::Round(in), out) << in;
        if (std::fabs(out) < 1e9f) {
            EXPECT_EQ(Mathf::RoundToInt(in), static_cast<int>(out)) << in;
        }
    }
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.5f)));  // shows as "-0" nowhere, but keeps the sign like the float
    EXPECT_EQ(Mathf::RoundToInt(2.5), 2);
    EXPECT_EQ(Mathf::RoundToInt(-3.5), -4);
}

TEST(Mathf, IntegerConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Mathf::TruncToInt(2.9f), 2);
    EXPECT_EQ(Mathf::TruncToInt(-2.9f), -2);
    EXPECT_EQ(Mathf::FloorToInt(-2.1f), -3);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    EXPECT_EQ(Mathf::TruncToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::TruncToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(Mathf::TruncToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::TruncToInt64(1e19), std::numeric_limits<std::int64_t>::max());
}

TEST(Mathf, SinglePrecisionFormulasRoundLikeFloat) {
    // A 5 % perk on 110 hit points: (5 / 100 + 1) × 110 is just below 115.5 in float, so 115.
    const float factor = F32(5.0f / 100.0f + 1.0f);
    EXPECT_EQ(Mathf::RoundToInt(F32(factor * 110.0f)), 115);
    EXPECT_EQ(Mathf::RoundToInt((5.0 / 100.0 + 1.0) * 110.0), 116);  // what double would have given
    EXPECT_EQ(Mathf::PI, 3.1415927f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
}

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
    struct Case {
        float a, b, delta;
    };
    for (auto [a, b, delta] : {Case{10, 350, -20}, Case{350, 10, 20}, Case{0, 180, 180}, Case{0, 540, 180},
                               Case{-90, 90, 180}, Case{720, 725, 5}}) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(a, b), delta) << a << " → " << b;
    }
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, 2), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 2, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_EQ(Mathf::Max({3.0f, 9.0f, -1.0f}), 9.0f);
    EXPECT_EQ(Mathf::Min({3, 9, -1}), -1);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 1, velocity, 0.2f, 1.0f / 60);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_NEAR(value, 1.0f, 1e-3f);
    value = 0;
    velocity = 0;
    value = Mathf::SmoothDamp(value, 100, velocity, 1.0f, 0.1f, 5.0f);  // max speed 5 caps the first step
    EXPECT_LT(value, 1.0f);
}

TEST(Mathf, SumsAndProductsHoldAtTheIntRange) {
    constexpr int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    struct Case {
        int a, b, sum, product;
    };
    for (auto [a, b, sum, product] :
         {Case{2, 3, 5, 6}, Case{max - 10, 50, max, max}, Case{max, max, max, max}, Case{min + 10, -50, min, max},
          Case{min, -1, min, max}, Case{max, -1, max - 1, -max}, Case{-70'000, 70'000, 0, min}, Case{0, min, min, 0}}) {
        EXPECT_EQ(Mathf::AddSaturating(a, b), sum) << a << " + " << b;
        EXPECT_EQ(Mathf::MulSaturating(a, b), product) << a << " * " << b;
    }
}
