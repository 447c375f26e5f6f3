#pragma once
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace detail {
/// `c` as a T, or null. Whether a class is a T is asked of dynamic_cast once per class and
/// thread: a cast compares class names along the tree, which a pass over every component of
/// every object each frame cannot afford. A class's type_info stays where it is for the run.
template <class T>
T* CachedCast(Component* c) {
    static_assert(std::is_base_of_v<Component, T>, "a component type");
    if (c == nullptr) return nullptr;
    thread_local std::unordered_map<const std::type_info*, bool> isT;
    const std::type_info* type = &typeid(*c);
    auto it = isT.find(type);
    if (it == isT.end()) it = isT.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    return it->second ? static_cast<T*>(c) : nullptr;
}
}  // namespace detail

/// What Object::FindObjectsOfType<T> finds, in the same order, for the passes that run every
/// frame (cameras, particles, trails, canvases).
template <class T>
std::vector<T*> FindLoadedOfType(bool includeInactive = false) {
    std::vector<T*> out;
    detail::VisitLoadedObjects(includeInactive, [&out](GameObject& go) {
        for (int i = 0; i < go.componentCount(); ++i)
            if (T* t = detail::CachedCast<T>(go.componentAt(i))) out.push_back(t);
        return true;
    });
    return out;
}

}  // namespace engine
