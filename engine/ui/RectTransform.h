#pragma once
#include <array>

#include "engine/core/ClassInfo.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

/// A Transform with a rectangle laid out against its parent's rectangle: anchors (normalised
/// points of the parent rectangle), a pivot (normalised point of its own rectangle, the local
/// origin), the pivot's offset from the anchor reference point (`anchoredPosition`) and the
/// rectangle's size beyond the anchors' span (`sizeDelta`). UI units; x right, y up. The local
/// position follows the anchored position; moving the Transform directly moves the anchored
/// position with it. A root screen-space canvas is laid out in screen pixels, so its elements'
/// world corners are screen pixels.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v);
    /// Pivot position relative to the anchor reference point, UI units.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    /// Anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 v);
    /// Size beyond the anchors' span, UI units (the size itself when both anchors meet).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 v);
    /// Lower-left corner relative to the lower-left anchor, and upper-right to upper-right.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    /// The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    /// Local corners: bottom-left, top-left, top-right, bottom-right (z = 0).
    std::array<Vector3, 4> GetLocalCorners() const;
    /// World corners in the same order (screen pixels on a screen-space canvas).
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The world corners as GetWorldCorners gives them, changing nothing: a pending anchored
    /// position (here or above) is reckoned in, not applied, so drawing a frame leaves the state
    /// as the frame's step left it.
    std::array<Vector3, 4> DrawnWorldCorners() const;
    /// Bounds of DrawnWorldCorners.
    Rect drawnScreenRect() const;
    /// The rectangle in the root canvas's space, origin at the canvas's lower-left corner (the
    /// canvas's own UI units). The plain world bounds when there is no canvas above.
    Rect rectInCanvas() const;
    /// Bounds of the world corners: screen pixels on a screen-space canvas.
    Rect screenRect() const;
    /// Sets the size along one axis keeping the anchors (and the pivot's place).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// A point of this rectangle's local space in `other`'s local space.
    Vector2 TransformPointTo(Vector2 localPoint, const RectTransform& other) const;

    /// The nearest Canvas on this object or above, or null.
    Canvas* canvas() const;
    /// Size of the parent's rectangle (zero when the parent is not a RectTransform).
    Vector2 parentSize() const;

    /// Applies the anchored position to the local position, here and below (after content set
    /// fields directly). Idempotent.
    void ApplyLayout() const;

    static void Bind(ClassInfo<RectTransform>& c);

private:
    friend class Canvas;
    Vector2 AnchorReference() const;
    void SyncFromLocal() const;
    static Vector3 PointAsApplied(const Transform& t, Vector3 local);
    void ApplyPosition() const;
    void SyncTree() const;
    void ApplyTree() const;
    template <class F>
    void ChangeRect(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    // The local x/y last written from the anchored position; a different local position means
    // someone moved the Transform directly.
    mutable Vector2 appliedLocal_{};
    mutable const Transform* appliedParent_ = nullptr;  // the parent the anchored position was for
    mutable bool needsApply_ = true;
};

}  // namespace engine
