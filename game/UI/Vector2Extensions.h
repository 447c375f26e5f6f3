#pragma once
#include "engine/math/Vector2.h"

/// Interpolation helpers for 2D vectors.
struct Vector2Extensions {
    /// a + (b − a) × clamp(t, 0, 1) plus a damped swing (b − a) × e^(−stiffness × t) ×
    /// sin(oscillations × 2π × t) around the straight path.
    static engine::Vector2 ElasticLerp(engine::Vector2 a, engine::Vector2 b, float t, float oscillations,
                                       float stiffness);
    /// e^(−stiffness × t) × sin(oscillations × 2π × t).
    static float CalculateElasticFactor(float t, float stiffness, float oscillations);
};
