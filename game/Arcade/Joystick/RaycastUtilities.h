#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
}

/// Hands a stick touch to a world-space button under it. A static utility: the floating stick
/// asks it before it shows itself, in every mode.
class RaycastUtilities {
public:
    /// The layer of the buttons a stick touch may press.
    static inline int _uiBtnLayer = 17;

    /// Pointer data at `screenPos` (pixels, origin bottom-left) raycast through the UI; presses
    /// the first button-layer object under it and says whether there was one. `GO` is not read.
    static bool PointerIsOverUI(engine::Vector2 screenPos, engine::GameObject* GO);
    /// New pointer data of the current event system at `screenPos`.
    static engine::PointerEventData ScreenPosToPointerData(engine::Vector2 screenPos);
    /// Walks every UI hit under the pointer in routing order and takes the first on
    /// `_uiBtnLayer`: invokes its button's click and returns it; null when no hit is on that layer.
    static engine::GameObject* UIRaycast(const engine::PointerEventData& pointerData);
};
