#include "engine/math/Mathf.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

template <class T>
T RoundHalfEven(T f) {
    if (!std::isfinite(f)) return f;
    const T fl = std::floor(f);
    const T diff = f - fl;  // exact for every finite float
    T r = fl;
    if (diff > T(0.5) || (diff == T(0.5) && std::fmod(fl, T(2)) != 0)) r = fl + T(1);
    return std::copysign(r, f);  // -0.4 rounds to -0, as the sign of a zero result shows in text
}

template <class Int, class T>
Int SaturatingCast(T f) {
    if (std::isnan(f)) return 0;
    // The limits as floating values: the upper one is exclusive (2^31 or 2^63 exactly).
    constexpr T lo = static_cast<T>(std::numeric_limits<Int>::min());
    constexpr T hi = -lo;
    if (f <= lo) return std::numeric_limits<Int>::min();
    if (f >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(f);
}

template <class T>
T MinOf(std::initializer_list<T> values) {
    return values.size() == 0 ? T(0) : std::min(values);
}
template <class T>
T MaxOf(std::initializer_list<T> values) {
    return values.size() == 0 ? T(0) : std::max(values);
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return MinOf(values); }
float Mathf::Max(std::initializer_list<float> values) { return MaxOf(values); }
int Mathf::Min(std::initializer_list<int> values) { return MinOf(values); }
int Mathf::Max(std::initializer_list<int> values) { return MaxOf(values); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Critically damped spring with a rational approximation of exp (Game Programming Gems 4, 1.10).
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) { return RoundHalfEven(f); }
double Mathf::Round(double d) { return RoundHalfEven(d); }
int Mathf::RoundToInt(float f) { return SaturatingCast<int>(RoundHalfEven(f)); }
int Mathf::RoundToInt(double d) { return SaturatingCast<int>(RoundHalfEven(d)); }
int Mathf::FloorToInt(float f) { return SaturatingCast<int>(std::floor(f)); }
int Mathf::CeilToInt(float f) { return SaturatingCast<int>(std::ceil(f)); }
int Mathf::TruncToInt(float f) { return SaturatingCast<int>(f); }
int Mathf::TruncToInt(double d) { return SaturatingCast<int>(d); }
std::int64_t Mathf::TruncToInt64(double d) { return SaturatingCast<std::int64_t>(d); }

}  // namespace engine
