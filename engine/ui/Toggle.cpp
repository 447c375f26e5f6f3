/*
 * Flips a stored flag on a left click and shows it through the check mark's alpha. Changes made
 * through setIsOn also notify listeners, while SetIsOnWithoutNotify just updates flag and graphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/PointerEventData.h"

ENGINE_REGISTER_CLASS(engine::Toggle)

namespace engine {

void Toggle::Bind(ClassInfo<Toggle>& c) {
    c.Base<Selectable>();
    c.Field("isOn", &Toggle::isOn_);
    c.Field("graphic", &Toggle::graphic);
    c.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->rendererAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphic();
}

void Toggle::setIsOn(bool value) {
    if (isOn_ == value) return;
    SetIsOnWithoutNotify(value);
    // Listeners run last, so they already see the new value and graphic.
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Content binds isOn_ directly, without the setter, so the graphic is brought in line here.
    ShowGraphic();
}

}  // namespace engine
