/*
 * Poses, pushes, flashes and blends fighters' bodies through free functions that keep no state of
 * their own. The routines spread their work over physics steps or frames, so they hold Refs and
 * test them after a wait; an object destroyed meanwhile is skipped. HitFlash also reports through
 * a flag its caller owns.
 */
#include "game/Arcade/Fighters/FighterBody.h"

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace fighters {

namespace {
// Visits a parent before its children. With activeOnly, an inactive object ends the descent, as
// nothing below it can be active in the hierarchy.
template <typename F>
void Walk(engine::Transform* t, bool activeOnly, const F& f) {
    if (activeOnly && !t->gameObject()->activeInHierarchy()) return;
    f(t);
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i), activeOnly, f);
}
}  // namespace

void CopyPose(engine::Transform* body, engine::Transform* ragdoll, bool activeOnly) {
    if (body == nullptr || ragdoll == nullptr) return;
    std::map<std::string, engine::Transform*> pose;
    // emplace does not overwrite, so the first object with a name in walk order supplies the pose.
    Walk(body, activeOnly, [&pose](engine::Transform* t) { pose.emplace(t->gameObject()->name(), t); });
    // Parents first matters here: moving a parent carries its children along, so each child's
    // world pose has to be set after its parent's.
    Walk(ragdoll, activeOnly, [&pose](engine::Transform* t) {
        if (auto it = pose.find(t->gameObject()->name()); it != pose.end())
            t->SetPositionAndRotation(it->second->position(), it->second->rotation());
    });
}

engine::GameObject* RagdollTorso(engine::GameObject* ragdoll) {
    if (ragdoll == nullptr || ragdoll->transform()->childCount() < 2) return nullptr;
    engine::Transform* hips = ragdoll->transform()->GetChild(1);
    return hips->childCount() > 0 ? hips->GetChild(0)->gameObject() : nullptr;
}

engine::Routine PushRagdoll(engine::Ref<engine::GameObject> torso, engine::Vector3 direction) {
    co_await engine::WaitForSeconds{engine::Time::fixedDeltaTime()};
    engine::Rigidbody* rb = torso ? torso->GetComponent<engine::Rigidbody>() : nullptr;
    if (rb == nullptr) co_return;
    rb->AddForce(direction * 150, engine::ForceMode::Impulse);
    rb->AddForce(direction * 100, engine::ForceMode::Impulse);
    co_await engine::WaitForSeconds{engine::Time::fixedDeltaTime()};
    // Tests the torso again, since it may have been destroyed during the wait.
    if (torso) rb->AddForce(direction * 100, engine::ForceMode::Impulse);
    co_await engine::WaitForSeconds{engine::Time::fixedDeltaTime()};
}

engine::Routine PushCorpse(engine::Ref<engine::Rigidbody> head, engine::Ref<engine::Rigidbody> body,
                           engine::Vector3 direction) {
    co_await engine::WaitForFixedUpdate();
    if (engine::Rigidbody* h = head.get()) h->AddForce(direction * 55.0f, engine::ForceMode::Impulse);
    co_await engine::WaitForFixedUpdate();
    // With the push above, the head receives 5 × 55 = 275 in all and the body 4 × 30 = 120.
    for (int i = 0; i < 4; ++i) {
        if (engine::Rigidbody* h = head.get()) h->AddForce(direction * 55.0f, engine::ForceMode::Impulse);
        if (engine::Rigidbody* b = body.get()) b->AddForce(direction * 30.0f, engine::ForceMode::Impulse);
        co_await engine::WaitForFixedUpdate();
    }
}

// `running` is a reference written after the wait, so it must outlive the routine. `root` is used
// only before the wait.
engine::Routine HitFlash(engine::Transform* root, const char* backLayer, bool activeOnly, bool& running) {
    running = true;
    std::vector<engine::Ref<engine::GameObject>> parts;
    const int flash = engine::Layers::NameToLayer("HitLightLayer");
    if (root != nullptr)
        Walk(root, activeOnly, [&parts, flash](engine::Transform* t) {
            parts.emplace_back(t->gameObject());
            // An unknown layer name gives a negative index; the objects then keep their layer.
            if (flash >= 0) t->gameObject()->setLayer(flash);
        });
    co_await engine::WaitForSeconds{0.1f};
    const int back = engine::Layers::NameToLayer(backLayer);
    for (const engine::Ref<engine::GameObject>& part : parts)
        if (engine::GameObject* go = part.get(); go && back >= 0) go->setLayer(back);
    running = false;
}

float RunDirection(engine::Vector3 here, engine::Vector3 step, engine::Vector3 target) {
    // From 0 with the target at 5, a step of +1 compares 5 < 4 and gives 0; a step of -1 compares
    // 5 < 6 and gives 1. Equal distances give 0.
    return engine::Vector3::Distance(here, target) < engine::Vector3::Distance(here + step, target) ? 1.0f : 0.0f;
}

engine::Routine BlendDirection(engine::Ref<engine::Animator> anim, float val) {
    float remaining = 0.3f;
    const float rate = val == 0 ? -3.0f : 3.0f;
    while (remaining > 0) {
        const float dt = engine::Time::deltaTime();
        if (anim) anim->SetFloat("direction", anim->GetFloat("direction") + rate * dt);
        remaining -= dt;
        co_await engine::NextFrame{};
    }
    // 3 a second for 0.3 s moves about 0.9, and frame times make it inexact, so the end value is
    // set outright.
    if (anim) anim->SetFloat("direction", val);
}

}  // namespace fighters
