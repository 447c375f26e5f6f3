#pragma once
// Internal to engine/core: the world's state and the lifecycle operations the public classes share.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;
class GameObject;
class Transform;

namespace detail {

using RoutineHandle = std::coroutine_handle<Routine::promise_type>;

/// A started routine's identity (what Coroutine handles share) and its cold fields; the hot ones
/// live in the promise (Routine::promise_type), which exists while `handle` is set.
struct RoutineState {
    RoutineHandle handle;                // null once ended
    bool done = false;                   // ended or stopped; frame destroyed (or about to be)
    std::shared_ptr<RoutineState> self;  // while the frame exists (its promise points here)

    std::uint64_t seq = 0;
    std::uint64_t ticket = 0;  // current timed-queue entry
    double due = 0;            // Seconds / Realtime
    int minFrame = 0;          // time waits resume no earlier than this frame
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;  // Child: the routine awaited
    std::vector<std::weak_ptr<RoutineState>> waiters;
    std::exception_ptr exception;  // what ended the routine, if it threw
};

struct InvokeEntry {
    Component* target = nullptr;  // null once cancelled
    std::string method;
    const MethodInfo* info = nullptr;
    double due = 0;
    float rate = 0;  // > 0: repeating
    std::uint64_t seq = 0;
};

struct TimedRoutine {
    double due;
    std::uint64_t seq;
    std::shared_ptr<RoutineState> state;
};

struct DelayedDestroy {
    double due;
    std::uint64_t seq;
    Ref<Object> target;
};

struct Hook {
    HookId id;
    std::function<void()> fn;
};

class MapRemap final : public RefRemap {
public:
    std::unordered_map<const Object*, Object*> map;
    Object* Map(Object* source) const override {
        auto it = map.find(source);
        return it == map.end() ? source : it->second;
    }
};

struct ClonePair {
    const Component* source;
    Component* clone;
};

/// Components that get one frame callback (FixedUpdate, Update or LateUpdate): those whose class
/// overrides it, started, enabled and on an active object. Kept in going-live order; joining and
/// leaving cost O(1), and the list is rebuilt at most once per pass when old members come back.
struct PhaseList {
    std::vector<Component*> items;    // in order; null = left (its slot stays its own until rebuilt)
    std::vector<Component*> joining;  // not yet placed; null = left again
    int holes = 0;
    std::uint32_t epoch = 1;      // bumped on every rebuild
    std::uint64_t lastOrder = 0;  // order of the last item placed
};

enum FramePhase { kFixedUpdate = 0, kUpdate = 1, kLateUpdate = 2 };

struct WorldState {
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> templates;

    // Clocks.
    double time = 0, unscaledTime = 0, fixedTime = 0, fixedUnscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixed = false;
    bool inFrame = false;
    bool tearingDown = false;  // World::Reset: no routine wakes another

    int nextInstanceId = 1;
    std::uint64_t nextSeq = 1;

    // Components of live scenes (not Transforms) in the order they went live; null = removed.
    std::vector<Component*> live;
    int liveHoles = 0;
    std::vector<Ref<Component>> pendingStart;  // enabled components waiting for Start
    PhaseList phases[3];
    std::uint64_t nextOrder = 1;

    std::vector<Ref<Object>> pendingDestroy;
    std::vector<DelayedDestroy> delayedDestroys;  // min-heap by (due, seq)

    // Routines.
    std::vector<TimedRoutine> scaledWaits;    // min-heap
    std::vector<TimedRoutine> realtimeWaits;  // min-heap
    std::vector<std::shared_ptr<RoutineState>> endOfFrameWaits, fixedWaits, predicateWaits;
    // Routines waiting for the next frame, in queue order; null = ended (a hole squeezed out by
    // the next pass). Each promise knows its slot.
    std::vector<RoutineHandle> nextFrameWaits;
    std::size_t nextFrameDue = 0;  // entries before this one were queued before the frame began
    int nextFrameHoles = 0;
    bool inNextFramePass = false;
    Routine::promise_type* resuming = nullptr;  // the routine whose step runs now (innermost)
    int routineCount = 0;

