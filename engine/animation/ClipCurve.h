#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// What a curve drives on the object its path names.
enum class ClipProperty {
    LocalPosition,  ///< Transform, 3 floats.
    LocalRotation,  ///< Transform, quaternion x, y, z, w; sampled along the shortest path.
    LocalScale,     ///< Transform, 3 floats.
    Active,         ///< The object's active flag, 1 float (above 0.5: active); always stepped.
    Member,         ///< A component member offered through AnimatedProperties.
};

/// How values between two keys are found.
enum class ClipInterpolation {
    Step,    ///< The earlier key's value until the next key.
    Linear,  ///< Straight lines (rotations: slerp).
    Cubic,   ///< Cubic Hermite from the earlier key's out tangents to the later key's in tangents.
};

/// One key: a time and up to four floats with their tangents (value units per second).
struct ClipKey {
    float time = 0;                ///< Seconds from the clip's start.
    std::array<float, 4> value{};  ///< Only the curve's `width` floats are used.
    std::array<float, 4> inTangent{};
    std::array<float, 4> outTangent{};
};

/// Where a time falls among a curve's keys: curves of equal key times (a model's position,
/// rotation and scale of one bone) share one search.
struct ClipSegment {
    int key = 0;       ///< The key at or before the time.
    float t = 0;       ///< 0..1 from `key` toward the next.
    bool hold = true;  ///< Before the first or after the last key: `key`'s value as it is.
};

/// One animated value of a clip: where it is (a path below the animated object, "" for itself),
/// what it is, and its keys in time order. Values before the first key hold the first, after
/// the last the last.
struct ClipCurve {
    std::string path;  ///< "Body/Arm_L"; "" is the animated object itself.
    ClipProperty property = ClipProperty::LocalPosition;
    std::string component;  ///< Member curves: the component's registered class ("Image").
    std::string member;     ///< Member curves: "color", "color.a", "material._Color".
    int width = 3;          ///< Floats per value.
    ClipInterpolation interpolation = ClipInterpolation::Linear;
    std::vector<ClipKey> keys;

    /// The value at `seconds` (`width` floats into `out`); rotations come out unit length.
    void Evaluate(float seconds, float* out) const { EvaluateAt(Find(seconds), out); }
    /// Where `seconds` falls; a search starts at `hint` (the last answer), as time moves little
    /// from frame to frame.
    [[nodiscard]] ClipSegment Find(float seconds, int hint = 0) const;
    /// The value at a segment Find gave for this curve or for one of the same key times.
    void EvaluateAt(ClipSegment at, float* out) const;
    /// True when `other` has the same key times (so a Find of either serves both).
    [[nodiscard]] bool SameTimes(const ClipCurve& other) const;

    /// Reads a list of curves (format in content/README.md) into `out`; "" or why it was refused.
    static std::string ReadCurves(const nlohmann::json& j, std::vector<ClipCurve>& out);
};

}  // namespace engine
