#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

/// Forces a value to single precision. The game's formulas compute in float; wrap an
/// intermediate in F32 where a double (a literal, a std:: call) would otherwise widen it, so the
/// result rounds exactly as the float formula does (5 % of 110 gives 115.49999, not 115.5).
constexpr float F32(double x) { return static_cast<float>(x); }

/// Scalar helpers in single precision. Every function takes and returns float unless it says
/// otherwise; angles are degrees unless the name says radians. Rounding is half to even.
struct Mathf {
    static constexpr float PI = 3.1415927f;               ///< π as the float the game uses.
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;  ///< Multiply degrees by this for radians.
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;      ///< Multiply radians by this for degrees.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();          ///< Smallest positive float.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();           ///< +∞ as a float.
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();  ///< -∞ as a float.

    /// Float forms of <cmath> (angles in radians), so a formula never widens to double by accident.
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int i) { return i < 0 ? -i : i; }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }

    /// The smaller or larger of two values.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// Smallest of the values; 0 for an empty list.
    static float Min(std::initializer_list<float> values);
    /// Largest of the values; 0 for an empty list.
    static float Max(std::initializer_list<float> values);
    /// Smallest / largest of the ints; 0 for an empty list.
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    /// `v` limited to [min, max]; Clamp01 limits to [0, 1].
    static constexpr float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
    static constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    /// a + (b - a) t with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// a + (b - a) t for any t.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where `value` lies between a and b, in [0, 1]; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Moves `current` toward `target` by at most `maxDelta`, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    /// Shortest signed difference from one angle to another, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// MoveTowards for angles in degrees: takes the short way round and lands on `target`.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Lerp for angles in degrees along the short way round; t clamped to [0, 1].
    static float LerpAngle(float a, float b, float t);
    /// Hermite ease between `from` and `to`; t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    /// Critically damped spring toward `target` reaching it in about `smoothTime` seconds.
    /// `velocity` is the caller's state (units per second); `deltaTime` is the frame time in seconds.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
    /// Wraps t into [0, length].
    static float Repeat(float t, float length);
    /// Goes 0 → length → 0 as t grows by 2 length.
    static float PingPong(float t, float length);
    /// True when the two differ by less than a millionth of the larger or 8 × Epsilon.
    static bool Approximately(float a, float b);

    /// Nearest integer value, ties to the even one (0.5 → 0, 1.5 → 2, 2.5 → 2, -0.5 → -0).
    static float Round(float f);
    /// Round() for double formulas (the game's double-precision "nearest").
    static double Round(double d);
    /// Round() as an int; NaN gives 0 and values beyond the int range saturate.
    static int RoundToInt(float f);
    static int RoundToInt(double d);
    /// Floor / ceiling as an int; NaN gives 0 and values beyond the int range saturate.
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    /// The game's plain float → int conversion: toward zero. NaN gives 0; out of range saturates.
    static int TruncToInt(float f);
    static int TruncToInt(double d);
    /// Saturating 64-bit truncation toward zero (NaN gives 0).
    static std::int64_t TruncToInt64(double d);

    /// a + b and a × b held at the int range's ends instead of wrapping past them: a balance near
    /// the limit stays at the limit, never turns into a large negative one.
    static constexpr int AddSaturating(int a, int b) { return ClampToInt(std::int64_t{a} + b); }
    static constexpr int MulSaturating(int a, int b) { return ClampToInt(std::int64_t{a} * b); }
    /// A 64-bit sum or product held at the int range's ends.
    static constexpr int ClampToInt(std::int64_t v) {
        return static_cast<int>(v < std::numeric_limits<int>::min()   ? std::numeric_limits<int>::min()
                                : v > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                      : v);
    }
};

}  // namespace engine
