#pragma once

namespace engine {

class Animator;
class Animation;

/// Wires animation into the world: the clip and controller loaders ("*.anim", "*.controller"),
/// the Animation-phase update of every enabled Animator and Animation in creation order, and the
/// "animation" part of the state hash. Main thread only.
class AnimationSystem {
public:
    /// Registers the classes and loaders once per process (components call it, so a program that
    /// only makes an Animator can load its controller).
    static void Init();
    /// Init, then the phase hook and the hash hook, once per process: Engine::Init calls it in the
    /// module order.
    static void Install();
    /// Live components (Awake ran), kept in creation order; called by the components.
    static void Register(Animator* a);
    static void Unregister(Animator* a);
    static void Register(Animation* a);
    static void Unregister(Animation* a);
    /// Runs one Animation phase now (what the frame does), for tools and tests.
    static void Tick();
};

}  // namespace engine
