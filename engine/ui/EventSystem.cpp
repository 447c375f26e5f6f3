/*
 * Turns touches and the mouse into press, release, click, drag, hover and selection events on
 * scene objects. Process runs each pointer through ProcessPointer, which finds the topmost target
 * and passes it to the press, release, hover and drag steps. Each pointer's data persists in
 * pointers_ between calls, so a release can be matched with its press, and hovered_ holds the
 * objects it has entered. Targets are ranked at most once per Process call. Selection is kept
 * apart from the pointers and can also be set from code.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

ENGINE_REGISTER_CLASS(engine::EventSystem)

namespace engine {

namespace {
// Systems in the order they were enabled, newest last. Entries are Refs, so those whose object is
// gone can be recognised and pruned.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> s;
    return s;
}
}  // namespace

GameObject* BaseEventData::selectedObject() const {
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

void EventSystem::Bind(ClassInfo<EventSystem>& c) {
    c.Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
    c.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
    c.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

EventSystem* EventSystem::current() {
    auto& s = Systems();
    std::erase_if(s, [](const Ref<EventSystem>& r) { return !r; });
    // Searching from the back makes the most recently enabled system win; when it is disabled, the
    // one before it takes over.
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return it->get();
    return nullptr;
}

void EventSystem::ResetAll() { Systems().clear(); }

void EventSystem::OnEnable() {
    // Removing an existing entry first keeps the list free of duplicates and moves a system that
    // is enabled again to the end.
    std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
    Systems().emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
    // Pointer and hover state is dropped without sending events, while the selection is kept.
    pointers_.clear();
    hovered_.clear();
}

void EventSystem::Start() {
    // A selection made before Start takes precedence over the configured first object.
    if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject.get());
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    BaseEventData data;
    data.eventSystem = this;
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data) {
    // OnSelect and OnDeselect handlers run while selecting_ is set, so a nested call from one of
    // them is logged and ignored.
    if (selecting_) {
        Log::Error("SetSelectedGameObject called while selecting; select after the current selection ends");
        return;
    }
    if (selected_ == go) return;
    selecting_ = true;
    if (GameObject* old = selected_.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    // Changes between the two events: selected_ still holds the old object during OnDeselect and
    // already holds the new one during OnSelect.
    selected_ = go;
    if (go != nullptr) ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

namespace {
// Every enabled raycaster's targets in routing order: higher canvas sort order first, then drawn
// later first (draw order is depth-first over the loaded scenes).
std::vector<GraphicRaycaster::Target> RankedTargets() {
    std::vector<GraphicRaycaster::Target> targets;
    for (GraphicRaycaster* r : Object::FindObjectsOfType<GraphicRaycaster>())
        if (r->isActiveAndEnabled()) r->Targets(targets);
    if (targets.empty()) return targets;
    // Numbers the visited objects in walk order, so a larger number means drawn later. An object
    // the walk did not reach is looked up as 0.
    std::unordered_map<const GameObject*, int> order;
    int n = 0;
    detail::VisitLoadedObjects(false, [&](GameObject& go) {
        order[&go] = n++;
        return true;
    });
    for (GraphicRaycaster::Target& t : targets) t.result.depth = order[t.result.gameObject.get()];
    // As sort order and depth, the targets (0, 9), (1, 2) and (1, 5) end up as (1, 5), (1, 2), (0,
    // 9). Full ties keep the order in which they were gathered.
    std::stable_sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        return a.result.depth > b.result.depth;
    });
    return targets;
}

// The ranked targets under `point`, topmost first.
void Collect(const std::vector<GraphicRaycaster::Target>& targets, Vector2 point, std::vector<RaycastResult>& results) {
    results.clear();
    for (const GraphicRaycaster::Target& t : targets) {
        if (!GraphicRaycaster::Hits(t, point)) continue;
        RaycastResult& r = results.emplace_back(t.result);
        r.screenPosition = point;
        // Counts hits only, so the topmost hit has index 0 whatever its place among all targets.
        r.index = static_cast<int>(results.size()) - 1;
    }
}
}  // namespace

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    // Ranks the scene afresh on each call instead of using the frame's list, so the answer is
    // current but costs a walk over the loaded objects.
    Collect(RankedTargets(), data.position, results);
}

const std::vector<GraphicRaycaster::Target>& EventSystem::FrameTargets() {
    // Filled by the first pointer that needs it and shared by the rest. A target that a handler
    // adds during Process is therefore not seen until the next call.
    if (!frameTargets_) frameTargets_ = RankedTargets();
    return *frameTargets_;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    PointerEventData d;
    d.position = screenPoint;
    std::vector<RaycastResult> out;
    RaycastAll(d, out);
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Reports the raycast stored when the pointer was last processed; no new one is made. An
    // unknown id gives false.
    return it != pointers_.end() && it->second.pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    frameTargets_.reset();
    std::vector<int> seen;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        // Has to be read before pointers_[t.fingerId] below, which creates the entry. A finger
        // first seen in a later phase thus still counts as pressed.
        const bool fresh = pointers_.find(t.fingerId) == pointers_.end();
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        PointerEventData& d = pointers_[t.fingerId];
        d.pointerId = t.fingerId;
        seen.push_back(t.fingerId);
        ProcessPointer(d, t.position, fresh || t.phase == TouchPhase::Began, released, true);
        if (released) {
            // Forgetting the finger lets a later touch with the same id start with empty state.
            pointers_.erase(t.fingerId);
            hovered_.erase(t.fingerId);
        }
    }
    // Pointers whose touch vanished without an end (a reset) are dropped.
    std::erase_if(pointers_, [&](const auto& kv) {
        return kv.first != -1 && std::find(seen.begin(), seen.end(), kv.first) == seen.end();
    });
    // The mouse is handled only while there are no touches. Its entry, under id -1, outlives
    // releases, so movement and hover carry on from call to call.
    if (Input::touchCount() == 0 && Input::mousePresent()) {
        const Input::MouseState m = Input::mouse();
        PointerEventData& d = pointers_[-1];
        d.pointerId = -1;
        ProcessPointer(d, m.position, m.down, m.up, false);
    }
    frameTargets_.reset();  // nothing of this frame's scene is kept past it
}

void EventSystem::ProcessPointer(PointerEventData& d, Vector2 position, bool pressed, bool released, bool isTouch) {
    d.eventSystem = this;
    // Uses the previous position, so it must come before the assignment below: a move from (100,
    // 50) to (104, 53) gives (4, 3). A new touch has no earlier point to measure from and gets
    // zero.
    d.delta = pressed && isTouch ? Vector2{} : position - d.position;
    d.position = position;
    d.used = false;
    std::vector<RaycastResult> hits;
    Collect(FrameTargets(), d.position, hits);
    // Hits are sorted topmost first, so the front one receives the events; with no hit, `over` is
    // null.
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();

    // Both branches can run in one call, so a tap that begins and ends within a frame still gets
    // its press before its release.
    if (pressed) ProcessPress(d, over, isTouch);
    if (released) {
        ProcessRelease(d, over, isTouch);
        // ProcessRelease updates hover itself, and movement in the releasing call sends no drag
        // event.
        return;
    }
    HandleEnterExit(d, over);
    ProcessDrag(d);
}

void EventSystem::ProcessPress(PointerEventData& d, GameObject* over, bool isTouch) {
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // A press elsewhere than the selected object deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr, d);
    // A finger does not hover before it lands, so its enter events are sent here, ahead of the
    // down event.
    if (isTouch) HandleEnterExit(d, over);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses is remembered too; otherwise the release would
    // have nothing to match.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    d.clickTime = Time::unscaledTime();
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // The drag target is fixed at the press, so later drag events go to it even when the pointer
    // has left it.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& d, GameObject* over, bool isTouch) {
    if (GameObject* press = d.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the object remembered at the press to be the click handler under the pointer
    // now. ProcessDrag clears both the object and the eligibility when a drag takes over from
    // another object.
    if (d.pointerPress && d.pointerPress == clickHandler && d.eligibleForClick) {
        d.clickCount = 1;
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, d, &IPointerClickHandler::OnPointerClick);
    }
    // The end event goes out only if the drag actually began, not for a press that stayed below
    // the threshold.
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
    // The press is saved and the state cleared only after the handlers above have run, so they can
    // still read pointerPress and dragging.
    d.lastPress = d.pointerPress;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.dragging = false;
    d.pointerDrag = nullptr;
    // A lifted finger hovers over nothing.
    HandleEnterExit(d, isTouch ? nullptr : over);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!d.IsPointerMoving() || drag == nullptr) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 100 >= 100 and
        // starts the drag. The distance is measured from the press, so slow movement adds up.
        if (!d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // Dragging a parent that was pressed through a child releases the child with an up event and
    // cancels its click.
    if (d.pointerPress != drag) {
        if (GameObject* press = d.pointerPress.get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have destroyed or cleared the drag target.
    if (GameObject* still = d.pointerDrag.get()) ExecuteEvents::Execute<IDragHandler>(still, d, &IDragHandler::OnDrag);
}

void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    auto& hovered = hovered_[d.pointerId];
    std::erase_if(hovered, [](const Ref<GameObject>& r) { return !r; });
    // Moving within the same object sends nothing.
    if (d.pointerEnter == newEnter) return;
    // Lists an object and its ancestors, deepest first; null gives an empty list, so everything
    // hovered is exited.
    auto chain = [](GameObject* go) {
        std::vector<GameObject*> c;
        for (Transform* t = go ? go->transform() : nullptr; t != nullptr; t = t->parent()) c.push_back(t->gameObject());
        return c;
    };
    // Moving from child B to child C of the same parent A exits B and enters C, while A stays
    // hovered and gets no event.
    const std::vector<GameObject*> next = chain(newEnter);
    // Exit what is no longer under the pointer, deepest first.
    for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
        GameObject* go = it->get();
        if (go != nullptr && std::find(next.begin(), next.end(), go) == next.end())
            ExecuteEvents::Execute<IPointerExitHandler>(go, d, &IPointerExitHandler::OnPointerExit);
    }
    std::vector<Ref<GameObject>> kept;
    for (const Ref<GameObject>& r : hovered)
        if (r && std::find(next.begin(), next.end(), r.get()) != next.end()) kept.push_back(r);
    // Set between the two rounds, so exit handlers still see the old object and enter handlers the
    // new one.
    d.pointerEnter = newEnter;
    // Enter what is newly under it, outermost first.
    for (auto it = next.rbegin(); it != next.rend(); ++it) {
        GameObject* go = *it;
        const bool had = std::any_of(kept.begin(), kept.end(), [go](const Ref<GameObject>& r) { return r == go; });
        if (had) continue;
        // Appending from the outermost inward keeps the list in the order that the exit loop
        // relies on when it walks backwards.
        kept.emplace_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go, d, &IPointerEnterHandler::OnPointerEnter);
    }
    hovered = std::move(kept);
}

}  // namespace engine
