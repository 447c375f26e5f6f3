/*
 * Keeps the lists of animated components and advances them in the world's Animation phase. Install
 * calls Init, which registers the classes and the file loaders, then hooks Tick and the state
 * hash. Both lists stay in instance id order, so ticking and hashing visit components in the same
 * order whichever registered first.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/JsonResource.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The pointers are not owned: a component must unregister before its memory is freed.
struct Registry {
    std::vector<Animator*> animators;  // creation order (instance ids rise)
    std::vector<Animation*> animations;
};

Registry& R() {
    // Never deleted, so a component destroyed during program exit can still unregister.
    static Registry* r = new Registry();
    return *r;
}

template <class T>
void Insert(std::vector<T*>& list, T* item) {
    // A second registration is ignored; otherwise the component would advance twice a tick.
    if (std::find(list.begin(), list.end(), item) != list.end()) return;
    // With ids 3 and 7 listed, 5 goes between them.
    auto at = std::upper_bound(list.begin(), list.end(), item,
                               [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    list.insert(at, item);
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Does nothing when the item is absent, which Animation relies on by unregistering in both
    // OnDestroy and its destructor.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

std::unique_ptr<Object> LoadJsonFile(const ResourceFile& file, bool controller) {
    std::optional<nlohmann::json> j = ReadJsonResource(file);
    // Returns null with no message of its own; the log below covers JSON that was read but refused
    // as a clip or controller.
    if (!j) return nullptr;
    std::unique_ptr<Object> made;
    std::string error;
    if (controller) {
        auto c = AnimatorController::FromJson(*j, file.display);
        if (c)
            made = std::move(*c);
        else
            error = c.message();
    } else {
        auto c = AnimationClip::FromJson(*j, file.display);
        if (c)
            made = std::move(*c);
        else
            error = c.message();
    }
    if (!made) Log::Error(error);
    return made;
}

}  // namespace

void AnimationSystem::Init() {
    // Every Animation constructor calls Init, so the flag keeps the loaders from being registered
    // again.
    static bool done = false;
    if (done) return;
    done = true;
    EnsureRegistered<Animator>("engine::Animator");
    EnsureRegistered<Animation>("engine::Animation");
    EnsureRegistered<StateMachineBehaviour>("engine::StateMachineBehaviour");
    Resources::RegisterLoader({".controller"}, [](const ResourceFile& f) { return LoadJsonFile(f, true); });
    Resources::RegisterLoader({".anim"}, [](const ResourceFile& f) { return LoadJsonFile(f, false); });
}

void AnimationSystem::Install() {
    // Without this guard a second call would hook Tick twice and play everything at double speed.
    static bool done = false;
    if (done) return;
    done = true;
    Init();
    World::AddPhaseHook(Phase::Animation, &AnimationSystem::Tick);
    AddStateHashHook("animation", [](Fnv1a64& h) {
        const Registry& r = R();
        // Each count goes in ahead of its entries, marking where one list ends and the next
        // begins.
        h.U64(r.animators.size());
        for (const Animator* a : r.animators) a->HashState(h);
        h.U64(r.animations.size());
        for (const Animation* a : r.animations) a->HashState(h);
    });
}

void AnimationSystem::Register(Animator* a) { Insert(R().animators, a); }
void AnimationSystem::Unregister(Animator* a) { Erase(R().animators, a); }
void AnimationSystem::Register(Animation* a) { Insert(R().animations, a); }
void AnimationSystem::Unregister(Animation* a) { Erase(R().animations, a); }

void AnimationSystem::Tick() {
    // Events may create and destroy animated objects: walk a copy and skip the dead.
    std::vector<Ref<Animator>> animators(R().animators.begin(), R().animators.end());
    for (const Ref<Animator>& a : animators) {
        // A disabled component is passed over and keeps its time, so it resumes where it was.
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    // Copied after the animators have run, so an Animation registered by one of their events is
    // sampled in this same tick. One registered during the loop below waits for the next.
    std::vector<Ref<Animation>> animations(R().animations.begin(), R().animations.end());
    for (const Ref<Animation>& a : animations) {
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Sample(Time::deltaTime());
    }
}

}  // namespace engine
