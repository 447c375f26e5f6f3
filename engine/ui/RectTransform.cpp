/*
 * Keeps two descriptions of an element's place in step: the anchored position and the local x/y
 * held by the base Transform. Sizes are computed on demand, recursing up through the parents'
 * rectangles, while positions are settled lazily, with SyncFromLocal deciding which description
 * changed last. Setters that reshape the rectangle absorb direct moves, change the fields, then
 * write positions here and below, in that order. The mutable applied fields and needsApply_ carry
 * this state between calls, which is why const readers may update them. Corner and bounds queries
 * then turn the rectangle into world, screen or canvas space.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER_CLASS(engine::RectTransform)

namespace engine {

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

// Values bound here bypass the setters and move nothing by themselves; needsApply_ starts true, so
// the first sync writes them to the local position.
void RectTransform::Bind(ClassInfo<RectTransform>& c) {
    c.Field("anchorMin", &RectTransform::anchorMin_);
    c.Field("anchorMax", &RectTransform::anchorMax_);
    c.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    c.Field("sizeDelta", &RectTransform::sizeDelta_);
    c.Field("pivot", &RectTransform::pivot_);
}

Vector2 RectTransform::parentSize() const {
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect().size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    if (p == nullptr) return {};
    const Rect pr = p->rect();
    // The pivot picks the point between the two anchors. With a parent spanning x -100 to 100,
    // anchors 0 and 1 and pivot 0.25, the reference is -100 + 200 * 0.25 = -50.
    const Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Vector2::Scale(pr.size(), a);
}

void RectTransform::SyncFromLocal() const {
    if (needsApply_) {
        // Fields set by content (or a clone) win over the pose the object was made with.
        needsApply_ = false;
        ApplyPosition();
        return;
    }
    // Moved directly, or re-parented (the local position stays; the anchor reference changes).
    const Vector3 lp = localPosition();
    if (lp.x == appliedLocal_.x && lp.y == appliedLocal_.y && parent() == appliedParent_) return;
    anchoredPosition_ = Vector2{lp.x, lp.y} - AnchorReference();
    appliedLocal_ = {lp.x, lp.y};
    appliedParent_ = parent();
}

void RectTransform::ApplyPosition() const {
    needsApply_ = false;
    const Vector2 local = AnchorReference() + anchoredPosition_;
    const Vector3 lp = localPosition();
    // Recorded even when the local position already matches, since the next SyncFromLocal compares
    // against these two to detect a direct move or a new parent.
    appliedLocal_ = local;
    appliedParent_ = parent();
    if (lp.x != local.x || lp.y != local.y) {
        const_cast<RectTransform*>(this)->setLocalPosition({local.x, local.y, lp.z});
    }
}

void RectTransform::SyncTree() const {
    // The walk goes through RectTransform children; a plain Transform ends its branch, as elements
    // below it have no parent rectangle to depend on.
    for (Transform* c : children()) {
        if (auto* r = dynamic_cast<RectTransform*>(c)) {
            r->SyncFromLocal();
            r->SyncTree();
        }
    }
}

void RectTransform::ApplyTree() const {
    for (Transform* c : children()) {
        if (auto* r = dynamic_cast<RectTransform*>(c)) {
            r->ApplyPosition();
            r->ApplyTree();
        }
    }
}

void RectTransform::ApplyLayout() const {
    SyncFromLocal();
    for (Transform* c : children()) {
        if (auto* r = dynamic_cast<RectTransform*>(c)) r->ApplyLayout();
    }
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
    // Direct moves must be absorbed while the old rectangle still holds. Otherwise ApplyPosition
    // and ApplyTree would overwrite them with outdated anchored positions, or a later sync would
    // measure them from the wrong reference.
    SyncFromLocal();
    SyncTree();
    change();
    ApplyPosition();
    ApplyTree();
}

void RectTransform::setAnchorMin(Vector2 v) {
    ChangeRect([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vector2 v) {
    ChangeRect([&] { anchorMax_ = v; });
}
void RectTransform::setSizeDelta(Vector2 v) {
    ChangeRect([&] { sizeDelta_ = v; });
}
void RectTransform::setPivot(Vector2 v) {
    ChangeRect([&] { pivot_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromLocal();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    SyncFromLocal();
    anchoredPosition_ = v;
    // No ApplyTree is needed: the children's anchor references depend on this rectangle's size and
    // pivot, not on where it sits.
    ApplyPosition();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 v) {
    setAnchoredPosition({v.x, v.y});
    // Read again because the call above may have rewritten x and y; keeping them here means the z
    // change is not taken for a direct move.
    const Vector3 lp = localPosition();
    setLocalPosition({lp.x, lp.y, v.z});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right where it is. With position 10, size delta
// 100 and pivot 0.5 the offsets are -40 and 60; setting -60 gives offset -20, size delta 120 and
// position 0, so the upper offset is still 60.
void RectTransform::setOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 pos = anchoredPosition();
    ChangeRect([&] {
        sizeDelta_ -= offset;
        anchoredPosition_ = pos + Vector2::Scale(offset, Vector2::one() - pivot_);
    });
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 pos = anchoredPosition();
    ChangeRect([&] {
        sizeDelta_ += offset;
        anchoredPosition_ = pos + Vector2::Scale(offset, pivot_);
    });
}

Rect RectTransform::rect() const {
    // Must come before the fields are read, so that whatever the canvas updates on this rectangle
    // counts in the result.
    if (auto* c = GetComponent<Canvas>()) c->RefreshScreenRect();
    // A parent 200 wide with anchors 0 and 1 and a size delta of -20 gives 180; pivot 0.25 then
    // places the rectangle from -45 to 135.
    const Vector2 size = Vector2::Scale(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Only a pending anchored position moves the corners. Refreshing the anchored position from a
    // directly moved Transform is left to its readers, so drawing a frame changes no state.
    if (needsApply_) ApplyPosition();
    std::array<Vector3, 4> c = GetLocalCorners();
    for (Vector3& p : c) p = TransformPoint(p);
    return c;
}

// `local` of `t` in world space, with each pending anchored position on the way applied.
Vector3 RectTransform::PointAsApplied(const Transform& t, Vector3 local) {
    Vector3 position = t.localPosition();
    if (const auto* r = dynamic_cast<const RectTransform*>(&t); r != nullptr && r->needsApply_) {
        const Vector2 applied = r->AnchorReference() + r->anchoredPosition_;
        position = {applied.x, applied.y, position.z};
    }
    // Scale, then rotation, then translation takes the point into the parent's space; the
    // recursion repeats this up to the root.
    const Vector3 p = position + t.localRotation() * Vector3::Scale(t.localScale(), local);
    return t.parent() != nullptr ? PointAsApplied(*t.parent(), p) : p;
}

std::array<Vector3, 4> RectTransform::DrawnWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    bool pending = false;
    // One pending position on the way up is enough to need the slower walk, so the search stops at
    // the first.
    for (const Transform* t = this; t != nullptr && !pending; t = t->parent())
        if (const auto* r = dynamic_cast<const RectTransform*>(t)) pending = r->needsApply_;
    for (Vector3& p : c) p = pending ? PointAsApplied(*this, p) : TransformPoint(p);
    return c;
}

namespace {
Rect Bounds(const std::array<Vector3, 4>& c) {
    // Starting from inverted infinities lets the first corner set all four limits. Rotated corners
    // give the enclosing upright box: a 100 by 100 square turned 45 degrees about z is about 141
    // wide.
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}
}  // namespace

Rect RectTransform::screenRect() const { return Bounds(GetWorldCorners()); }
Rect RectTransform::drawnScreenRect() const { return Bounds(DrawnWorldCorners()); }

Rect RectTransform::rectInCanvas() const {
    const Canvas* c = canvas();
    const Canvas* root = c ? c->rootCanvas() : nullptr;
    if (root == nullptr) return screenRect();
    const auto* rootRect = dynamic_cast<const RectTransform*>(root->transform());
    std::array<Vector3, 4> corners = GetWorldCorners();
    const Rect rr = rootRect->rect();
    for (Vector3& p : corners) {
        p = rootRect->InverseTransformPoint(p);
        // Shifts the origin from the root's pivot to its lower-left corner: for a centred 800 by
        // 600 root, the point (0, 0) becomes (400, 300).
        p.x -= rr.xMin();
        p.y -= rr.yMin();
    }
    return Bounds(corners);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    // The anchors already contribute this much, so the size delta holds the remainder: span 100
    // and wanted size 150 store 50.
    const Vector2 span = Vector2::Scale(parentSize(), anchorMax_ - anchorMin_);
    ChangeRect([&] {
        if (i == 0)
            sizeDelta_.x = size - span.x;
        else
            sizeDelta_.y = size - span.y;
    });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool fromMax = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromMax ? 1.0f : 0.0f;
    SyncFromLocal();
    SyncTree();
    Vector2 pos = anchoredPosition_;
    if (vertical) {
        // Both anchors meet on the edge, so their span is zero and the size delta is the whole
        // size; the other axis is untouched.
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        pos.y = fromMax ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    } else {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        // For the right edge with inset 10, size 50 and pivot 0.5, the pivot lies at -10 - 25 =
        // -35, which puts the rectangle's right side 10 inside the parent's.
        pos.x = fromMax ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    }
    anchoredPosition_ = pos;
    ApplyPosition();
    ApplyTree();
}

Vector2 RectTransform::TransformPointTo(Vector2 localPoint, const RectTransform& other) const {
    const Vector3 w = TransformPoint(localPoint.toVector3());
    const Vector3 o = other.InverseTransformPoint(w);
    return {o.x, o.y};
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(true); }

}  // namespace engine
