#pragma once
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace harness {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q are the same): the nearer of q - p and q + p is tiny.
inline void ExpectSameRotation(engine::Quaternion a, engine::Quaternion b, float tolerance = 2e-5f) {
    auto length = [](float x, float y, float z, float w) { return std::sqrt(x * x + y * y + z * z + w * w); };
    const float minus = length(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
    const float plus = length(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
    EXPECT_LE(std::fmin(minus, plus), tolerance) << "(" << a.x << " " << a.y << " " << a.z << " " << a.w << ") vs ("
                                                 << b.x << " " << b.y << " " << b.z << " " << b.w << ")";
}

}  // namespace harness
