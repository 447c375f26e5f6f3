#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Canvas lookups by name that the arcade HUD pieces share; a missing root or child reads as null.
namespace arcade_ui {

inline engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

inline void Show(engine::GameObject* go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}

}  // namespace arcade_ui
