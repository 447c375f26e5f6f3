#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// Easing curves of the tween library. The values are stored in content as integers: keep the order.
enum class Ease : int {
    Unset = 0,  ///< Not chosen; the tween library substitutes its default. Evaluates as Linear.
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The standard easing functions over normalised time: t = 0 gives 0 and t = 1 gives 1. t is not
/// clamped; Back and Elastic leave [0, 1] in between by design.
struct Easing {
    static constexpr float kDefaultOvershoot = 1.70158f;  ///< Back: about 10 % overshoot.
    static constexpr float kDefaultAmplitude = 1.0f;      ///< Elastic: peak height.

    /// The eased value at t with the default Back overshoot and Elastic amplitude and period.
    static float Evaluate(Ease ease, float t);
    /// The eased value at t. `overshootOrAmplitude` is the Back overshoot or the Elastic amplitude
    /// (below 1 reads as 1); `period` is the Elastic period, 0 for the default (0.3, or 0.45 in-out).
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);
    /// The enum name ("OutQuad"); "Unset" for values outside the enum.
    static std::string_view Name(Ease ease);
    /// The ease of that exact name; none when unknown.
    static std::optional<Ease> Parse(std::string_view name);
};

}  // namespace engine
