#pragma once
#include <vector>

namespace engine {

/// One key of an AnimationCurve. Tangents are slopes (value units per time unit); an infinite
/// out-tangent on a key, or in-tangent on the next, holds the value flat until the next key.
struct Keyframe {
    float time = 0;        ///< Position of the key on the curve's time axis.
    float value = 0;       ///< Value at `time`.
    float inTangent = 0;   ///< Slope arriving at the key.
    float outTangent = 0;  ///< Slope leaving the key.

    constexpr bool operator==(const Keyframe&) const = default;
};

/// A curve of keys joined by cubic Hermite segments; constant beyond the first and last key.
/// Tweens and editor data use it for easing; time is whatever the owner says (usually 0..1).
struct AnimationCurve {
    std::vector<Keyframe> keys;  ///< Sorted by time (AddKey and SortKeys keep them so).

    AnimationCurve() = default;
    /// A curve from keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> k);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-curve with flat ends between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// A flat curve of `value` between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The value at `time`: the first key's value before it, the last key's after it, 0 with no keys.
    [[nodiscard]] float Evaluate(float time) const;
    /// Inserts a key in time order and returns its index; -1 (nothing added) when a key already has that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    /// Restores time order after `keys` was edited directly (stable for equal times).
    void SortKeys();
    /// Number of keys.
    [[nodiscard]] int length() const { return static_cast<int>(keys.size()); }
};

}  // namespace engine
