#pragma once
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace harness {

/// A new UI element under `parent` placed in its parent's pixels: anchored and pivoted at the
/// bottom-left corner, `position` from that corner, `size` wide and tall (tests and benchmarks).
inline engine::RectTransform* PixelRect(std::string name, engine::Transform* parent, engine::Vector2 position,
                                        engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0, 0});
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return rt;
}

}  // namespace harness
