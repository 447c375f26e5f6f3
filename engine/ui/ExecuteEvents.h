#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

/// Sends a UI event to the components of an object that take it.
class ExecuteEvents {
public:
    /// Calls `fn` on every enabled component of `target` implementing H; false when none did.
    /// A handler may destroy or deactivate the object: the remaining ones are skipped then.
    template <class H, class D>
    static bool Execute(GameObject* target, D& data, void (H::*fn)(D&)) {
        if (target == nullptr || !target->activeInHierarchy()) return false;
        const Ref<GameObject> keep(target);
        // Handles first: a handler may destroy its siblings at once.
        std::vector<std::pair<H*, Ref<Component>>> handlers;
        for (H* h : target->GetComponents<H>()) handlers.emplace_back(h, Ref<Component>(dynamic_cast<Component*>(h)));
        bool any = false;
        for (auto& [h, alive] : handlers) {
            if (!keep || !keep->activeInHierarchy()) break;
            if (!alive || !alive->isActiveAndEnabled()) continue;
            (h->*fn)(data);
            any = true;
        }
        return any;
    }
    /// Sends to the first object from `root` upward that takes H; returns it (or null).
    template <class H, class D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&)) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler != nullptr) Execute<H>(handler, data, fn);
        return handler;
    }
    /// The first object from `root` upward with an enabled component implementing H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }
    template <class H>
    static bool CanHandle(GameObject* go) {
        if (go == nullptr || !go->activeInHierarchy()) return false;
        for (H* h : go->GetComponents<H>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (c != nullptr && c->isActiveAndEnabled()) return true;
        }
        return false;
    }
};

}  // namespace engine
