#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;

/// Code attached to a controller's state by class name ("behaviours": ["StateMashinHumanIdle"]).
/// Each Animator gets its own instances, made when its controller is set up. Derive, override
/// what you need and register the class (Bind + ENGINE_REGISTER_CLASS) so content can name it;
/// reach the animated object's components through `animator.GetComponent<T>()`.
class StateMachineBehaviour : public Object {
public:
    StateMachineBehaviour() = default;
    ~StateMachineBehaviour() override = default;

    /// The state became the layer's current or next state (start of a transition into it).
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    /// Every animator evaluation while the state plays, after its time advanced.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    /// The state stopped playing (end of a transition out of it, or another state was played).
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }

    static void Bind(ClassInfo<StateMachineBehaviour>&) {}
};

}  // namespace engine
