/*
 * Turns pointer handler calls into passes over one list of entries. Each handler hands its event,
 * with the matching type value, to Raise, which invokes the callbacks whose entry carries that
 * type. Entries come from the bound triggers field or from AddListener, and list order is call
 * order.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/PointerEventData.h"

ENGINE_REGISTER_CLASS(engine::EventTrigger)

namespace engine {

void EventTrigger::Entry::Bind(ClassInfo<Entry>& c) {
    c.Field("eventID", &Entry::eventID);
    c.Field("callback", &Entry::callback);
}

void EventTrigger::Bind(ClassInfo<EventTrigger>& c) { c.Field("triggers", &EventTrigger::triggers); }

void EventTrigger::AddListener(EventTriggerType type, std::function<void(BaseEventData&)> fn) {
    Entry e;
    e.eventID = type;
    e.callback.AddListener(std::move(fn));
    triggers.push_back(std::move(e));
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& e) {
    // Index loop: a callback may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        // The size is read again on each turn, so an entry of this type appended by a callback
        // already runs in the same pass.
        if (triggers[i].eventID != type) continue;
        // Invokes a copy, because a callback that appends to triggers can reallocate the vector
        // and destroy the element it is running from.
        const UIEvent<BaseEventData&> callback = triggers[i].callback;
        callback.Invoke(e);
    }
}

void EventTrigger::OnPointerEnter(PointerEventData& e) { Raise(EventTriggerType::PointerEnter, e); }
void EventTrigger::OnPointerExit(PointerEventData& e) { Raise(EventTriggerType::PointerExit, e); }
void EventTrigger::OnPointerDown(PointerEventData& e) { Raise(EventTriggerType::PointerDown, e); }
void EventTrigger::OnPointerUp(PointerEventData& e) { Raise(EventTriggerType::PointerUp, e); }
void EventTrigger::OnPointerClick(PointerEventData& e) { Raise(EventTriggerType::PointerClick, e); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& e) {
    Raise(EventTriggerType::InitializePotentialDrag, e);
}
void EventTrigger::OnBeginDrag(PointerEventData& e) { Raise(EventTriggerType::BeginDrag, e); }
void EventTrigger::OnDrag(PointerEventData& e) { Raise(EventTriggerType::Drag, e); }
void EventTrigger::OnEndDrag(PointerEventData& e) { Raise(EventTriggerType::EndDrag, e); }

}  // namespace engine
