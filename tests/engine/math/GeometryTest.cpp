#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(Matrix4x4, TrsMapsLocalToParentAndInverts) {
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, rotation, {2, 2, 2});
    // Local forward one unit: scaled to 2, turned to +x, moved by 10.
    ExpectNear(m.MultiplyPoint(Vector3::forward()), {12, 0, 0});
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward()), {12, 0, 0});
    ExpectNear(m.MultiplyVector(Vector3::forward()), {2, 0, 0});
    ExpectNear(m.inverse().MultiplyPoint({12, 0, 0}), Vector3::forward());
    ExpectNear(m.lossyScale(), {2, 2, 2});
    EXPECT_LE(Quaternion::Angle(m.rotation(), rotation), 1e-3f);
    EXPECT_EQ(m.GetPosition(), Vector3(10, 0, 0));
    // Composition applies the right-hand matrix first.
    const Matrix4x4 both = Matrix4x4::Translate({0, 5, 0}) * m;
    ExpectNear(both.MultiplyPoint(Vector3::forward()), {12, 5, 0});
    EXPECT_FALSE(Matrix4x4::Scale({1, 0, 1}).TryInverse());
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Color, ConvertsToBytesAndParsesHtml) {
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 2)), Color32(255, 128, 0, 255));  // 127.5 rounds to even 128; alpha clamped
    EXPECT_EQ(Color32(Color(27 / 255.0f, 81 / 255.0f, 232 / 255.0f, 128 / 255.0f)), Color32(27, 81, 232, 128));
    EXPECT_FLOAT_EQ(Color32(255, 0, 0, 51).toColor().a, 0.2f);
    EXPECT_EQ(Color::FromHtml("#FF7062")->ToHtmlRGBA(), "FF7062FF");
    EXPECT_EQ(Color::FromHtml("a68463"), Color32(166, 132, 99, 255).toColor());
    EXPECT_EQ(Color::FromHtml("#0f08")->ToHtmlRGBA(), "00FF0088");
    EXPECT_FALSE(Color::FromHtml("#12345"));
    EXPECT_FALSE(Color::FromHtml("#GG0000"));
    EXPECT_EQ(Color(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
}

TEST(Rect, ContainsIncludesTheMinimumEdgeOnly) {
    const Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.center(), Vector2(60, 45));
    EXPECT_EQ(r.max(), Vector2(110, 70));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({110, 30}));
    EXPECT_FALSE(r.Contains({50, 70}));
    EXPECT_TRUE(Rect(10, 20, -5, -5).Contains({7, 17}));
    EXPECT_TRUE(r.Overlaps(Rect(100, 60, 20, 20)));
    EXPECT_FALSE(r.Overlaps(Rect(110, 20, 5, 5)));
    EXPECT_EQ(r.PointToNormalized({60, 100}), Vector2(0.5f, 1));
}

TEST(Bounds, GrowsAndHitsRays) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0})), 4.0f);
    EXPECT_EQ(b.IntersectRay(Ray({0, 0, 0}, {0, 1, 0})), 0.0f);
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 3, 0}, {1, 0, 0})));
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 0, 0}, {-1, 0, 0})));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), Vector3(3, 0, 0));
}
