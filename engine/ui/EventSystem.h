#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

/// Routes pointers to the UI. Once a frame, before Update, the current event system reads the
/// touches (each finger is a pointer; the mouse is pointer -1 while no finger is down), finds the
/// topmost raycast target under each (canvas sort order, then draw order; canvas groups that do
/// not block raycasts are passed through) and sends enter/exit, down, up, click and the drag
/// events to the handlers on that object or its nearest ancestor that takes them. It also keeps
/// the selected object. The current one is the last enabled. What may be hit and in which order
/// is worked out once per Process and shared by the frame's pointers; each pointer then tests
/// only its point (and that each graphic is still there and active).
class EventSystem : public Component {
public:
    Ref<GameObject> firstSelectedGameObject;  ///< Selected when it starts.
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;  ///< Pixels a press must move before a drag begins.

    /// The event system that routes input, or null when no enabled one exists.
    static EventSystem* current();
    /// Whether an enabled event system exists in the loaded scenes.
    static bool Exists() { return current() != nullptr; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    bool alreadySelecting() const { return selecting_; }
    /// Deselects the old object (OnDeselect) and selects `go` (OnSelect); null clears.
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, BaseEventData& data);

    /// Every raycast target under the screen point of `data`, in routing order (topmost first).
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    /// Whether pointer `pointerId` (-1: the mouse) is over a UI element now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The tracked state of a pointer, or null.
    const PointerEventData* pointer(int pointerId) const;

    /// One frame of pointer routing (the ui module calls it before Update).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    static void Bind(ClassInfo<EventSystem>& c);

    /// Forgets every event system (World::Reset).
    static void ResetAll();

private:
    void ProcessPointer(PointerEventData& d, Vector2 position, bool pressed, bool released, bool isTouch);
    void ProcessPress(PointerEventData& d, GameObject* over, bool isTouch);
    void ProcessRelease(PointerEventData& d, GameObject* over, bool isTouch);
    void ProcessDrag(PointerEventData& d);
    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);
    const std::vector<GraphicRaycaster::Target>& FrameTargets();

    std::map<int, PointerEventData> pointers_;
    std::map<int, std::vector<Ref<GameObject>>> hovered_;
    std::optional<std::vector<GraphicRaycaster::Target>> frameTargets_;  // during Process only
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
