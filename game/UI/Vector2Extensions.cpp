#include "game/UI/Vector2Extensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

engine::Vector2 Vector2Extensions::ElasticLerp(engine::Vector2 a, engine::Vector2 b, float t, float oscillations,
                                               float stiffness) {
    const engine::Vector2 d = b - a;
    return a + d * std::clamp(t, 0.0f, 1.0f) + d * CalculateElasticFactor(t, stiffness, oscillations);
}

float Vector2Extensions::CalculateElasticFactor(float t, float stiffness, float oscillations) {
    return std::exp(-stiffness * t) * std::sin(oscillations * 2.0f * std::numbers::pi_v<float> * t);
}
