/*
 * Converts pointer positions in screen pixels into a stick input and moves the handle to match. A
 * press runs the same path as a drag, so the handle jumps to the finger at once. OnDrag writes
 * input_, the release clears it, and the header's getters read it, through Snap where snapping is
 * on.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_CLASS(engine::Joystick)

namespace engine {

void Joystick::Bind(ClassInfo<Joystick>& c) {
    c.Field("handleRange", &Joystick::handleRange);
    c.Field("deadZone", &Joystick::deadZone);
    c.Field("axisOptions", &Joystick::axisOptions);
    c.Field("snapX", &Joystick::snapX);
    c.Field("snapY", &Joystick::snapY);
    c.Field("background", &Joystick::background);
    c.Field("handle", &Joystick::handle);
}

void Joystick::Start() {
    handleRange = std::fabs(handleRange);
    deadZone = std::fabs(deadZone);
    if (RectTransform* h = handle.get()) {
        // With anchors and pivot centred, the anchored position is the offset from the parent's
        // centre, so zero is the rest position.
        h->setAnchorMin({0.5f, 0.5f});
        h->setAnchorMax({0.5f, 0.5f});
        h->setPivot({0.5f, 0.5f});
        h->setAnchoredPosition({});
    }
    if (RectTransform* b = background.get()) b->setPivot({0.5f, 0.5f});
}

void Joystick::OnPointerDown(PointerEventData& e) { OnDrag(e); }

void Joystick::OnDrag(PointerEventData& e) {
    RectTransform* b = background.get();
    if (b == nullptr) return;
    const Canvas* c = b->canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    const Vector2 centre = RectTransformUtility::ScreenCenter(*b);
    const Vector2 radius = b->sizeDelta() / 2;
    // Guards the division below; on this return the last input stays.
    if (radius.x <= 0 || radius.y <= 0 || scale <= 0) return;
    // Radius is in UI units, so the scale brings it to pixels: 64 pixels right of centre with
    // radius 64 and scale 2 gives 0.5.
    Vector2 in = (e.position - centre) / (radius * scale);
    // The unused axis is dropped before the length is taken, so sideways movement cannot lift the
    // input out of the dead zone.
    if (axisOptions == AxisOptions::Horizontal) in.y = 0;
    if (axisOptions == AxisOptions::Vertical) in.x = 0;
    const float m = in.magnitude();
    if (m > deadZone) {
        if (m > 1) in = in.normalized();
    } else {
        in = {};
    }
    input_ = in;
    if (RectTransform* h = handle.get()) h->setAnchoredPosition(input_ * radius * handleRange);
}

void Joystick::OnPointerUp(PointerEventData&) {
    input_ = {};
    if (RectTransform* h = handle.get()) h->setAnchoredPosition({});
}

float Joystick::Snap(float value, int axis) const {
    if (value == 0) return value;
    if (axisOptions == AxisOptions::Both) {
        // The other axis decides whether this one counts at 45 degrees off.
        const float angle = Vector2::Angle(input_, axis == 0 ? Vector2::up() : Vector2::right());
        // At 10 degrees above right, the angle to up is 80, so x gives 1, and the angle to right
        // is 10, so y gives 0. At 45 degrees both give 1.
        if (angle < 22.5f || angle > 157.5f) return 0;
    }
    return value > 0 ? 1.0f : -1.0f;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    const auto* base = dynamic_cast<const RectTransform*>(transform());
    const RectTransform* b = background.get();
    Vector2 local;
    if (base == nullptr || b == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*base, screenPosition, local))
        return {};
    const Vector2 size = base->rect().size();
    const Vector2 pivotOffset = Vector2::Scale(base->pivot(), size);
    // The local point is measured from the pivot; adding the pivot offset measures it from the
    // lower left corner, and the subtraction from the anchor. With size 200, pivot 0.5 and anchor
    // 0, local 30 becomes 130.
    return local - Vector2::Scale(b->anchorMax(), size) + pivotOffset;
}

}  // namespace engine
