/*
 * Passes the three drag events a button receives on to the scroll view above it, and switches the
 * button off for the length of the drag. Awake must run first, since it caches both targets;
 * either may be missing, and that half is then skipped.
 */
#include "game/progression/NewShop/ButtonScrollHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

ENGINE_REGISTER_CLASS(ButtonScrollHandler)

void ButtonScrollHandler::Awake() {
    button = GetComponent<engine::Button>();
    engine::Transform* parent = transform()->parent();
    // The search starts at the parent, so a scroll view on the button's own object is not picked.
    parentScrollRect =
        parent != nullptr ? parent->gameObject()->GetComponentInParent<engine::ScrollRect>(true) : nullptr;
}

void ButtonScrollHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    // A non-interactable button ignores the click that would otherwise follow the release.
    if (engine::Button* b = button.get()) b->setInteractable(false);
    if (engine::ScrollRect* scroll = parentScrollRect.get()) scroll->OnBeginDrag(eventData);
}

void ButtonScrollHandler::OnDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = parentScrollRect.get()) scroll->OnDrag(eventData);
}

void ButtonScrollHandler::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::Button* b = button.get()) b->setInteractable(true);
    if (engine::ScrollRect* scroll = parentScrollRect.get()) scroll->OnEndDrag(eventData);
}

void ButtonScrollHandler::Bind(engine::ClassInfo<ButtonScrollHandler>& c) {
    c.Field("button", &ButtonScrollHandler::button);
    c.Field("parentScrollRect", &ButtonScrollHandler::parentScrollRect);
}
