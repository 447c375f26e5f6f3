/*
 * Runs the game world frame by frame and carries objects through activation, start and
 * destruction. Step advances the clocks, then runs hooks, Start calls, fixed steps, Update, timed
 * work and LateUpdate in a set order, and frees queued objects near the end. Scenes, clocks,
 * schedulers and phase lists live in one shared state reached through W(). A component gets an
 * order number when registered, is woken and enabled, waits for Start, and only then joins the
 * phase lists that Step walks. Callbacks may change these lists, so they are copied first, walked
 * by index, or left with null slots that are squeezed out later.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

namespace detail {

namespace {
// The template scene is not marked live, so CallbacksAllowed turns its objects down and they get
// no Awake, OnEnable or frame callbacks while they stay there.
void MakeScenes(WorldState& w) {
    w.active = std::make_unique<Scene>("Untitled", -1, "", Scene::Kind::Regular);
    WorldAccess::SetSceneLive(w.active.get(), true);
    w.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1, "", Scene::Kind::Persistent);
    WorldAccess::SetSceneLive(w.persistent.get(), true);
    w.templates = std::make_unique<Scene>("Templates", -1, "", Scene::Kind::Templates);
}

// The array is sized by FrameEnd, so FrameEnd has to keep the highest value in Phase. Phase hooks
// and reset hooks draw ids from the same counter, which lets RemoveHook find either kind by id
// alone.
struct HookTable {
    std::vector<Hook> phases[static_cast<int>(Phase::FrameEnd) + 1];
    std::vector<Hook> resets;
    HookId next = 1;
};

HookTable& Hooks() {
    static HookTable* table = new HookTable();
    return *table;
}

// Hooks run in the order they were added. Because the pass works on a copy, a hook removed by an
// earlier one still runs this time, and a hook added now first runs in the next pass.
void RunHooks(Phase phase) {
    // Copy: a hook may add or remove hooks.
    const std::vector<Hook> hooks = Hooks().phases[static_cast<int>(phase)];
    for (const Hook& h : hooks) h.fn();
}
}  // namespace

WorldState& W() {
    // Never destroyed: objects may outlive static destruction order at exit.
    static WorldState* state = [] {
        auto* s = new WorldState();
        // The new state is passed in directly: calling W() from here would re-enter the
        // initialisation of the static that is still under way.
        MakeScenes(*s);
        return s;
    }();
    return *state;
}

}  // namespace detail

using detail::W;
using detail::WorldState;

namespace {

// Lists an object before its descendants, siblings in child order. Callers take this list before
// they run callbacks, since those may re-parent or destroy objects.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}

}  // namespace

// ----- lifecycle -----

void WorldAccess::RegisterLive(Component* c) {
    // Registering twice is harmless: a component that already has an index keeps its order number.
    // Transforms stay out of the live list and so get no frame callbacks.
    if (c->liveIndex_ >= 0 || dynamic_cast<Transform*>(c) != nullptr) return;
    auto& w = W();
    c->liveIndex_ = static_cast<int>(w.live.size());
    c->order_ = w.nextOrder++;
    const ClassInfoBase* info = c->classInfo();
    // Bit p stands for the list w.phases[p]. Without class info the value 7 sets the three low
    // bits, so the component joins all three phases.
    c->callbacks_ = static_cast<std::uint8_t>(info != nullptr ? info->frameCallbacks() : 7u);
    w.live.push_back(c);
}

// Leaves a null in the live list instead of shifting it, so the indices stored in other components
// stay valid until CompactLive rewrites them.
void WorldAccess::UnregisterLive(Component* c) {
    LeavePhases(c);
    if (c->liveIndex_ < 0) return;
    auto& w = W();
    if (static_cast<std::size_t>(c->liveIndex_) < w.live.size() &&
        w.live[static_cast<std::size_t>(c->liveIndex_)] == c) {
        w.live[static_cast<std::size_t>(c->liveIndex_)] = nullptr;
        ++w.liveHoles;
    }
    c->liveIndex_ = -1;
}

// The one test for whether an object takes part in the running world. Activation compares its
// result before and after a change, so a new condition here also changes when OnEnable and
// OnDisable are sent.
bool WorldAccess::CallbacksAllowed(const GameObject* go) {
    return go->activeInHierarchy_ && WorldAccess::IsLiveScene(go->scene_) && !go->destroying_;
}

void WorldAccess::ActivateComponent(Component* c) {
    if (dynamic_cast<Transform*>(c) != nullptr || c->destroyed_) return;
    Ref<Component> keep(c);
    // Awake runs once, and also for a component that is itself disabled; only OnEnable depends on
    // enabled_. The flag is set before the call so that a nested activation does not wake it
    // again.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!keep) return;
    }
    // Tested after Awake, because Awake may have disabled the component, deactivated its object,
    // or already enabled it through a nested call.
    if (c->enabled_ && !c->enabledState_ && CallbacksAllowed(c->gameObject_)) {
        SetEnabledState(c, true);
        c->OnEnable();
    }
}

void WorldAccess::DeactivateComponent(Component* c) {
    if (dynamic_cast<Transform*>(c) != nullptr) return;
    // Routines stop even when the component was not enabled. Delayed invokes are left alone here;
    // they are cancelled only on destruction.
    StopRoutinesOf(c);
    if (c->enabledState_) {
        SetEnabledState(c, false);
        c->OnDisable();
    }
}

// A component that has not started goes to the start queue and joins its phases through
// MarkStarted. startQueued_ stays set while it waits, so toggling it off and on does not queue it
// twice.
void WorldAccess::SetEnabledState(Component* c, bool on) {
    c->enabledState_ = on;
    if (!on) {
        LeavePhases(c);
    } else if (c->started_) {
        JoinPhases(c);
    } else if (!c->startQueued_) {
        c->startQueued_ = true;
        W().pendingStart.emplace_back(c);
    }
}

// phaseSlot_ holds three cases in one number: 0 or more is an index in items, -1 means in no list,
// and -2 or less is an index in joining, stored as -2 minus the index. With three entries already
// joining, the slot becomes -5, and -2 - (-5) gives back 3.
void WorldAccess::JoinPhases(Component* c) {
    auto& w = W();
    for (int p = 0; p < 3; ++p) {
        if ((c->callbacks_ & (1u << p)) == 0) continue;
        detail::PhaseList& l = w.phases[p];
        int& slot = c->phaseSlot_[p];
        if (slot <= -2) continue;  // joining already
        // The stored slot counts only while the epoch matches. After a rebuild the same index may
        // belong to another component, so a stale one goes through joining instead.
        if (slot >= 0 && static_cast<std::size_t>(slot) < l.items.size() && c->phaseEpoch_[p] == l.epoch) {
            Component*& at = l.items[static_cast<std::size_t>(slot)];
            if (at == c) continue;
            if (at == nullptr) {  // back in the slot it left
                at = c;
                --l.holes;
                continue;
            }
        }
        slot = -2 - static_cast<int>(l.joining.size());
        l.joining.push_back(c);
    }
}

// A member of items keeps its slot number, so JoinPhases can put it back at the same place. A
// component that was still joining has its entry cleared and starts over from -1.
void WorldAccess::LeavePhases(Component* c) {
    auto& w = W();
    for (int p = 0; p < 3; ++p) {
        detail::PhaseList& l = w.phases[p];
        int& slot = c->phaseSlot_[p];
        if (slot <= -2) {
            const auto j = static_cast<std::size_t>(-2 - slot);
            if (j < l.joining.size() && l.joining[j] == c) l.joining[j] = nullptr;
            slot = -1;
        } else if (slot >= 0 && static_cast<std::size_t>(slot) < l.items.size() &&
                   l.items[static_cast<std::size_t>(slot)] == c) {
            l.items[static_cast<std::size_t>(slot)] = nullptr;  // the slot stays parked for c
            ++l.holes;
        }
    }
}

void WorldAccess::PreparePhase(detail::PhaseList& l) {
    std::vector<Component*> incoming;
    for (Component* c : l.joining) {
        if (c != nullptr) incoming.push_back(c);
    }
    l.joining.clear();
    // Rebuild for holes alone only when there are more than 32 and they fill over a quarter of the
    // list. 33 holes in 100 slots qualify (132 > 100), 33 in 200 do not.
    const bool crowded = l.holes > 32 && static_cast<std::size_t>(l.holes) * 4 > l.items.size();
    if (incoming.empty() && !crowded) return;
    // The phase number comes from the position of the list in W().phases, so the argument must be
    // an element of that array.
    const int p = static_cast<int>(&l - W().phases);
    std::sort(incoming.begin(), incoming.end(),
              [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    // Testing crowded first also guards front(): past the early return above, incoming can be
    // empty only when the list is crowded.
    if (!crowded && incoming.front()->order_ > l.lastOrder) {
        // New components come last: append, every other slot stays where it is.
        for (Component* c : incoming) {
            c->phaseSlot_[p] = static_cast<int>(l.items.size());
            c->phaseEpoch_[p] = l.epoch;
            l.items.push_back(c);
        }
        l.lastOrder = incoming.back()->order_;
        return;
    }
    // Both inputs are sorted by order_, so one merge keeps creation order and drops the holes.
    // With items 2, null, 7 and incoming 5 the result is 2, 5, 7.
    std::vector<Component*> merged;
    merged.reserve(l.items.size() - static_cast<std::size_t>(l.holes) + incoming.size());
    std::size_t j = 0;
    for (Component* c : l.items) {
        if (c == nullptr) continue;
        while (j < incoming.size() && incoming[j]->order_ < c->order_) merged.push_back(incoming[j++]);
        merged.push_back(c);
    }
    while (j < incoming.size()) merged.push_back(incoming[j++]);
    // A new epoch voids the parked slots of components that have left, since their old index may
    // now hold another one.
    ++l.epoch;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        merged[i]->phaseSlot_[p] = static_cast<int>(i);
        merged[i]->phaseEpoch_[p] = l.epoch;
    }
    l.items = std::move(merged);
    l.holes = 0;
    l.lastOrder = l.items.empty() ? 0 : l.items.back()->order_;
}

// Sets the flags for the whole subtree without calling anything, so the first callback afterwards
// already sees the final state everywhere. It reads children_ directly and therefore has to skip
// null slots itself.
void WorldAccess::SetChain(GameObject* go, bool parentActive) {
    go->activeInHierarchy_ = go->activeSelf_ && parentActive;
    for (Transform* c : go->transform_->children_) {
        if (c != nullptr) SetChain(c->gameObject_, go->activeInHierarchy_);
    }
}

// Takes the CallbacksAllowed value of each object from before the change and sends callbacks only
// where it differs now. Objects that end up as they were get none, for example after a move
// between two live scenes.
void WorldAccess::SendActivationChanges(const std::vector<std::pair<GameObject*, bool>>& before) {
    std::vector<std::pair<Ref<GameObject>, bool>> changes;
    for (const auto& [g, was] : before) {
        const bool now = CallbacksAllowed(g);
        if (now != was) changes.emplace_back(Ref<GameObject>(g), now);
    }
    for (const auto& [ref, target] : changes) {
        GameObject* g = ref.get();
        // An earlier callback may have destroyed this object or switched it back. Its state is
        // then no longer the target, so this change is dropped.
        if (g == nullptr || CallbacksAllowed(g) != target) continue;
        // Awake, OnEnable and OnDisable may add or remove components, so the loop runs over
        // references taken beforehand.
        std::vector<Ref<Component>> comps;
        comps.reserve(g->components_.size());
        for (const auto& c : g->components_) comps.emplace_back(c.get());
        for (const auto& cr : comps) {
            Component* c = cr.get();
            if (c == nullptr) continue;
            if (target) {
                // A component may deactivate its own object while waking; the remaining ones must
                // then not be enabled.
                if (!CallbacksAllowed(g)) break;
                ActivateComponent(c);
            } else {
                DeactivateComponent(c);
            }
        }
    }
}

void WorldAccess::RefreshActive(GameObject* go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<std::pair<GameObject*, bool>> before;
    before.reserve(subtree.size());
    for (GameObject* g : subtree) before.emplace_back(g, CallbacksAllowed(g));
    Transform* p = go->transform_->parent_;
    // A root counts as having an active parent, so only its own activeSelf_ decides.
    SetChain(go, p == nullptr || p->gameObject_->activeInHierarchy_);
    SendActivationChanges(before);
}

// Expects parent_ to be updated already, because the active chain is worked out from it.
// Components are registered before callbacks are sent, so they have their order numbers when they
// enter the start queue.
void WorldAccess::SetSceneRecursive(GameObject* go, Scene* scene) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<std::pair<GameObject*, bool>> before;
    before.reserve(subtree.size());
    for (GameObject* g : subtree) before.emplace_back(g, CallbacksAllowed(g));
    for (GameObject* g : subtree) g->scene_ = scene;
    if (IsLiveScene(scene)) {
        for (GameObject* g : subtree) {
            for (const auto& c : g->components_) RegisterLive(c.get());
        }
    }
    Transform* p = go->transform_->parent_;
    SetChain(go, p == nullptr || p->gameObject_->activeInHierarchy_);
    SendActivationChanges(before);
}

void WorldAccess::MakeSceneLive(Scene* scene) {
    std::vector<GameObject*> all;
    for (GameObject* r : scene->roots()) CollectSubtree(r, all);
    // Sorting by instance id makes registration, and with it the order of Start and Update,
    // independent of the hierarchy.
    std::sort(all.begin(), all.end(),
              [](const GameObject* a, const GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    std::vector<std::pair<GameObject*, bool>> before;
    before.reserve(all.size());
    // Nothing in the scene was allowed callbacks before, so each object that is active now counts
    // as a change and is woken.
    for (GameObject* g : all) before.emplace_back(g, false);
    scene->live_ = true;
    for (GameObject* g : all) {
        g->scene_ = scene;
        for (const auto& c : g->components_) RegisterLive(c.get());
    }
    for (GameObject* r : scene->roots()) SetChain(r, true);
    SendActivationChanges(before);
}

void WorldAccess::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    }
}

void WorldAccess::DestroyGameObjectNow(GameObject* go) {
    if (go->destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    const bool live = IsLiveScene(go->scene_);
    // Flag the whole subtree before any callback: CallbacksAllowed now refuses these objects, and
    // a nested destroy of one of them returns at once.
    for (GameObject* g : subtree) g->destroying_ = true;
    if (live) {
        std::vector<Ref<Component>> comps;
        for (GameObject* g : subtree) {
            // Starts at 1 because component 0 is the Transform, which gets no callbacks.
            for (std::size_t i = 1; i < g->components_.size(); ++i) comps.emplace_back(g->components_[i].get());
        }
        for (const auto& r : comps) {
            Component* c = r.get();
            if (c == nullptr) continue;
            StopRoutinesOf(c);
            CancelInvokesOf(c);
            if (c->enabledState_) {
                SetEnabledState(c, false);
                c->OnDisable();
            }
        }
        // A second pass, so each component that was enabled has had OnDisable before the first
        // OnDestroy runs. Components that never woke get no OnDestroy.
        for (const auto& r : comps) {
            Component* c = r.get();
            if (c == nullptr || c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Unlink and free the subtree (children the callbacks moved away survive).
    Transform* t = go->transform_;
    if (t->parent_ != nullptr) {
        t->DetachFromParent();
    } else if (go->scene_ != nullptr) {
        go->scene_->RemoveRoot(go);
    }
    // Late additions to the subtree go silently: no routine wakes inside a destructor.
    const bool quiet = W().tearingDown;
    W().tearingDown = true;
    delete go;
    W().tearingDown = quiet;
}

void WorldAccess::DestroyComponentNow(Component* c) {
    if (c->destroyed_ || dynamic_cast<Transform*>(c) != nullptr) return;
    GameObject* go = c->gameObject_;
    StopRoutinesOf(c);
    CancelInvokesOf(c);
    // OnDisable and OnDestroy may lead to the deletion of this component, so the reference is
    // checked after each call before c is touched again.
    Ref<Component> keep(c);
    if (c->enabledState_) {
        SetEnabledState(c, false);
        c->OnDisable();
        if (!keep) return;
    }
    c->destroyed_ = true;
    if (c->awoken_) {
        c->OnDestroy();
        if (!keep) return;
    }
    // When the whole object is being destroyed, deleting it frees the component too.
    if (go == nullptr || go->destroying_) return;
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            // Taken out of the list before it is deleted, so its destructor runs while the list no
            // longer contains it.
            std::unique_ptr<Component> dying = std::move(*it);
            comps.erase(it);
            const bool quiet = W().tearingDown;
            W().tearingDown = true;
            dying.reset();
            W().tearingDown = quiet;
            break;
        }
    }
}

// The heap owns the entries, so they are only blanked here. RunInvokes skips an entry without a
// target when it comes due, while the count drops at once.
void WorldAccess::CancelInvokesOf(Component* c) {
    if (c->invokes_.empty()) return;
    auto& w = W();
    for (detail::InvokeEntry* e : c->invokes_) {
        e->target = nullptr;
        --w.invokeCount;
    }
    c->invokes_.clear();
}

// Handles the entries from index `from` onward and leaves earlier ones queued, which lets
// ActivateScene flush just its own.
void WorldAccess::ProcessPendingDestroys(std::size_t from) {
    auto& w = W();
    // OnDestroy may destroy more; those go in this same pass.
    for (std::size_t i = from; i < w.pendingDestroy.size(); ++i) {
        // A copy, not a reference: destroying the object may append to the vector and move its
        // storage.
        Ref<Object> r = w.pendingDestroy[i];
        if (Object* o = r.get()) DestroyNow(o);
    }
    w.pendingDestroy.resize(from);
}

void WorldAccess::CompactLive() {
    auto& w = W();
    if (w.liveHoles == 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < w.live.size(); ++i) {
        Component* c = w.live[i];
        if (c == nullptr) continue;
        c->liveIndex_ = static_cast<int>(out);
        w.live[out++] = c;
    }
    w.live.resize(out);
    w.liveHoles = 0;
}

// Empties the scene's root list first, so destructors cannot alter the list being walked. Slots
// left by removed roots are null, and deleting null does nothing.
void WorldAccess::DeleteSceneObjects(Scene* scene) {
    std::vector<GameObject*> roots;
    roots.swap(scene->roots_);
    scene->rootHoles_ = 0;
    for (GameObject* r : roots) delete r;
}

// ----- frame -----

namespace {

void RunStarts() {
    auto& ps = W().pendingStart;
    if (ps.empty()) return;
    // Creation order, whatever order they were enabled in.
    std::stable_sort(ps.begin(), ps.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return WorldAccess::OrderOf(a.get()) < WorldAccess::OrderOf(b.get());
    });
    // Walks by index with the size read anew each time: a Start that enables further components
    // appends them, and they start in this same pass.
    for (std::size_t i = 0; i < ps.size(); ++i) {
        Component* c = ps[i].get();
        if (c == nullptr || !WorldAccess::ReadyToStart(c)) continue;
        // Marked before Start, which also joins the phases. If Start disables its own component,
        // LeavePhases undoes that join.
        WorldAccess::MarkStarted(c);
        c->Start();
    }
    // Those disabled before their Start come back to the queue when enabled again.
    std::erase_if(ps, [](const Ref<Component>& r) { return !r || WorldAccess::LeaveStartQueue(r.get()); });
}

template <class Fn>
void RunPhase(detail::FramePhase phase, Fn fn) {
    detail::PhaseList& l = W().phases[phase];
    WorldAccess::PreparePhase(l);
    // Members that join during the pass wait for the next one; those that leave leave a null.
    const std::size_t n = l.items.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Component* c = l.items[i]) fn(c);
    }
}

}  // namespace

bool WorldAccess::ReadyToStart(const Component* c) { return !c->started_ && c->enabledState_; }
void WorldAccess::MarkStarted(Component* c) {
    c->started_ = true;
    c->startQueued_ = false;
    if (c->enabledState_) JoinPhases(c);
}
bool WorldAccess::Started(const Component* c) { return c->started_; }
bool WorldAccess::LeaveStartQueue(Component* c) {
    if (!c->started_ && c->enabledState_) return false;
    c->startQueued_ = false;
    return true;
}
std::uint64_t WorldAccess::OrderOf(const Component* c) { return c != nullptr ? c->order_ : 0; }

void World::Step(float unscaledDeltaSeconds) {
    auto& w = W();
    // Negative, infinite and NaN input count as zero, so the clocks never run backwards.
    const float dt = std::isfinite(unscaledDeltaSeconds) ? std::max(0.0f, unscaledDeltaSeconds) : 0.0f;
    w.inFrame = true;
    ++w.frameCount;
    w.nextFrameDue = w.nextFrameWaits.size();  // what waits for the next frame now runs in this one
    w.unscaledDeltaTime = dt;
    w.unscaledTime += dt;
    // Only game time is capped. With a cap of 1/3 and time scale 1, a frame of 0.5 s adds 0.5 to
    // unscaledTime but about 0.333 to time.
    w.deltaTime = std::min(dt, w.maximumDeltaTime) * w.timeScale;
    w.time += w.deltaTime;

    detail::RunHooks(Phase::Input);
    RunStarts();
    // Also in frames without a fixed step (time scale 0), so joins and leaves do not pile up.
    WorldAccess::PreparePhase(w.phases[detail::kFixedUpdate]);

    // Fixed steps catch up with game time; a long frame runs at most maximumDeltaTime of them.
    const double step = w.fixedDeltaTime;
    // With a step of 0.02 and a cap of 1/3 this is ceil(16.67) + 1 = 18. A time scale of 2 can ask
    // for about 33 steps in one frame; after 18 the fixed clock jumps to game time and the rest is
    // dropped.
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(w.maximumDeltaTime / w.fixedDeltaTime)) + 1);
    int steps = 0;
    // The small tolerance keeps rounding errors in the summed times from pushing a due step into
    // the next frame.
    while (w.fixedTime + step <= w.time + 1e-7) {
        if (steps == maxSteps) {
            w.fixedTime = w.time;
            break;
        }
        ++steps;
        w.fixedTime += step;
        w.fixedUnscaledTime = w.unscaledTime;
        w.inFixed = true;
        RunPhase(detail::kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        detail::RunHooks(Phase::FixedStep);
        detail::RunFixedRoutines();
        w.inFixed = false;
    }

    detail::RunHooks(Phase::PreUpdate);
    // A second start pass, so components enabled by the fixed steps or the PreUpdate hooks start
    // before their first Update, still in this frame.
    RunStarts();
    RunPhase(detail::kUpdate, [](Component* c) { c->Update(); });
    detail::RunHooks(Phase::Update);

    detail::RunDelayedDestroys();
    detail::RunInvokes();
    detail::RunTimedRoutines();

    RunPhase(detail::kLateUpdate, [](Component* c) { c->LateUpdate(); });
    detail::RunHooks(Phase::LateUpdate);
    detail::RunHooks(Phase::Animation);
    detail::RunHooks(Phase::Render);
    detail::RunEndOfFrameRoutines();

    WorldAccess::ProcessPendingDestroys();
    // Runs after the destroys, when their null slots are in the live list.
    WorldAccess::CompactLive();
    detail::RunHooks(Phase::SceneActivation);
    // What activation destroyed (a kept manager removing its later copy) never runs or is found.
    WorldAccess::ProcessPendingDestroys();
    detail::RunHooks(Phase::FrameEnd);
    w.inFrame = false;
}

// Steps while at least half a frame remains, which rounds to the nearest number of frames: 0.1 s
// at 0.03 s gives 3, 0.11 s gives 4. A frame length of zero, below zero or NaN runs nothing.
int World::StepSeconds(float seconds, float frameSeconds) {
    if (!(frameSeconds > 0)) return 0;
    int frames = 0;
    double done = 0;
    while (done + frameSeconds * 0.5 < seconds) {
        Step(frameSeconds);
        done += frameSeconds;
        ++frames;
    }
    return frames;
}

bool World::inFrame() { return W().inFrame; }

// ----- delayed work -----

namespace detail {

void RunDelayedDestroys() {
    auto& w = W();
    // Game time stands still at time scale 0, and even entries that are already due wait until it
    // runs again.
    if (w.timeScale <= 0) return;
    auto& heap = w.delayedDestroys;
    while (!heap.empty() && heap.front().due <= w.time) {
        std::pop_heap(heap.begin(), heap.end(), LaterFirst<DelayedDestroy>);
        // Removed from the heap before Destroy is called, so the heap is in order should that call
        // schedule something.
        Ref<Object> target = std::move(heap.back().target);
        heap.pop_back();
        if (Object* o = target.get()) Object::Destroy(o);
    }
}

void RunInvokes() {
    auto& w = W();
    auto& heap = w.invokes;
    auto later = [](const std::unique_ptr<InvokeEntry>& a, const std::unique_ptr<InvokeEntry>& b) {
        return LaterFirst(*a, *b);
    };
    // Cancelled entries wait in the heap until due; drop them when they pile up.
    if (heap.size() > 2 * static_cast<std::size_t>(w.invokeCount) + 64) {
        std::erase_if(heap, [](const std::unique_ptr<InvokeEntry>& e) { return e->target == nullptr; });
        std::make_heap(heap.begin(), heap.end(), later);
    }
    if (w.timeScale <= 0) return;
    while (!heap.empty() && heap.front()->due <= w.time) {
        std::pop_heap(heap.begin(), heap.end(), later);
        // The entry is owned here while its method runs, so a cancel from inside the method can
        // still write to its target.
        std::unique_ptr<InvokeEntry> e = std::move(heap.back());
        heap.pop_back();
        Component* c = e->target;
        if (c == nullptr) continue;
        const bool repeat = e->rate > 0;
        // A single call is struck from the component's list first, as the entry is freed at the
        // end of this round and must not be pointed to any more.
        if (!repeat) WorldAccess::ForgetInvoke(c, e.get());
        const ClassInfoBase* info = c->classInfo();
        e->info->call(info->Cast(c), MethodArg{});
        if (repeat && e->target != nullptr) {
            // Counts from the due time, not from now, so missed repeats are caught up in this
            // loop. Due at 1.0 with rate 0.1 and time 1.25, it runs for 1.0, 1.1 and 1.2, then
            // waits for 1.3.
            e->due += e->rate;
            e->seq = w.nextSeq++;
            heap.push_back(std::move(e));
            std::push_heap(heap.begin(), heap.end(), later);
        }
    }
}

void ClearSchedulers() {
    auto& w = W();
    w.scaledWaits.clear();
    w.realtimeWaits.clear();
    w.nextFrameWaits.clear();
    w.nextFrameDue = 0;
    w.nextFrameHoles = 0;
    w.inNextFramePass = false;
    w.endOfFrameWaits.clear();
    w.fixedWaits.clear();
    w.predicateWaits.clear();
    w.resuming = nullptr;
    w.invokes.clear();
    w.delayedDestroys.clear();
    w.pendingDestroy.clear();
    w.pendingStart.clear();
    for (auto& l : w.phases) l = detail::PhaseList{};
    w.live.clear();
    w.liveHoles = 0;
    w.routineCount = 0;
    w.invokeCount = 0;
}

}  // namespace detail

void WorldAccess::ForgetInvoke(Component* c, detail::InvokeEntry* e) {
    auto& list = c->invokes_;
    list.erase(std::remove(list.begin(), list.end(), e), list.end());
    e->target = nullptr;
    --W().invokeCount;
}

// ----- world -----

void World::Reset() {
    // The scenes go first, because destructors still unhook from the schedulers, which are cleared
    // after that. Phase hooks survive a reset.
    auto& w = W();
    w.tearingDown = true;
    {
        // Deleting without callbacks; destructors only unhook from the schedulers.
        std::unique_ptr<Scene> a = std::move(w.active);
        std::unique_ptr<Scene> p = std::move(w.persistent);
        std::unique_ptr<Scene> t = std::move(w.templates);
        a.reset();
        p.reset();
        t.reset();
    }
    detail::ClearSchedulers();
    w.tearingDown = false;

    w.time = w.unscaledTime = w.fixedTime = w.fixedUnscaledTime = 0;
    w.deltaTime = w.unscaledDeltaTime = 0;
    w.timeScale = 1;
    w.fixedDeltaTime = 0.02f;
    w.maximumDeltaTime = 1.0f / 3.0f;
    w.frameCount = 0;
    w.targetFrameRate = -1;
    w.inFixed = false;
    w.inFrame = false;
    w.nextInstanceId = 1;
    w.nextSeq = 1;
    w.guidState = 0;
    detail::MakeScenes(w);

    // Reset hooks run last, when the clocks have their defaults and the fresh scenes exist. The
    // copy lets a hook add or remove others.
    const std::vector<detail::Hook> resets = detail::Hooks().resets;
    for (const auto& h : resets) h.fn();
}

HookId World::AddPhaseHook(Phase phase, std::function<void()> fn) {
    auto& t = detail::Hooks();
    const HookId id = t.next++;
    t.phases[static_cast<int>(phase)].push_back({id, std::move(fn)});
    return id;
}

HookId World::AddResetHook(std::function<void()> fn) {
    auto& t = detail::Hooks();
    const HookId id = t.next++;
    t.resets.push_back({id, std::move(fn)});
    return id;
}

// An unknown id removes nothing.
void World::RemoveHook(HookId id) {
    auto& t = detail::Hooks();
    auto drop = [id](const detail::Hook& h) { return h.id == id; };
    for (auto& list : t.phases) std::erase_if(list, drop);
    std::erase_if(t.resets, drop);
}

Scene* World::activeScene() { return W().active.get(); }
Scene* World::persistentScene() { return W().persistent.get(); }
Scene* World::templates() { return W().templates.get(); }

// The template scene is left out; it is reached only through templates().
std::vector<Scene*> World::loadedScenes() {
    auto& w = W();
    return {w.active.get(), w.persistent.get()};
}

Scene* World::ActivateScene(std::unique_ptr<Scene> scene) {
    auto& w = W();
    if (!scene) return w.active.get();
    // A refused scene is deleted on return, since the caller has handed over its ownership.
    if (scene->kind() != Scene::Kind::Regular || scene->isLive()) {
        Log::Error("ActivateScene: '" + scene->name() + "' is not an off-line scene");
        return w.active.get();
    }
    // Destroys queued before this point keep waiting for their own pass; only those added during
    // the activation are flushed below.
    const std::size_t destroysBefore = w.pendingDestroy.size();
    Scene* old = w.active.get();
    const std::vector<GameObject*> roots = old->roots();
    // OnDestroy of one root may delete another, so the roots are held by reference and looked up
    // again before each destroy.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (const auto& r : refs) {
        if (GameObject* g = r.get()) WorldAccess::DestroyGameObjectNow(g);
    }
    // Whatever the callbacks created in the old scene goes with it, silently.
    std::unique_ptr<Scene> previous = std::move(w.active);
    // The new scene is in place before the old one is deleted and before its own objects wake, so
    // activeScene() returns it in their Awake.
    w.active = std::move(scene);
    WorldAccess::SetSceneLive(previous.get(), false);
    const bool quiet = w.tearingDown;
    w.tearingDown = true;
    previous.reset();
    w.tearingDown = quiet;
    WorldAccess::MakeSceneLive(w.active.get());
    // Destroy calls made by the new scene's Awake and OnEnable take effect before anything else
    // runs, so an object destroyed there never starts, updates or shows up in a find.
    WorldAccess::ProcessPendingDestroys(destroysBefore);
    return w.active.get();
}

namespace {

template <class Fn>
void SendToAll(bool activeOnly, Fn fn) {
    // Callbacks may register new components and so grow the live list; those added during the pass
    // are not called.
    std::vector<Ref<Component>> comps;
    for (Component* c : W().live) {
        if (c != nullptr) comps.emplace_back(c);
    }
    for (const auto& r : comps) {
        Component* c = r.get();
        if (c == nullptr || !WorldAccess::Awoken(c)) continue;
        // Tests the object, not the component: a disabled component on an active object is still
        // called once it has woken.
        if (activeOnly && !c->gameObject()->activeInHierarchy()) continue;
        fn(c);
    }
}

}  // namespace

bool WorldAccess::Awoken(const Component* c) { return c->awoken_ && !c->destroyed_; }

void World::SendApplicationPause(bool paused) {
    SendToAll(true, [paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    SendToAll(true, [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    SendToAll(false, [](Component* c) { c->OnApplicationQuit(); });
}

World::PendingCounts World::pending() {
    auto& w = W();
    PendingCounts p;
    p.routines = w.routineCount;
    p.delayedCalls = w.invokeCount;
    // Entries whose target is already gone stay in the heap until due, so they are left out of the
    // count.
    for (const auto& d : w.delayedDestroys) {
        if (d.target) ++p.delayedDestroys;
    }
    return p;
}

std::vector<double> World::pendingDueTimes() {
    auto& w = W();
    std::vector<double> out;
    auto timed = [&out](const std::vector<detail::TimedRoutine>& heap) {
        for (const auto& e : heap) {
            // A wait counts only while its number matches the routine's current ticket; entries
            // left over from an earlier wait, or from a finished routine, are skipped.
            if (!e.state->done && e.state->ticket == e.seq) out.push_back(e.due);
        }
    };
    timed(w.scaledWaits);
    timed(w.realtimeWaits);
    for (const auto& e : w.invokes) {
        if (e->target) out.push_back(e->due);
    }
    for (const auto& d : w.delayedDestroys) {
        if (d.target) out.push_back(d.due);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
