/*
 * Computes easing curves and converts between curve values and their text names. The shorter
 * Evaluate picks default shape parameters and hands over to the longer one, whose switch computes
 * simple curves inline and sends power, bounce and elastic shapes through file-local helpers. Many
 * out curves are the in curve turned about the centre, and in-out curves squeeze an in half and an
 * out half together so that they meet at 0.5. The only shared data is constant, so calls don't
 * depend on each other or on order.
 */
#include "engine/math/Easing.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI / 2.0f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Indexed by the numeric value of Ease: Name reads by it and Parse casts the index back. The order
// and count must therefore match the enum, or both give wrong answers.
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",      "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",
    "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",
    "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",
    "OutElastic", "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

// Four parabolas with the same steepness. As 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1/2.75. Each later one is centred on its own low point (0.75, 0.9375, 0.984375) and touches 1 at
// both ends, so the pieces join without a jump.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Phase shift of the elastic sine so that the curve meets its end value.
float ElasticShift(float& amplitude, float period) {
    // Raises the caller's amplitude too, since asin has no real result above 1. At amplitude 1 the
    // general formula also gives a quarter period; at 2 it gives period / 12.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float PowerIn(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float PowerOut(float t, int n) { return 1.0f - PowerIn(1.0f - t, n); }
float PowerInOut(float t, int n) {
    // With t = 0.75 and n = 2 the second half gives 1 - 0.25 * 0.5 = 0.875.
    return t < 0.5f ? PowerIn(2.0f * t, n) * 0.5f : 1.0f - PowerIn(2.0f - 2.0f * t, n) * 0.5f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    return Evaluate(ease, t, elastic ? kDefaultAmplitude : kDefaultOvershoot, 0.0f);
}

float Easing::Evaluate(Ease ease, float t, float k, float period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return PowerIn(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InQuint:
            return PowerIn(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        case Ease::InExpo:
            // The power is still 2^-10 at t = 0, so the exact start needs its own case.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            // As t isn't clamped, 1 - t * t can go negative; fmax then keeps sqrt from returning
            // NaN.
            return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f))) + 1.0f);
        case Ease::InElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            const float p = period == 0.0f ? 0.3f : period;
            // A copy, because ElasticShift may raise it; the wave below must use the raised value
            // to match the shift.
            float a = k;
            const float s = ElasticShift(a, p);
            const float u = t - 1.0f;
            return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            const float p = period == 0.0f ? 0.3f : period;
            float a = k;
            const float s = ElasticShift(a, p);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            const float p = period == 0.0f ? 0.45f : period;
            float a = k;
            const float s = ElasticShift(a, p);
            // u runs from -1 to 1; both branches approach 0.5 at u = 0, thanks to the shift.
            const float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p));
            return a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * kTwoPi / p) * 0.5f + 1.0f;
        }
        case Ease::InBack:
            // Negative while t is between 0 and k / (k + 1), about 0.63 for the default overshoot.
            return t * t * ((k + 1.0f) * t - k);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((k + 1.0f) * u + k) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = k * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(2.0f * t) * 0.5f : OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only for integers cast to Ease that match no enumerator; they behave as Linear.
    return t;
}

std::string_view Easing::Name(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : kNames[0];
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // Case-sensitive. "Unset" is a successful match, distinct from the empty result for an
        // unknown name.
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
