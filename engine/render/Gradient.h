#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/math/Color.h"

namespace engine {

/// A colour key of a Gradient.
struct GradientColorKey {
    Color color = Color::white();
    float time = 0;  ///< 0..1.
    static void Bind(ClassInfo<GradientColorKey>& c);
};

/// An alpha key of a Gradient.
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;  ///< 0..1.
    static void Bind(ClassInfo<GradientAlphaKey>& c);
};

/// Colour over 0..1 (a trail's age, a line's length): colour and alpha keys blended linearly,
/// constant beyond the first and last key; white with no keys.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    /// Replaces the keys (each list sorted by time here).
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    [[nodiscard]] Color Evaluate(float time) const;

    static void Bind(ClassInfo<Gradient>& c);
};

}  // namespace engine
