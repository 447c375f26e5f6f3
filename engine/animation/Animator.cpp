/*
 * Runs the state machines of a controller asset: callers set parameters or request states, Update
 * steps each layer in order, and the playing states are then blended into one pose. SetUp builds
 * params_ and layers_ parallel to the controller's own lists, so one index serves both, and
 * methods that change playback call EnsureSetUp first to pick up a replaced controller. Within a
 * layer the order is due entry hook, timelines, end of a fade, choice of transition, update hook.
 * Hooks and events run outside code in the middle of this, which may destroy the object or rebuild
 * layers_, hence the repeated alive() tests and the fresh lookups of the Layer.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_CLASS(engine::Animator)
ENGINE_REGISTER_CLASS(engine::StateMachineBehaviour)

namespace engine {

namespace {

// Behaviour fields name assets only (a behaviour holds no scene objects).
class AssetResolver final : public ReferenceResolver {
public:
    GameObject* ResolveObject(std::string_view) override { return nullptr; }
    Object* ResolveAsset(std::string_view path) override { return Resources::Load(path).object(); }
};

using PT = AnimatorControllerParameterType;

const char* TypeName(PT t) {
    switch (t) {
        case PT::Float:
            return "float";
        case PT::Int:
            return "int";
        case PT::Bool:
            return "bool";
        case PT::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the cases above; it gives log messages something printable
    // and the function a return on that path.
    return "?";
}

}  // namespace

Animator::Animator() { AnimationSystem::Init(); }

// Both the destructor and OnDestroy unregister, so Unregister can be called for an Animator that
// is no longer listed or whose Awake never ran.
Animator::~Animator() { AnimationSystem::Unregister(this); }

// Registering first fixes this Animator's place in the creation order used by the Animation phase;
// the early set-up creates the behaviours before the first evaluation.
void Animator::Awake() {
    AnimationSystem::Register(this);
    EnsureSetUp();
}

void Animator::OnDestroy() { AnimationSystem::Unregister(this); }

// An object marked for destruction already counts as dead, so the remaining hooks and layers are
// skipped as soon as a callback destroys it, not only once its memory is gone.
bool Animator::alive() const { return life()->object != nullptr && !gameObject()->destroyPending(); }

// Compares the controller with the one the runtime data was built for, so a swapped or cleared
// controller takes effect at the next use. The second test builds the layers when a controller is
// present but none exist. Returns false without a controller, and callers must then not
// dereference it.
bool Animator::EnsureSetUp() {
    if (controller.get() != setUpFor_.get() || (controller && layers_.empty())) SetUp();
    return controller.get() != nullptr;
}

// Discards all runtime state and builds it again from the controller. No exit hooks are sent for
// the states that were playing, and the old behaviour instances are destroyed with their layers.
void Animator::SetUp() {
    setUpFor_ = controller;
    pose_.Reset();
    params_.clear();
    layers_.clear();
    const AnimatorController* ctl = controller.get();
    if (!ctl) return;
    for (const AnimatorControllerParameter& p : ctl->parameters)
        params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorControllerLayer& l : ctl->layers) {
        Layer run;
        // A layer without states gets -1, which evaluation and sampling skip. Otherwise the index
        // is forced into range: a default state of 7 in a layer of 3 states becomes 2.
        run.current = l.states.empty() ? -1 : std::clamp(l.defaultState, 0, static_cast<int>(l.states.size()) - 1);
        // The list is still empty while the first layer is being built, so that layer gets weight
        // 1 whatever the controller says.
        run.weight = layers_.empty() ? 1.0f : std::clamp(l.defaultWeight, 0.0f, 1.0f);
        // One slot per state, even for states without behaviours, because the Send methods and
        // MotionOf index these lists by state number without a bounds check.
        run.behaviours.resize(l.states.size());
        run.motions.resize(l.states.size());
        for (std::size_t s = 0; s < l.states.size(); ++s) {
            for (const AnimatorBehaviourDesc& d : l.states[s].behaviours) {
                const ClassInfoBase* cls = ClassRegistry::Find(d.type);
                std::unique_ptr<Object> made = cls ? cls->Create() : nullptr;
                // Covers three failures at once: an unknown class name, a Create that returns
                // null, and a class of another kind. In the last case `made` still owns the object
                // and frees it on `continue`.
                auto* b = dynamic_cast<StateMachineBehaviour*>(made.get());
                if (!b) {
                    Log::Error("Animator on '" + name() + "': state '" + l.states[s].name + "' names behaviour '" +
                               d.type + "', which is not a registered StateMachineBehaviour class");
                    continue;
                }
                AssetResolver resolver;
                // A field error is logged, but the behaviour is kept and still receives its hooks.
                if (std::string e = cls->ReadFieldsOf(b, d.fields, resolver); !e.empty())
                    Log::Error("Animator on '" + name() + "': behaviour '" + d.type + "': " + e);
                (void)made.release();  // the behaviour list below owns it, through the downcast pointer
                run.behaviours[s].emplace_back(b);
            }
        }
        layers_.push_back(std::move(run));
    }
}

// Needed to restart with an unchanged controller, since EnsureSetUp would see the same reference
// and do nothing. Pointers obtained earlier from GetBehaviours are invalid afterwards.
void Animator::Rebind() {
    setUpFor_ = nullptr;
    SetUp();
}

// ----- parameters -----

int Animator::FindParam(std::string_view pname, PT type, bool report) const {
    const AnimatorController* ctl = controller.get();
    const int i = ctl ? ctl->FindParameter(pname) : -1;
    if (i >= 0 && ctl->parameters[static_cast<std::size_t>(i)].type == type) return i;
    // The key joins name and requested type, so asking for "jump" as a bool and as a trigger logs
    // once each. The set is not cleared by SetUp, so a repeated miss stays quiet after a Rebind or
    // a controller change too.
    if (report && reported_.insert(std::string(pname) + "/" + TypeName(type)).second) {
        if (!ctl)
            Log::Warning("Animator on '" + name() + "' has no controller; parameter '" + std::string(pname) +
                         "' ignored");
        else if (i < 0)
            Log::Warning("Animator on '" + name() + "': parameter '" + std::string(pname) + "' does not exist");
        else
            Log::Warning("Animator on '" + name() + "': parameter '" + std::string(pname) + "' is a " +
                         TypeName(ctl->parameters[static_cast<std::size_t>(i)].type) + ", not a " + TypeName(type));
    }
    return -1;
}

void Animator::SetTrigger(std::string_view n) {
    EnsureSetUp();
    // A trigger is stored in the same bool slot as a Bool parameter and stays set until a
    // transition consumes it or ResetTrigger clears it.
    if (int i = FindParam(n, PT::Trigger, true); i >= 0) params_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    EnsureSetUp();
    if (int i = FindParam(n, PT::Trigger, true); i >= 0) params_[static_cast<std::size_t>(i)].b = false;
}
void Animator::SetBool(std::string_view n, bool v) {
    EnsureSetUp();
    if (int i = FindParam(n, PT::Bool, true); i >= 0) params_[static_cast<std::size_t>(i)].b = v;
}
void Animator::SetInteger(std::string_view n, int v) {
    EnsureSetUp();
    if (int i = FindParam(n, PT::Int, true); i >= 0) params_[static_cast<std::size_t>(i)].i = v;
}
void Animator::SetFloat(std::string_view n, float v) {
    EnsureSetUp();
    if (int i = FindParam(n, PT::Float, true); i >= 0) params_[static_cast<std::size_t>(i)].f = v;
}
bool Animator::GetBool(std::string_view n) const {
    const int i = FindParam(n, PT::Bool, true);
    // The getters do not run the set-up, so a newly assigned controller may declare more
    // parameters than params_ holds; the size test keeps the index in range until then.
    return i >= 0 && static_cast<std::size_t>(i) < params_.size() && params_[static_cast<std::size_t>(i)].b;
}
bool Animator::GetTriggerSet(std::string_view n) const {
    const int i = FindParam(n, PT::Trigger, true);
    return i >= 0 && static_cast<std::size_t>(i) < params_.size() && params_[static_cast<std::size_t>(i)].b;
}
int Animator::GetInteger(std::string_view n) const {
    const int i = FindParam(n, PT::Int, true);
    return i >= 0 && static_cast<std::size_t>(i) < params_.size() ? params_[static_cast<std::size_t>(i)].i : 0;
}
float Animator::GetFloat(std::string_view n) const {
    const int i = FindParam(n, PT::Float, true);
    return i >= 0 && static_cast<std::size_t>(i) < params_.size() ? params_[static_cast<std::size_t>(i)].f : 0.0f;
}
int Animator::parameterCount() const { return controller ? static_cast<int>(controller->parameters.size()) : 0; }
bool Animator::HasParameter(std::string_view n) const { return controller && controller->FindParameter(n) >= 0; }

// ----- layers -----

int Animator::layerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }
int Animator::GetLayerIndex(std::string_view n) const { return controller ? controller->FindLayer(n) : -1; }
std::string Animator::GetLayerName(int layer) const {
    return controller && layer >= 0 && layer < layerCount() ? controller->layers[static_cast<std::size_t>(layer)].name
                                                            : "";
}
float Animator::GetLayerWeight(int layer) const {
    // Set-up is lazy, so even a const query may have to build the layers before there is a weight
    // to report.
    const_cast<Animator*>(this)->EnsureSetUp();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}
void Animator::SetLayerWeight(int layer, float weight) {
    EnsureSetUp();
    // Layer 0 is refused silently because its weight is fixed at 1; a negative or too large index
    // is logged.
    if (layer <= 0 || layer >= static_cast<int>(layers_.size())) {
        if (layer != 0) Log::Warning("Animator on '" + name() + "': no layer " + std::to_string(layer) + " to weigh");
        return;
    }
    // The finite test comes first because std::clamp passes NaN through, and a NaN weight would
    // then reach the blend.
    layers_[static_cast<std::size_t>(layer)].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

// ----- playing -----

bool Animator::Locate(std::string_view stateName, int layer, int& targetLayer, int& stateIndex) const {
    // Requires a controller; the callers make sure of it through EnsureSetUp.
    const AnimatorController& ctl = *controller;
    std::string_view state = stateName;
    targetLayer = layer;
    stateIndex = -1;
    if (auto dot = stateName.find('.'); dot != std::string_view::npos) {
        const int named = ctl.FindLayer(stateName.substr(0, dot));
        // The prefix counts only if it names a layer that agrees with the requested one. With
        // "Upper" as layer 1, "Upper.Wave" on layer -1 finds "Wave" on layer 1, while on layer 0
        // the whole text "Upper.Wave" is looked up as a state name. State names may therefore
        // contain dots.
        if (named >= 0 && (layer < 0 || layer == named)) {
            targetLayer = named;
            state = stateName.substr(dot + 1);
        }
    }
    if (targetLayer < 0) {
        // The search stops at the first layer that has the state, so a name shared by several
        // layers resolves to the lowest index.
        for (std::size_t l = 0; l < ctl.layers.size() && stateIndex < 0; ++l) {
            stateIndex = ctl.layers[l].FindState(state);
            if (stateIndex >= 0) targetLayer = static_cast<int>(l);
        }
    } else if (targetLayer < static_cast<int>(ctl.layers.size())) {
        stateIndex = ctl.layers[static_cast<std::size_t>(targetLayer)].FindState(state);
    }
    if (stateIndex >= 0) return true;
    Log::Warning("Animator on '" + name() + "': no state '" + std::string(stateName) + "'" +
                 (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
    return false;
}

// Ends a running fade's destination first, then the current state, and only records the new state.
// Its entry hook and start events wait for the next EvaluateLayer, which sees enterDue and fresh.
void Animator::StartState(int layer, int state, double seconds) {
    Layer& run = layers_[static_cast<std::size_t>(layer)];
    if (run.next >= 0) {
        SendExit(layer, run.next, run.nextTime);
        run.next = -1;
    }
    // A state whose entry hook is still due gets no exit hook, so two Play calls before an
    // evaluation do not send an exit for the state that was never entered.
    if (run.current >= 0 && !run.enterDue) SendExit(layer, run.current, run.time);
    if (!alive() || layers_.empty()) return;
    Layer& now = layers_[static_cast<std::size_t>(layer)];
    now.current = state;
    now.time = std::isfinite(seconds) ? seconds : 0.0;
    now.fresh = true;
    now.enterDue = true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!EnsureSetUp()) {
        Log::Warning("Animator on '" + name() + "' has no controller; cannot play '" + std::string(stateName) + "'");
        return;
    }
    int l = 0, s = 0;
    if (!Locate(stateName, layer, l, s)) return;
    // Normalized time is a fraction of the state's own length: 0.5 in a 2-second state starts at 1
    // second.
    const double length = controller->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)].length;
    StartState(l, s, static_cast<double>(normalizedTime) * length);
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTimeSeconds) {
    if (!EnsureSetUp()) return;
    int l = 0, s = 0;
    if (Locate(stateName, layer, l, s)) StartState(l, s, fixedTimeSeconds);
}

void Animator::CrossFade(std::string_view stateName, float durationSeconds, int layer, float normalizedTime) {
    if (!EnsureSetUp()) return;
    // Unlike Play, a negative layer means layer 0 here, with no search through the other layers,
    // and the name is matched as it stands, without a "Layer." prefix.
    const int l = layer < 0 ? 0 : layer;
    if (l >= static_cast<int>(layers_.size())) return;
    const AnimatorControllerLayer& desc = controller->layers[static_cast<std::size_t>(l)];
    const int dest = desc.FindState(stateName);
    if (dest < 0) {
        Log::Warning("Animator on '" + name() + "': no state '" + std::string(stateName) + "' to cross-fade to");
        return;
    }
    StartTransition(l, dest, durationSeconds,
                    static_cast<double>(normalizedTime) * desc.states[static_cast<std::size_t>(dest)].length);
}

// ----- evaluation -----

float Animator::StateSpeed(const AnimatorState& s) const {
    float sp = s.speed;
    if (s.speedParameter >= 0 && static_cast<std::size_t>(s.speedParameter) < params_.size())
        sp *= params_[static_cast<std::size_t>(s.speedParameter)].f;
    return std::isfinite(sp) ? sp : 0.0f;
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    AnimatorStateInfo info;
    if (!controller || layer < 0 || layer >= layerCount()) return info;
    const AnimatorControllerLayer& l = controller->layers[static_cast<std::size_t>(layer)];
    if (state < 0 || state >= static_cast<int>(l.states.size())) return info;
    const AnimatorState& s = l.states[static_cast<std::size_t>(state)];
    info.name = s.name;
    // Time is not wrapped, so the whole part counts finished loops: 5 seconds into a 2-second
    // state reads 2.5.
    info.normalizedTime = static_cast<float>(time / s.length);
    info.speed = StateSpeed(s);
    // Reports the duration as played: a 2-second state at speed 0.5 lasts 4 seconds. At speed 0
    // the authored length is returned, which avoids a division by zero.
    info.length = info.speed != 0 ? s.length / std::fabs(info.speed) : s.length;
    info.loop = s.loop;
    return info;
}

// All conditions must hold, so a transition without conditions passes at once. Parameter indices
// are used unchecked and must be valid for params_, which SetUp sizes from the same controller.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Param& p = params_[static_cast<std::size_t>(c.parameter)];
        const PT type = controller->parameters[static_cast<std::size_t>(c.parameter)].type;
        // Int and Float share one comparison path, so integers are compared as floats, which
        // represent whole numbers exactly up to 16777216.
        const float v = type == PT::Int ? static_cast<float>(p.i) : p.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                ok = p.b;
                break;
            case AnimatorCondition::Mode::IfNot:
                ok = !p.b;
                break;
            case AnimatorCondition::Mode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Layers are evaluated in order and share the parameters, so a trigger consumed by layer 0 is no
// longer set when layer 1 checks its transitions.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (controller->parameters[static_cast<std::size_t>(c.parameter)].type == PT::Trigger)
            params_[static_cast<std::size_t>(c.parameter)].b = false;
}

void Animator::SendEnter(int layer, int state, double time) {
    auto& list = layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(state)];
    if (list.empty()) return;
    // Taken once before the loop, so every behaviour of the state gets the same snapshot even if
    // an earlier one changes speed or parameters.
    const AnimatorStateInfo info = Info(layer, state, time);
    for (auto& b : list) {
        if (!alive() || layers_.empty()) return;
        b->OnStateEnter(*this, info, layer);
    }
}

void Animator::SendExit(int layer, int state, double time) {
    auto& list = layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(state)];
    if (list.empty()) return;
    const AnimatorStateInfo info = Info(layer, state, time);
    for (auto& b : list) {
        if (!alive() || layers_.empty()) return;
        b->OnStateExit(*this, info, layer);
    }
}

void Animator::SendUpdate(int layer, int state, double time) {
    auto& list = layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(state)];
    if (list.empty()) return;
    const AnimatorStateInfo info = Info(layer, state, time);
    for (auto& b : list) {
        if (!alive() || layers_.empty()) return;
        b->OnStateUpdate(*this, info, layer);
    }
}

// The destination is entered at once, while the source gets its exit only when the fade ends. An
// instant transition does both here, so its order is enter then exit, the reverse of Play.
void Animator::StartTransition(int layer, int destination, float durationSeconds, double startSeconds) {
    Layer& run = layers_[static_cast<std::size_t>(layer)];
    if (run.next >= 0) {  // a new transition replaces a running one: the old destination ends
        SendExit(layer, run.next, run.nextTime);
        run.next = -1;
    }
    // Written as a negated comparison so that NaN, like zero and negative durations, counts as
    // instant.
    const bool instant = !(durationSeconds > 0);
    // These fields are filled in before the entry hook runs, so that a hook asking about the
    // transition already sees it.
    run.next = destination;
    run.nextTime = startSeconds;
    run.nextFresh = true;
    run.fadeElapsed = 0;
    run.fadeDuration = instant ? 0 : durationSeconds;
    SendEnter(layer, destination, startSeconds);
    if (!alive() || layers_.empty()) return;
    Layer& again = layers_[static_cast<std::size_t>(layer)];
    // The entry hook may have started something else; the swap happens only if this destination is
    // still the pending one.
    if (instant && again.next == destination) {
        SendExit(layer, again.current, again.time);
        if (!alive() || layers_.empty()) return;
        Layer& done = layers_[static_cast<std::size_t>(layer)];
        done.current = destination;
        done.time = startSeconds;
        // The start events have not fired yet and are left to the next evaluation, but the entry
        // hook was already sent, so enterDue must be false or it would run twice.
        done.fresh = true;
        done.enterDue = false;
        done.next = -1;
    }
}

// Works on the caller's copies of time and fresh, so an event that rebuilds layers_ does not
// invalidate the references.
bool Animator::Advance(int layer, int state, double& time, bool& fresh, double delta) {
    const AnimatorState& s =
        controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    const double from = time;
    time += delta * StateSpeed(s);
    // Looping states may run below zero when reversed; the others stop at 0.
    if (time < 0) time = s.loop ? time : 0;  // reversed non-looping states stop at their start
    const bool includeStart = fresh;
    // Cleared even when the layer is silent, so start events missed at weight 0 are not delivered
    // later when the weight rises.
    fresh = false;
    const bool fires = layer == 0 || layers_[static_cast<std::size_t>(layer)].weight > 0;
    // Equality is included so that a zero step on a fresh state still fires the events at its
    // start time. Backward playback fires none.
    if (fires && time >= from)
        AnimationClip::FireEvents(s.events, s.length, s.loop, from, time, includeStart, *gameObject());
    return alive() && !layers_.empty();
}

void Animator::EvaluateLayer(int layer, float delta) {
    const AnimatorControllerLayer& desc = controller->layers[static_cast<std::size_t>(layer)];
    auto run = [this, layer]() -> Layer& { return layers_[static_cast<std::size_t>(layer)]; };
    if (run().current < 0) return;

    if (run().enterDue) {
        run().enterDue = false;
        SendEnter(layer, run().current, run().time);
        if (!alive() || layers_.empty()) return;
    }

    // Advance the playing timelines (hooks and events may change this layer: re-read it each time).
    {
        Layer& r = run();
        int cur = r.current;
        double t = r.time;
        bool fresh = r.fresh;
        if (!Advance(layer, cur, t, fresh, delta)) return;
        // If an event switched the layer to another state, that state's start time must stand, so
        // the advanced time of the old one is dropped.
        if (run().current == cur) {
            run().time = t;
            run().fresh = fresh;
        }
    }
    if (run().next >= 0) {
        Layer& r = run();
        int nxt = r.next;
        double t = r.nextTime;
        bool fresh = r.nextFresh;
        if (!Advance(layer, nxt, t, fresh, delta)) return;
        Layer& r2 = run();
        if (r2.next == nxt) {
            r2.nextTime = t;
            r2.nextFresh = fresh;
            // The fade runs on the Animator's delta, not on either state's speed, and the absolute
            // value lets it finish in reverse playback as well. With steps of 0.1 and a duration
            // of 0.25 it ends on the third step, at 0.3.
            r2.fadeElapsed += std::fabs(delta);
            if (r2.fadeElapsed >= r2.fadeDuration) {
                const int old = r2.current;
                const double oldTime = r2.time;
                r2.current = nxt;
                r2.time = t;
                // The destination already fired its start events while it was fading in; leaving
                // fresh set would fire them again.
                r2.fresh = false;
                r2.next = -1;
                // Sent after the swap, so the hook sees the new current state, and a Play made
                // from the hook is not overwritten.
                SendExit(layer, old, oldTime);
                if (!alive() || layers_.empty()) return;
            }
        }
    }

    // Transitions are looked for only outside a cross-fade (no interruptions).
    if (run().next < 0) {
        const int cur = run().current;
        const AnimatorState& s = desc.states[static_cast<std::size_t>(cur)];
        const double normalized = run().time / s.length;
        auto ready = [&](const AnimatorTransition& t) {
            // Compared with unwrapped time: an exit time of 0.75 in a 2-second state is met from
            // 1.5 seconds and, playing forwards, stays met on later loops, so the conditions may
            // become true at any moment after that.
            if (t.hasExitTime && normalized < t.exitTime) return false;
            return ConditionsHold(t);
        };
        const AnimatorTransition* take = nullptr;
        // Any-state transitions come before the state's own, and within each list the first ready
        // one wins, so list order is priority. Without canTransitionToSelf, a condition that stays
        // true would restart the current state again and again.
        for (const AnimatorTransition& t : desc.anyStateTransitions) {
            if ((t.destination != cur || t.canTransitionToSelf) && ready(t)) {
                take = &t;
                break;
            }
        }
        if (!take) {
            for (const AnimatorTransition& t : s.transitions) {
                if (ready(t)) {
                    take = &t;
                    break;
                }
            }
        }
        if (take) {
            // Cleared before the transition starts, so that a trigger set again by an entry hook
            // survives for a later transition.
            ConsumeTriggers(*take);
            const AnimatorState& d = desc.states[static_cast<std::size_t>(take->destination)];
            StartTransition(layer, take->destination, take->duration, static_cast<double>(take->offset) * d.length);
            if (!alive() || layers_.empty()) return;
        }
    }

    // During a cross-fade this is still the source state; the destination receives its first
    // update hook once it has become current.
    SendUpdate(layer, run().current, run().time);
}

void Animator::Update(float deltaSeconds) {
    if (!EnsureSetUp()) return;
    // A callback may destroy this component. The reference is tested first in the loop below,
    // before any member is read.
    const Ref<Animator> self(this);
    const double delta = std::isfinite(deltaSeconds) ? static_cast<double>(deltaSeconds) * speed : 0.0;
    // The layer count is read again each round because a callback can rebuild the layers.
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        EvaluateLayer(l, static_cast<float>(delta));
        if (!self || layers_.empty() || !alive()) return;
    }
    SamplePose();
}

const Animator::Motion& Animator::MotionOf(int layer, int state) {
    Motion& m = layers_[static_cast<std::size_t>(layer)].motions[static_cast<std::size_t>(state)];
    const AnimatorState& s =
        controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    // A state that names no motion uses its own curve list even if that is empty, so no search is
    // made for it.
    const bool own = !s.curves.empty() || s.motion.empty();
    // A clip not found yet (or destroyed since) is looked for again: the model may come later.
    if (m.resolved && (own || m.clip)) return m;
    m.resolved = true;
    // Until a clip is found this points at the state's own list, so `curves` is not null even when
    // the search fails; the list is empty in that case and adds nothing to the pose.
    m.curves = &s.curves;
    m.length = s.length;
    m.clip.reset();
    if (own) return m;
    // The model's clips sit on an Animation on this object or on the model root above it.
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        auto* player = t->gameObject()->GetComponent<Animation>();
        AnimationClip* clip = player ? player->GetClip(s.motion) : nullptr;
        if (!clip) continue;
        m.clip = Ref<AnimationClip>(clip);
        m.curves = &clip->curves;
        m.length = clip->length;
        return m;
    }
    if (reported_.insert("motion/" + s.motion).second)
        Log::Warning("Animator on '" + name() + "': state '" + s.name + "' plays clip '" + s.motion +
                     "', which no Animation on the object or above it holds");
    return m;
}

void Animator::SamplePose() {
    const AnimatorController& ctl = *controller;
    bool sampled = false;
    pose_.Begin();
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const Layer& r = layers_[l];
        const AnimatorControllerLayer& desc = ctl.layers[l];
        if (r.current < 0) continue;
        const AnimatorState& from = desc.states[static_cast<std::size_t>(r.current)];
        const AnimatorState* to = r.next >= 0 ? &desc.states[static_cast<std::size_t>(r.next)] : nullptr;
        // Both results point into motions, which is not resized during sampling, so the first
        // stays valid while the second is looked up.
        const Motion& a = MotionOf(static_cast<int>(l), r.current);
        const Motion* b = to ? &MotionOf(static_cast<int>(l), r.next) : nullptr;
        if (a.curves->empty() && (!b || b->curves->empty())) continue;
        const float weight = l == 0 ? 1.0f : r.weight;
        sampled = true;
        // At full weight an override layer with no fade needs no blending, so it is sampled
        // straight over the pose and skips the separate layer buffer.
        if (!to && weight >= 1 && desc.blending == LayerBlending::Override) {
            pose_.SampleOver(*gameObject(), *a.curves, r.time, a.length, from.loop);
            continue;
        }
        pose_.BeginLayer();
        pose_.Sample(*gameObject(), *a.curves, r.time, a.length, from.loop, 0);
        float fade = 0;
        if (to) {
            pose_.Sample(*gameObject(), *b->curves, r.nextTime, b->length, to->loop, 1);
            // 0 is all source and 1 all destination: 0.1 seconds into a 0.25-second fade gives
            // 0.4.
            fade = r.fadeDuration > 0 ? std::clamp(r.fadeElapsed / r.fadeDuration, 0.0f, 1.0f) : 1.0f;
        }
        pose_.EndLayer(fade, weight, desc.blending);
    }
    // With no curves on any layer nothing is written, which leaves the transforms to whatever else
    // moves them.
    if (sampled) pose_.Apply();
}

// ----- queries -----

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const_cast<Animator*>(this)->EnsureSetUp();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const Layer& r = layers_[static_cast<std::size_t>(layer)];
    return Info(layer, r.current, r.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const Layer& r = layers_[static_cast<std::size_t>(layer)];
    return r.next >= 0 ? Info(layer, r.next, r.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const_cast<Animator*>(this)->EnsureSetUp();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const Layer& r = layers_[static_cast<std::size_t>(layer)];
    if (r.current < 0) return {};
    const AnimatorState& s =
        controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(r.current)];
    float w = 1;
    // The current state is the source of the fade, so its share falls as the fade runs: 0.1 of
    // 0.25 seconds leaves 0.6.
    if (r.next >= 0 && r.fadeDuration > 0) w = 1 - std::clamp(r.fadeElapsed / r.fadeDuration, 0.0f, 1.0f);
    return {AnimatorClipInfo{s.name, s.length, w}};
}

bool Animator::HasState(int layer, std::string_view n) const {
    return controller && layer >= 0 && layer < layerCount() &&
           controller->layers[static_cast<std::size_t>(layer)].FindState(n) >= 0;
}

// The returned pointers are not owned by the caller. They last until the next SetUp, which a
// Rebind or a changed controller brings about.
std::vector<StateMachineBehaviour*> Animator::GetBehaviours(int layer, std::string_view stateName) const {
    const_cast<Animator*>(this)->EnsureSetUp();
    std::vector<StateMachineBehaviour*> out;
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return out;
    const int s = controller->layers[static_cast<std::size_t>(layer)].FindState(stateName);
    if (s < 0) return out;
    for (const auto& b : layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(s)])
        out.push_back(b.get());
    return out;
}

// The order and width of the writes are part of the result: changing either gives a different hash
// for the same state. A missing state, -1, is written as the largest 32-bit value.
void Animator::HashState(Fnv1a64& h) const {
    h.U32(static_cast<std::uint32_t>(GetInstanceID()));
    h.U32(enabled() ? 1u : 0u);
    h.F32(speed);
    for (const Layer& r : layers_) {
        h.U32(static_cast<std::uint32_t>(r.current));
        h.F64(r.time);
        h.U32(static_cast<std::uint32_t>(r.next));
        h.F64(r.nextTime);
        h.F32(r.fadeElapsed);
        h.F32(r.weight);
    }
    for (const Param& p : params_) {
        h.F32(p.f);
        h.U32(static_cast<std::uint32_t>(p.i));
        h.U32(p.b ? 1u : 0u);
    }
    pose_.Hash(h);
}

void Animator::Bind(ClassInfo<Animator>& c) {
    c.Field("controller", &Animator::controller);
    c.Field("speed", &Animator::speed);
    c.Field("updateMode", &Animator::updateMode);
    c.Method("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
    c.Method("ResetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger));
    c.Method("Rebind", &Animator::Rebind);
}

}  // namespace engine
