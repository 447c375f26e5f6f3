#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Component;

/// One UI element under a screen point, as the event system ranks them: higher sort order
/// first, then drawn later (deeper in draw order) first.
struct RaycastResult {
    Ref<GameObject> gameObject;  ///< The graphic's object.
    Ref<Component> module;       ///< The raycaster that found it.
    float distance = 0;          ///< Along the view, world units (0 on overlay canvases).
    int index = 0;               ///< Position in the sorted list.
    int depth = 0;               ///< Draw order within the scene; higher draws above.
    int sortingOrder = 0;        ///< The canvas's effective sort order.
    Vector2 screenPosition;
    [[nodiscard]] bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
