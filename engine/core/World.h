#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scene;

/// Points in the frame where engine modules run their work (physics, input, animation, tweens,
/// scene loading, HTTP completion). Hooks of one phase run in registration order, which is the
/// order Engine::Init installs the modules in (the module graph's: content, io, input, physics,
/// navigation, animation, audio, render, ui, tween), then platform::Install's:
///   Input:           input (touches and keys of the frame)
///   FixedStep:       physics (step, then contact and trigger callbacks); tweens on the fixed clock
///   PreUpdate:       io (HTTP completions, worker log lines); physics (poses from transforms);
///                    ui (canvases laid over the screen, pointer routing); platform (service answers)
///   Update:          physics (poses from transforms); navigation (agents and path followers walk,
///                    through the navmesh's crowd)
///   LateUpdate:      physics (poses from transforms); audio (sources advance); ui (layouts)
///   Animation:       animators and animations; render (particles, trails); tweens
///   Render:          render (cameras)
///   SceneActivation: content (pending scene activations)
///   FrameEnd:        physics (bodies and shapes the frame's changes left pending are built)
/// Reset hooks run in the same module order, game and platform state registered before main
/// first, the runtime's return to the program's set-up last.
enum class Phase {
    Input,            ///< Frame start, before the fixed steps: input state for the frame.
    FixedStep,        ///< Once per fixed step, after FixedUpdate: physics simulation and contacts.
    PreUpdate,        ///< Before Start/Update: completions of background work (HTTP, scene loads).
    Update,           ///< After Update, before routines and delayed calls.
    LateUpdate,       ///< After LateUpdate.
    Animation,        ///< Animation and tweens.
    Render,           ///< Cameras (pre/post render) before the end-of-frame routines.
    SceneActivation,  ///< After destruction; pending scene activations take effect here.
    FrameEnd,         ///< Last, after what activation destroyed: a query between frames has nothing
                      ///< left to settle, so it cannot change how the next frame runs.
};

/// Identifies a registered hook for removal.
using HookId = std::uint64_t;

/// The one world: scenes, clocks, routine and delayed-call schedulers, pending destructions.
/// Everything is static because game code calls the engine through static functions.
///
/// One frame (Step):
///   Input hooks -> Start for components not started -> fixed steps (each: FixedUpdate,
///   FixedStep hooks, routines awaiting WaitForFixedUpdate) -> PreUpdate hooks -> Start ->
///   Update -> Update hooks -> due delayed destructions, delayed calls and routines ->
///   LateUpdate -> LateUpdate hooks -> Animation hooks -> Render hooks -> end-of-frame routines ->
///   destruction -> SceneActivation hooks -> destruction of what activation destroyed -> FrameEnd
///   hooks.
/// Within a phase components run in creation order.
class World {
public:
    /// Destroys everything (no callbacks run) and starts a fresh world: an empty active scene
    /// named "Untitled", empty persistent scene and template store, clocks at 0, time scale 1,
    /// fixed step 0.02, no routines or delayed calls. Reset hooks run at the end. Phase hooks stay.
    static void Reset();
    /// Runs one frame with unscaled delta `unscaledDeltaSeconds` (negative reads as 0).
    static void Step(float unscaledDeltaSeconds);
    /// Runs frames of `frameSeconds` until `seconds` of unscaled time have passed; returns the count.
    static int StepSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);
    /// True while Step runs.
    static bool inFrame();

    /// Registers `fn` to run in `phase` every frame (FixedStep: every fixed step). Kept across Reset.
    static HookId AddPhaseHook(Phase phase, std::function<void()> fn);
    /// Registers `fn` to run at the end of every Reset (modules clear their own state).
    static HookId AddResetHook(std::function<void()> fn);
    static void RemoveHook(HookId id);

    /// The active scene (never null).
    static Scene* activeScene();
    /// The scene of objects kept across activations.
    static Scene* persistentScene();
    /// Store of template roots (never live).
    static Scene* templates();
    /// Live scenes: the active one, then the persistent one.
    static std::vector<Scene*> loadedScenes();

    /// Makes `scene` the active scene: the old active scene's objects are destroyed (OnDisable and
    /// OnDestroy run), then Awake/OnEnable run for the new scene's active objects in creation order.
    /// Objects those callbacks Destroy are destroyed before this returns (they never start and are
    /// never found). Pending routines and calls of destroyed components are dropped. Returns the
    /// new active scene.
    static Scene* ActivateScene(std::unique_ptr<Scene> scene);

    /// Sends OnApplicationPause / OnApplicationFocus / OnApplicationQuit to every component of
    /// the live scenes in creation order (active objects only for pause and focus).
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

    /// Pending work, for the state hash and tests.
    struct PendingCounts {
        int routines = 0;         ///< Routines started and not ended.
        int delayedCalls = 0;     ///< Pending Invoke / InvokeRepeating entries.
        int delayedDestroys = 0;  ///< Destroy calls with a delay still to come.
    };
    static PendingCounts pending();
    /// Due times (game or real seconds, as stored) of pending time-based waits, calls and delayed
    /// destructions, sorted; used by the state hash.
    static std::vector<double> pendingDueTimes();
};

}  // namespace engine
