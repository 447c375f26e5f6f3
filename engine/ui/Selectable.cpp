/*
 * Turns pointer and selection events into a single tint on the target graphic. The handlers set or
 * clear the press, hover and selection flags, then RefreshTransition asks currentSelectionState
 * which state wins and writes its colour. Selection goes through the event system: Select requests
 * it, while OnSelect and OnDeselect record it in selected_. LateUpdate repeats the refresh every
 * frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/PointerEventData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

ENGINE_REGISTER_CLASS(engine::Selectable)

namespace engine {

void ColorBlock::Bind(ClassInfo<ColorBlock>& c) {
    c.Field("normalColor", &ColorBlock::normalColor);
    c.Field("highlightedColor", &ColorBlock::highlightedColor);
    c.Field("pressedColor", &ColorBlock::pressedColor);
    c.Field("selectedColor", &ColorBlock::selectedColor);
    c.Field("disabledColor", &ColorBlock::disabledColor);
    c.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    c.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Bind(ClassInfo<Selectable>& c) {
    c.Field("interactable", &Selectable::interactable_);
    c.Field("transition", &Selectable::transition);
    c.Field("colors", &Selectable::colors);
    c.Field("targetGraphic", &Selectable::targetGraphic);
    c.Method("Select", &Selectable::Select);
}

void Selectable::setInteractable(bool value) {
    interactable_ = value;
    // A control that stops being interactable gives up the selection, but only while the event
    // system still holds this very object, so another object's selection is not cleared.
    if (!IsInteractable() && selected_) {
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    RefreshTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(*gameObject()); }

// Flags can be set together, so the order of the tests is the priority: a control that is both
// selected and hovered reports Selected, and a non-interactable one reports Disabled whatever its
// flags.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    // Skipped while a selection change is already under way, so that one change does not start
    // another inside it.
    if (EventSystem* es = EventSystem::current(); es && !es->alreadySelecting())
        es->SetSelectedGameObject(gameObject());
}

void Selectable::RefreshTransition() {
    Graphic* g = targetGraphic.get();
    // Any transition other than ColorTint leaves the graphic's tint as it was.
    if (g == nullptr || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    g->tint = c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
    RefreshTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without an IsInteractable check, unlike the press: a control disabled while held
    // must not come back as Pressed.
    pressed_ = false;
    RefreshTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    RefreshTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    RefreshTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    RefreshTransition();
}

void Selectable::OnEnable() {
    // Fills an empty reference only, so a graphic assigned by content is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshTransition();
}

void Selectable::OnDisable() {
    // Drops press and hover so that they do not carry over to the next enable; selected_ changes
    // only through OnSelect and OnDeselect.
    pressed_ = hovered_ = false;
    RefreshTransition();
}

// Polling picks up changes that call nothing here, such as a canvas group above being switched or
// a write to the public colors.
void Selectable::LateUpdate() { RefreshTransition(); }

}  // namespace engine
