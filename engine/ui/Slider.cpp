/*
 * Maps a pointer position to a value in the range and shows that value through the anchors of the
 * fill and handle. A press or drag runs UpdateDrag, which turns the position into a fraction and
 * passes it through setNormalizedValue to Set. Set is the common path for changes: it clamps,
 * stores, moves the visuals and then notifies if asked. The bound fields bypass it, so OnEnable
 * clamps the stored value again.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_CLASS(engine::Slider)

namespace engine {

void Slider::Bind(ClassInfo<Slider>& c) {
    c.Base<Selectable>();
    c.Field("fillRect", &Slider::fillRect);
    c.Field("handleRect", &Slider::handleRect);
    c.Field("direction", &Slider::direction);
    c.Field("minValue", &Slider::minValue_);
    c.Field("maxValue", &Slider::maxValue_);
    c.Field("wholeNumbers", &Slider::wholeNumbers);
    c.Field("value", &Slider::value_);
    c.Field("onValueChanged", &Slider::onValueChanged);
}

float Slider::Clamp(float v) const {
    // Ordering the two bounds first keeps the clamp valid when minValue is above maxValue.
    float r = Mathf::Clamp(v, Mathf::Min(minValue_, maxValue_), Mathf::Max(minValue_, maxValue_));
    if (wholeNumbers) r = Mathf::Round(r);
    return r;
}

float Slider::value() const { return Clamp(value_); }
void Slider::setValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    // Compares after clamping, so dragging on past an end raises no further events.
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    // Fits the stored value to the new bound, raising onValueChanged if it moves. The extra
    // UpdateVisuals is needed because Set returns early when the value stays, yet its fraction
    // changes: 5 in 0..10 sits at 0.5, but in 0..20 at 0.25.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // A range with equal ends has no meaningful fraction, so it counts as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

// Rounding still applies: with whole numbers in 0..10, 0.26 becomes 2.6 and is stored as 3.
void Slider::setNormalizedValue(float v) { setValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // Writes only the coordinate along the sliding axis; the other keeps its authored anchor.
    auto set = [&](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        // The fill grows from the end where the value is lowest: at n = 0.25 it spans 0 to 0.25,
        // or 0.75 to 1 when reversed.
        if (reverse)
            set(mn, 1 - n), set(mx, 1);
        else
            set(mn, 0), set(mx, n);
        fill->setAnchorMin(mn);
        fill->setAnchorMax(mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        const float at = reverse ? 1 - n : n;
        set(mn, at), set(mx, at);
        handle->setAnchorMin(mn);
        handle->setAnchorMax(mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // Measures in the handle's parent because the handle's anchors are fractions of that
    // rectangle, which puts the handle under the pointer. The fill's parent and then the slider
    // itself are the fallbacks.
    if (handleRect && dynamic_cast<RectTransform*>(handleRect->parent()))
        area = dynamic_cast<RectTransform*>(handleRect->parent());
    else if (fillRect && dynamic_cast<RectTransform*>(fillRect->parent()))
        area = dynamic_cast<RectTransform*>(fillRect->parent());
    else
        area = dynamic_cast<RectTransform*>(transform());
    if (area == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, local)) return;
    const Rect r = area->rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float size = vertical ? r.height : r.width;
    // An area with no extent would make the division below meaningless.
    if (size <= 0) return;
    // In an area 200 wide, a pointer 50 from the left gives 0.25, or 0.75 for RightToLeft;
    // positions outside clamp to the ends.
    float n = Mathf::Clamp01(((vertical ? local.y - r.yMin() : local.x - r.xMin())) / size);
    setNormalizedValue(reverse ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call marks the press and selects the control before the value jumps to the pointer.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

// Without the threshold, small movements already count as a drag.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so correcting a loaded value raises no event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

}  // namespace engine
