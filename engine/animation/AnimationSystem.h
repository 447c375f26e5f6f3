#pragma once

namespace engine {

class Animator;
class Animation;

/// Wires animation into the world: the clip and controller loaders ("*.anim", "*.controller"),
/// the Animation-phase update of every enabled Animator and Animation in creation order, and the
/// "animation" part of the state hash. Engine::Init calls Init; components call it too, so a
/// program that only makes an Animator still gets it. Main thread only.
class AnimationSystem {
public:
    /// Registers loaders, the phase hook and the hash hook once per process.
    static void Init();
    /// Live components (Awake ran), kept in creation order; called by the components.
    static void Register(Animator* a);
    static void Unregister(Animator* a);
    static void Register(Animation* a);
    static void Unregister(Animation* a);
    /// Runs one Animation phase now (what the frame does), for tools and tests.
    static void Tick();
};

}  // namespace engine
