#pragma once
#include <string>
#include <string_view>

namespace engine {

/// What an Animator's layer is playing.
struct AnimatorStateInfo {
    std::string name;  ///< State name ("" when the layer has no state).
    float normalizedTime =
        0;  ///< Completed passes plus the fraction of the current one (2.25 = third pass, a quarter in).
    float length =
        0;  ///< Seconds of one pass at the current speed (state length / |speed|; the state length at speed 0).
    float speed = 1;  ///< The state's own speed times its speed parameter.
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view n) const { return name == n; }
};

/// The clip a layer plays (a state's timeline).
struct AnimatorClipInfo {
    std::string clipName;  ///< The state's name.
    float length = 0;      ///< Seconds at speed 1.
    float weight = 1;      ///< Share in the layer's pose (1 outside transitions).
};

}  // namespace engine
