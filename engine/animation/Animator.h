#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Fnv1a64;

/// Which clock drives an Animator.
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

/// Plays a controller's state machines on its object. Each frame, in the Animation phase, every
/// enabled Animator on an active object advances each layer by the frame delta × `speed` × the
/// state's speed, fires the events passed (GameObject::SendMessage by method name on this
/// object), and takes the first transition whose conditions hold. Layers other than the first
/// fire events only while their weight is above 0.
///
/// Play applies at once: the state and time read back immediately; its entry hooks and the events
/// at its start time run at the next evaluation (this frame's Animation phase, or an explicit
/// Update(0) for an immediate evaluation). While a transition cross-fades, the current state is
/// the source and GetNextAnimatorStateInfo the destination; both fire events.
/// State is kept while disabled (a disabled Animator simply stops in time).
///
/// After the layers advance, each state's curves are sampled at its time (see ClipPose): a
/// cross-fade blends the source's pose into the destination's over the transition's duration,
/// and layers above the first override or add by their weight.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    Ref<AnimatorController> controller;  ///< The state machines played; a change is picked up at the next use.
    float speed = 1.0f;                  ///< Playback multiplier; 0 freezes every layer.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;  ///< Scaled game time or unscaled time.

    // ----- parameters (an unknown name is logged once per name and ignored) -----
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    /// True when the trigger is set and not yet consumed by a transition.
    bool GetTriggerSet(std::string_view name) const;
    /// Parameters as the controller declares them; the values are this Animator's.
    int parameterCount() const;
    bool HasParameter(std::string_view name) const;

    // ----- playing -----
    /// Plays `stateName` on `layer` (-1: the first layer that has it) from `normalizedTime`
    /// (0 = the start). A name "Layer.State" is accepted. Cancels a running transition on that layer.
    /// Logs and does nothing when no layer has the state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    /// As Play with a start time in seconds.
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTimeSeconds = 0.0f);
    /// Starts a transition of `durationSeconds` from the current state to `stateName`.
    void CrossFade(std::string_view stateName, float durationSeconds, int layer = -1, float normalizedTime = 0.0f);
    /// Evaluates now by `deltaSeconds` (0: apply a Play and fire its start events and hooks this frame).
    void Update(float deltaSeconds);
    using Component::Update;
    /// Back to the controller's default states and parameter values.
    void Rebind();

    // ----- layers -----
    int layerCount() const;
    /// Index of the layer named `name`, or -1.
    int GetLayerIndex(std::string_view name) const;
    std::string GetLayerName(int layer) const;
    /// 0..1; the first layer always reads 1. Out-of-range layers read 0.
    float GetLayerWeight(int layer) const;
    /// Sets a layer's weight (clamped to 0..1); the first layer's stays 1.
    void SetLayerWeight(int layer, float weight);

    // ----- queries -----
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The destination of a running transition (empty name when none).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    /// The current state's timeline on `layer` (empty when none).
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    /// True when a layer has a state named `name`.
    bool HasState(int layer, std::string_view name) const;
    /// The behaviours of `layer`'s state `stateName`, for tests and set-up code.
    std::vector<StateMachineBehaviour*> GetBehaviours(int layer, std::string_view stateName) const;

    /// Adds this Animator's state to a hash (controller layers, states, times, weights, parameters).
    void HashState(Fnv1a64& h) const;

    void Awake() override;
    void OnDestroy() override;

    static void Bind(ClassInfo<Animator>& c);

private:
    struct Param {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    // A state's curves as sampled: its own, or the model clip its motion names.
    struct Motion {
        const std::vector<ClipCurve>* curves = nullptr;
        float length = 1;
        bool resolved = false;
        Ref<AnimationClip> clip;
    };
    struct Layer {
        int current = -1;
        double time = 0;       // seconds into the current state (unwrapped)
        bool fresh = true;     // events at the start time still due
        bool enterDue = true;  // OnStateEnter not yet sent for current
        int next = -1;
        double nextTime = 0;
        bool nextFresh = true;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
        std::vector<Motion> motions;                                                  // per state
    };

    bool EnsureSetUp();
    void SetUp();
    int FindParam(std::string_view name, AnimatorControllerParameterType type, bool report) const;
    // The layer and state a Play names ("State" or "Layer.State"); false (logged) when none.
    bool Locate(std::string_view stateName, int layer, int& targetLayer, int& stateIndex) const;
    // Makes `state` current on `layer` at `seconds`, ending what played there.
    void StartState(int layer, int state, double seconds);
    float StateSpeed(const AnimatorState& s) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void StartTransition(int layer, int destination, float durationSeconds, double startSeconds);
    void SendEnter(int layer, int state, double time);
    void SendExit(int layer, int state, double time);
    void SendUpdate(int layer, int state, double time);
    // Advances a timeline; false when this object was destroyed by an event.
    bool Advance(int layer, int state, double& time, bool& fresh, double delta);
    void EvaluateLayer(int layer, float delta);
    // The curves state `state` of `layer` samples (found on first use).
    const Motion& MotionOf(int layer, int state);
    // Samples every layer's curves and writes the pose.
    void SamplePose();
    bool alive() const;

    Ref<AnimatorController> setUpFor_;  // the controller layers_ and params_ were made for
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    mutable std::set<std::string, std::less<>> reported_;
    ClipPose pose_;
};

}  // namespace engine
