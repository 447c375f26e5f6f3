/*
 * Scrolls a content rectangle behind a view by changing its anchored position. Dragging places the
 * content relative to where the pointer and content started, and LateUpdate then springs, glides
 * or clamps it once the drag is over. Both rely on CalculateOffset, which measures in the view's
 * local space how far the content would leave a gap. LateUpdate also derives the release velocity
 * from movement during the drag and reports changes through onValueChanged, whatever caused them.
 * The normalised positions are another way to read and write the same placement.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_CLASS(engine::ScrollRect)

namespace engine {

namespace {
float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
// Resistance past an edge: the result grows with the overshoot but stays below the view size. An
// overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43, with the sign of
// `over`.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}
}  // namespace

void ScrollRect::Bind(ClassInfo<ScrollRect>& c) {
    c.Field("content", &ScrollRect::content);
    c.Field("viewport", &ScrollRect::viewport);
    c.Field("horizontal", &ScrollRect::horizontal);
    c.Field("vertical", &ScrollRect::vertical);
    c.Field("movementType", &ScrollRect::movementType);
    c.Field("elasticity", &ScrollRect::elasticity);
    c.Field("inertia", &ScrollRect::inertia);
    c.Field("decelerationRate", &ScrollRect::decelerationRate);
    c.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    c.Field("onValueChanged", &ScrollRect::onValueChanged);
    c.Method("StopMovement", &ScrollRect::StopMovement);
}

RectTransform* ScrollRect::viewRect() const {
    // Without a separate viewport, this object's own rectangle is the view.
    return viewport ? viewport.get() : dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (v == nullptr || c == nullptr) return {};
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vector3& w : c->GetWorldCorners()) {
        const Vector3 p = v->InverseTransformPoint(w);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Content smaller than the view counts as the view's size, grown about its pivot.
    const Rect view = ViewBounds();
    const Vector2 pivot = c->pivot();
    const float ex = view.width - (x1 - x0), ey = view.height - (y1 - y0);
    // With a view of 200, content of 120 and pivot 0, the missing 80 is added on the right; with
    // pivot 1 it goes on the left. Short content thus rests against the side its pivot names.
    if (ex > 0) x0 -= ex * pivot.x, x1 += ex * (1 - pivot.x);
    if (ey > 0) y0 -= ey * pivot.y, y1 += ey * (1 - pivot.y);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Returns the correction that closes a gap after moving by `delta`. With view 0 to 200, content 0
// to 500 and delta 30, the left edge lands at 30 and the offset is -30. ContentBounds is at least
// as large as the view, so a gap on one side excludes one on the other. A locked axis yields 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect cb = ContentBounds();
    Vector2 mn = cb.min(), mx = cb.max();
    if (horizontal) {
        mn.x += delta.x, mx.x += delta.x;
        if (mn.x > view.xMin())
            offset.x = view.xMin() - mn.x;
        else if (mx.x < view.xMax())
            offset.x = view.xMax() - mx.x;
    }
    if (vertical) {
        mn.y += delta.y, mx.y += delta.y;
        if (mx.y < view.yMax())
            offset.y = view.yMax() - mx.y;
        else if (mn.y > view.yMin())
            offset.y = view.yMin() - mn.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    const Vector2 now = c->anchoredPosition();
    // A locked axis keeps its present value, whatever the drag or glide worked out.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->setAnchoredPosition(position);
}

float ScrollRect::NormalizedOnAxis(int a) const {
    const Rect view = ViewBounds();
    const Rect cb = ContentBounds();
    const float viewSize = AxisOf(view.size(), a), contentSize = AxisOf(cb.size(), a);
    const float viewMin = AxisOf(view.min(), a), contentMin = AxisOf(cb.min(), a);
    // Nothing is hidden here, so the answer is one end or the other, and the division below cannot
    // meet a zero.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // 0 shows the left or bottom end, 1 the right or top. A view of 200 starting 75 into content
    // of 500 gives 75 / 300 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int a) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    const Rect view = ViewBounds();
    const Rect cb = ContentBounds();
    const float hidden = AxisOf(cb.size(), a) - AxisOf(view.size(), a);
    const float wantedMin = AxisOf(view.min(), a) - value * hidden;
    Vector2 pos = c->anchoredPosition();
    // The shift is measured in the view's space and added to an anchored position, so the
    // content's parent must share the view's scale and axes. For value 0.25 and 300 hidden, the
    // content's lower edge goes 75 below the view's.
    const float next = AxisOf(pos, a) + wantedMin - AxisOf(cb.min(), a);
    if (std::fabs(AxisOf(pos, a) - next) > 0.01f) {
        Axis(pos, a) = next;
        c->setAnchoredPosition(pos);
        // A leftover glide would carry the content away from the position just set.
        velocity = {};
    }
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::setHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
void ScrollRect::setVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }
void ScrollRect::setNormalizedPosition(Vector2 v) {
    SetNormalizedOnAxis(v.x, 0);
    SetNormalizedOnAxis(v.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || content == nullptr) return;
    RectTransform* v = viewRect();
    if (v == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, pointerStartLocalCursor_))
        return;
    // Both starting points are kept so that OnDrag works from the total movement and gathers no
    // error from step to step.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || content == nullptr) return;
    RectTransform* v = viewRect();
    Vector2 local;
    if (v == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, local)) return;
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds are measured at the content's present place, so the offset needs the step from
    // there, not from the drag's start.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        // The full offset was added above, which puts the content on the edge; taking part of it
        // back lets it overshoot. Pulled 100 past the edge of a 200 view, it moves about 43.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can go on gliding from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && AxisOf(offset, a) != 0) {
                float speed = AxisOf(velocity, a);
                const float from = AxisOf(position, a);
                // `speed` goes in and comes back updated, so the spring continues smoothly from
                // the drag or glide velocity.
                Axis(position, a) = Mathf::SmoothDamp(from, from + AxisOf(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity, a) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of frame length: with rate
                // 0.25, a speed of 100 is 50 after half a second, in one step or several.
                Axis(velocity, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(AxisOf(velocity, a)) < 1) Axis(velocity, a) = 0;
                Axis(position, a) += AxisOf(velocity, a) * dt;
            } else {
                Axis(velocity, a) = 0;
            }
        }
        // The first offset was taken before gliding, so the new position is tested again; this
        // also pulls content back that was already outside.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the latest speed to smooth out jitter: 10 units in 0.02 s is 500, and a
        // blend of 0.2 from rest gives 100.
        velocity = Vector2::Lerp(velocity, fresh, dt * 10);
    }
    if (c->anchoredPosition() != prevPosition_) {
        // Stored after the velocity is measured, which needs the old value, and before the event,
        // so a listener that moves the content is noticed on the next pass.
        prevPosition_ = c->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace engine
