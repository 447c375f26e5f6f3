/*
 * Evaluates a colour over time from two independent key lists, one for colour and one for alpha,
 * each blended on its own and joined at the end. Blend scans forward for the first key at or after
 * the time, so it needs sorted lists. SetKeys sorts them; lists filled directly must already be in
 * order.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/core/MathFields.h"

namespace engine {

void GradientColorKey::Bind(ClassInfo<GradientColorKey>& c) {
    c.Field("color", &GradientColorKey::color);
    c.Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Bind(ClassInfo<GradientAlphaKey>& c) {
    c.Field("alpha", &GradientAlphaKey::alpha);
    c.Field("time", &GradientAlphaKey::time);
}

void Gradient::Bind(ClassInfo<Gradient>& c) {
    c.Field("colorKeys", &Gradient::colorKeys);
    c.Field("alphaKeys", &Gradient::alphaKeys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // A stable sort keeps keys of equal time in the order given, which decides the two sides of a
    // hard step.
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

namespace {
template <class Key, class Get, class Mix>
auto Blend(const std::vector<Key>& keys, float t, Get get, Mix mix, decltype(get(keys[0])) none) {
    if (keys.empty()) return none;
    // Also ensures that the loop can start at 1 and look back one key.
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25. Two keys at 0.5 make a step: t = 0.5
            // ends on the first, and anything above it blends onward from the second.
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return mix(get(keys[i - 1]), get(keys[i]), f);
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    const Color c = Blend(
        colorKeys, t, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); }, Color::white());
    const float a = Blend(
        alphaKeys, t, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float x, float y, float f) { return x + (y - x) * f; }, 1.0f);
    // Replaces whatever alpha the colour keys carried.
    return c.WithAlpha(a);
}

}  // namespace engine
