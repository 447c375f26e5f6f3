/*
 * Raises onClick for a left click or a call from code; both go through Press, so the active and
 * interactable check sits in one place.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

ENGINE_REGISTER_CLASS(engine::Button)

namespace engine {

void Button::Bind(ClassInfo<Button>& c) {
    c.Base<Selectable>();
    c.Field("onClick", &Button::onClick);
    c.Method("Press", &Button::Press);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

}  // namespace engine
