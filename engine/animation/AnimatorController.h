#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPose.h"
#include "engine/core/Object.h"
#include "engine/base/Result.h"

namespace engine {

/// Kinds of animator parameters.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

/// A parameter as declared by a controller, with its starting value.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;    ///< Float parameters.
    int defaultInt = 0;        ///< Int parameters.
    bool defaultBool = false;  ///< Bool parameters (triggers start unset).
};

/// One test a transition makes on a parameter.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;  ///< If/IfNot: bool set or trigger set / bool unset; the rest compare numbers.
    int parameter = -1;    ///< Index into the controller's parameters.
    float threshold = 0;   ///< Compared value for Greater, Less, Equals, NotEqual.
};

/// A move from a state (or from any state) to another.
struct AnimatorTransition {
    int destination = -1;                       ///< State index within the layer.
    std::vector<AnimatorCondition> conditions;  ///< All must hold.
    bool hasExitTime = false;                   ///< Waits until the source's normalised time reaches exitTime.
    float exitTime = 1.0f;                      ///< Normalised time of the source (1 = its end).
    float duration = 0.0f;                      ///< Cross-fade seconds; 0 switches at once.
    float offset = 0.0f;                        ///< Normalised time the destination starts at.
    bool canTransitionToSelf = false;           ///< Any-state transitions only: may restart the current state.
};

/// A state machine behaviour named on a state: a registered StateMachineBehaviour class and its fields.
struct AnimatorBehaviourDesc {
    std::string type;  ///< Registered class name.
    nlohmann::json fields = nlohmann::json::object();
};

/// One state of a layer: a timeline with its own speed, and the transitions out of it.
struct AnimatorState {
    std::string name;
    float length = 1.0f;      ///< Seconds at speed 1.
    float speed = 1.0f;       ///< Multiplies the animator's speed.
    int speedParameter = -1;  ///< Float parameter that also multiplies the speed, or -1.
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<ClipCurve> curves;  ///< The state's own clip: sampled at the state's time.
    std::string motion;             ///< Without curves of its own: a clip of this name on the animated model.
    std::vector<AnimatorTransition> transitions;  ///< Tried in order.
    std::vector<AnimatorBehaviourDesc> behaviours;
};

/// A layer: its own state machine and a blend weight.
struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;                        ///< 0..1; the first layer's weight is always 1.
    LayerBlending blending = LayerBlending::Override;  ///< How its curves join the layers below.
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  ///< Tried before the current state's.

    /// Index of the state named `name`, or -1.
    [[nodiscard]] int FindState(std::string_view name) const;
};

/// A state machine as content: parameters, layers, states with lengths, speeds, loop flags,
/// events and transitions. Loaded by resource path from "*.controller" JSON files (format in
/// content/README.md). Shared by every Animator that uses it; each Animator keeps its own state.
class AnimatorController : public Object {
public:
    AnimatorController() = default;
    ~AnimatorController() override = default;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    /// Index of the parameter named `name`, or -1.
    int FindParameter(std::string_view name) const;
    /// Index of the layer named `name`, or -1.
    int FindLayer(std::string_view name) const;

    /// Parses and checks a controller; the message names the file (`where`), the layer, the state
    /// and what is wrong ("state 'Shot' transition 0: unknown parameter 'ToShoot'").
    static Result<std::unique_ptr<AnimatorController>> FromJson(const nlohmann::json& j, const std::string& where);
    static Result<std::unique_ptr<AnimatorController>> FromText(std::string_view text, const std::string& where);
};

}  // namespace engine
