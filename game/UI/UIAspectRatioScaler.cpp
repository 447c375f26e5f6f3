/*
 * Derives a uniform scale from the ratio of the rectangle's current size to a stored initial one.
 * Reset records that initial size, OnEnable looks up the rectangle, and Update applies the ratio
 * for the side that mode selects.
 */
#include "game/UI/UIAspectRatioScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_CLASS(UIAspectRatioScaler)

void UIAspectRatioScaler::Reset() {
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) {
        initialWidth = rt->rect().width;
        initialHeight = rt->rect().height;
    }
}

void UIAspectRatioScaler::OnEnable() { rectTransform = gameObject()->GetComponent<engine::RectTransform>(); }

void UIAspectRatioScaler::Update() {
    engine::RectTransform* rt = rectTransform.get();
    // Mode None leaves the last scale in place; it does not return to 1.
    if (mode == Mode::None || rt == nullptr) return;
    // A width of 150 against initialWidth 100 gives 1.5 on all three axes. The chosen initial size
    // is the divisor, so it has to be non-zero.
    const float s = mode == Mode::Height ? rt->rect().height / initialHeight : rt->rect().width / initialWidth;
    transform()->setLocalScale({s, s, s});
}

void UIAspectRatioScaler::Bind(engine::ClassInfo<UIAspectRatioScaler>& c) {
    c.Field("mode", &UIAspectRatioScaler::mode);
    c.Field("initialHeight", &UIAspectRatioScaler::initialHeight);
    c.Field("initialWidth", &UIAspectRatioScaler::initialWidth);
    c.Method("Reset", &UIAspectRatioScaler::Reset);
}
