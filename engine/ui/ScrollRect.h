#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A scroll view: dragging moves `content` inside `viewport`; after release it keeps its
/// velocity (decelerating) and springs back inside the bounds (Elastic) or stops at them
/// (Clamped). Runs on unscaled time. Drag handlers are public so a child control can forward
/// its drag (a button in the list).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType : std::int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< Empty: this object's rectangle.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< Seconds the spring back takes, roughly.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< Velocity kept per second.
    float scrollSensitivity = 1;
    Vector2 velocity;                 ///< Content units per second.
    UIEvent<Vector2> onValueChanged;  ///< The normalised position after a move.

    /// 0..1 per axis: (0, 0) shows the content's lower-left, (0, 1) its upper-left.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
    /// Stops the motion where it is.
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }
    /// The viewport rectangle (this object's when none is set).
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

    static void Bind(ClassInfo<ScrollRect>& c);

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);

    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool dragging_ = false;
};

}  // namespace engine