    // Delayed calls: min-heap by (due, seq), owned here.
    std::vector<std::unique_ptr<InvokeEntry>> invokes;
    int invokeCount = 0;

    std::uint64_t guidState = 0;
};

WorldState& W();

/// Compare for min-heaps on (due, seq).
template <class E>
bool LaterFirst(const E& a, const E& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

}  // namespace detail

/// Lifecycle operations with access to the private state of the core classes.
struct WorldAccess {
    static void RegisterLive(Component* c);
    static void UnregisterLive(Component* c);
    /// Awake (once) and OnEnable for a component of an object active in a live scene.
    static void ActivateComponent(Component* c);
    /// Stops routines and sends OnDisable when enabled.
    static void DeactivateComponent(Component* c);
    /// Recomputes activeInHierarchy below `go` (inclusive) and sends the callbacks of the changes.
    static void RefreshActive(GameObject* go);
    /// Moves `root`'s subtree into `scene` (already linked as root or child); registers and wakes
    /// components when it becomes live.
    static void SetSceneRecursive(GameObject* go, Scene* scene);
    static void DestroyNow(Object* obj);
    static void DestroyGameObjectNow(GameObject* go);
    static void DestroyComponentNow(Component* c);
    static void StopRoutinesOf(Component* c);
    static std::vector<std::shared_ptr<detail::RoutineState>>& RoutinesOf(Component* c);
    static void CancelInvokesOf(Component* c);
    static void DeleteSceneObjects(Scene* scene);
    static void MakeSceneLive(Scene* scene);
    /// Destroys the pending entries from index `from` on (and what their OnDestroy destroys).
    static void ProcessPendingDestroys(std::size_t from = 0);
    static void CompactLive();
    /// Copy of `src`'s hierarchy with no scene and no callbacks; fills the source-to-clone map.
    static GameObject* CloneDetached(const GameObject* src, detail::MapRemap& remap,
                                     std::vector<detail::ClonePair>& pairs);
    /// Instantiate's common path: clone, copy fields, place, then go live if the scene is.
    static GameObject* CloneInto(const GameObject* original, Scene* scene, Transform* parent, bool keepWorld,
                                 bool atPose, Vector3 position, Quaternion rotation, bool suffix);
    static bool CallbacksAllowed(const GameObject* go);
    static void SetChain(GameObject* go, bool parentActive);
    static void SendActivationChanges(const std::vector<std::pair<GameObject*, bool>>& before);
    static bool ReadyToStart(const Component* c);
    static void MarkStarted(Component* c);
    static bool Started(const Component* c);
    /// True (and the component's queued mark cleared) when it no longer waits for Start.
    static bool LeaveStartQueue(Component* c);
    static std::uint64_t OrderOf(const Component* c);
    /// Sets whether OnEnable ran without OnDisable, and with it the component's place in the
    /// Start queue and the per-phase lists.
    static void SetEnabledState(Component* c, bool on);
    static void JoinPhases(Component* c);
    static void LeavePhases(Component* c);
    /// Places joining members and squeezes out holes when there are many.
    static void PreparePhase(detail::PhaseList& list);
    static bool Awoken(const Component* c);
    static void ForgetInvoke(Component* c, detail::InvokeEntry* e);
    static bool IsLiveScene(const Scene* s) { return s && s->live_; }
    static void SetSceneLive(Scene* s, bool live) { s->live_ = live; }
};

namespace detail {
void ResumeRoutine(const std::shared_ptr<RoutineState>& s);
void StopRoutine(const std::shared_ptr<RoutineState>& s);
void EnqueueRoutine(const std::shared_ptr<RoutineState>& s);
void RunTimedRoutines();
void RunFixedRoutines();
void RunEndOfFrameRoutines();
void RunInvokes();
void RunDelayedDestroys();
void ClearSchedulers();
}  // namespace detail

}  // namespace engine
