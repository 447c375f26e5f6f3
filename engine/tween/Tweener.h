#pragma once
#include <cmath>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace tweenmath {
inline float Lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
inline int Lerp(int a, int b, float t) {
    return t == 1.0f ? b : Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
inline Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    return t == 1.0f ? b : Quaternion::SlerpUnclamped(a, b, t);
}
inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(int a, int b) { return std::fabs(static_cast<float>(b - a)); }
inline float Distance(Vector2 a, Vector2 b) { return (b - a).magnitude(); }
inline float Distance(Vector3 a, Vector3 b) { return (b - a).magnitude(); }
inline float Distance(Color a, Color b) { return (b - a).toVector4().magnitude(); }
inline float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return a + b; }
inline Quaternion Add(Quaternion a, Quaternion b) { return b * a; }
inline float Scale(float v, int k) { return v * static_cast<float>(k); }
inline int Scale(int v, int k) { return v * k; }
inline Vector2 Scale(Vector2 v, int k) { return v * static_cast<float>(k); }
inline Vector3 Scale(Vector3 v, int k) { return v * static_cast<float>(k); }
inline Color Scale(Color v, int k) { return v * static_cast<float>(k); }
inline Quaternion Scale(Quaternion v, int k) {
    Quaternion q = Quaternion::identity();
    for (int i = 0; i < k; ++i) q = v * q;
    return q;
}
inline float Sub(float a, float b) { return a - b; }
inline int Sub(int a, int b) { return a - b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return a - b; }
inline Quaternion Sub(Quaternion a, Quaternion b) { return a * Quaternion::Inverse(b); }
}  // namespace tweenmath

/// A tween of one value of type T (float, int, Vector2, Vector3, Color, Quaternion) through a
/// getter and a setter. The start value is read when the tween first reaches its start (after
/// its delay). The value at t = 1 is exactly the end value. A custom `evaluate` replaces the
/// interpolation (punch, shake and jump tweens use it; it receives the linear fraction too).
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    /// (start, end, eased t, linear t) -> value.
    using Evaluate = std::function<T(const T&, const T&, float, float)>;
    /// Called once at start after the start value is read; may change both (shortest-way turns).
    using StartupHook = std::function<void(T& start, T& end)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
        duration_ = duration > 0 ? duration : 0;
    }

    void SetEvaluate(Evaluate fn) { evaluate_ = std::move(fn); }
    void SetStartupHook(StartupHook fn) { startupHook_ = std::move(fn); }
    /// Fixes the start value instead of reading it at start.
    void SetStartValue(T v) {
        start_ = v;
        hasStart_ = true;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        if (!hasStart_) start_ = getter_ ? getter_() : T{};
        if (relative_) end_ = tweenmath::Add(start_, end_);
        if (from_) std::swap(start_, end_);
        if (startupHook_) startupHook_(start_, end_);
        if (speedBased_) {
            const float speed = duration_;
            duration_ = speed > 0 ? tweenmath::Distance(start_, end_) / speed : 0;
        }
        if (from_ && setter_) setter_(start_);
    }

    void ApplyAt(int loopIndex, float fraction) override {
        if (!setter_) return;
        float t = fraction;
        if (loopType() == LoopType::Yoyo && (loopIndex % 2) == 1) t = 1 - t;
        const float e = (t == 0.0f || t == 1.0f) && !evaluate_ ? t : Eased(t);
        T v = evaluate_ ? evaluate_(start_, end_, e, t) : tweenmath::Lerp(start_, end_, e);
        if (loopType() == LoopType::Incremental && loopIndex > 0)
            v = tweenmath::Add(v, tweenmath::Scale(tweenmath::Sub(end_, start_), loopIndex));
        setter_(v);
    }

private:
    Getter getter_;
    Setter setter_;
    Evaluate evaluate_;
    StartupHook startupHook_;
    T start_{};
    T end_{};
    bool hasStart_ = false;
};

}  // namespace engine
