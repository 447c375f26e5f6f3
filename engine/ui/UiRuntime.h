#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

/// Wires the canvas into the frame: before Update, screen-space canvases are laid over the
/// screen and the current event system routes the frame's pointers; after LateUpdate, layout
/// groups and size fitters run. Registers every UI class, the scripted-input click resolver, a
/// reset of the event systems and the "ui" state hash (the selected object and the pointers in
/// a press or drag). Call once at start-up (Engine::Init does).
class UiRuntime {
public:
    static void Install();
    /// The screen point at the centre of the UI element at `path` ("Canvas/Panel/OK"), when it
    /// is active on a screen-space canvas.
    static std::optional<Vector2> ScreenPointOf(std::string_view path);
    static std::optional<Vector2> ScreenPointOf(const GameObject& go);
    /// Lays every screen-space canvas over the screen now.
    static void RefreshCanvases();
    /// Runs every canvas's layout now.
    static void RebuildLayouts();
};

}  // namespace engine
