#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;

/// What every UI event carries: the event system that sent it, and a flag a handler sets to
/// say it used the event.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
    /// The object the event system has selected now.
    [[nodiscard]] GameObject* selectedObject() const;
};

/// One pointer (a finger, or the mouse as id -1) as the event system tracks it from press to
/// release. Screen pixels, origin bottom-left.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    Vector2 position;       ///< Now.
    Vector2 delta;          ///< Since the last frame.
    Vector2 pressPosition;  ///< Where it went down.
    InputButton button = InputButton::Left;
    Ref<GameObject> pointerEnter;     ///< Object the pointer is over (the entered handler).
    Ref<GameObject> pointerPress;     ///< Object that took the press (down or click handler).
    Ref<GameObject> rawPointerPress;  ///< Object hit at the press, handler or not.
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  ///< Object that takes the drag.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;  ///< Unscaled seconds of the last click.

    [[nodiscard]] bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace engine
