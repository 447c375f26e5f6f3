#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Easing.h"

using engine::AnimationCurve;
using engine::Ease;
using engine::Easing;
using engine::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 10.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s² - 2s³
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.7f), 4.0f);

    // Keys given out of order are sorted; a stepped key holds its value.
    AnimationCurve stepped({{1, 5, 0, 0}, {0, 1, 0, std::numeric_limits<float>::infinity()}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.5f), 2.5f);

    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    AnimationCurve one;
    EXPECT_EQ(one.AddKey(3, 7), 0);
    EXPECT_EQ(one.AddKey(3, 8), -1);  // a key already at that time
    EXPECT_EQ(one.AddKey(1, 2), 0);
    EXPECT_FLOAT_EQ(one.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(ease, 0), 0.0f, 1e-6f) << Easing::Name(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1), 1.0f, 1e-6f) << Easing::Name(ease);
        EXPECT_EQ(Easing::Parse(Easing::Name(ease)), ease);
    }
    EXPECT_EQ(Easing::Parse("OutQuart"), Ease::OutQuart);
    EXPECT_EQ(Easing::Parse("outquart"), std::nullopt);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
}

TEST(Easing, ShapesAtTheMiddle) {
    struct Case {
        Ease ease;
        float t, value;
    };
    for (auto [ease, t, value] :
         {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
          Case{Ease::InOutCubic, 0.25f, 0.0625f}, Case{Ease::OutQuart, 0.5f, 0.9375f},
          Case{Ease::InOutSine, 0.5f, 0.5f}, Case{Ease::OutSine, 0.5f, 0.70710677f}, Case{Ease::InExpo, 0.5f, 0.03125f},
          Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::InOutBounce, 0.5f, 0.5f},
          Case{Ease::InBack, 0.5f, -0.0876975f}}) {
        EXPECT_NEAR(Easing::Evaluate(ease, t), value, 1e-5f) << Easing::Name(ease);
    }
    // Back overshoots past 1 on the way out; Elastic rings around 1.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.6f), 1.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}
