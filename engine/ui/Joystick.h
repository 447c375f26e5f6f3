#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

/// The on-screen stick base control. A press on its rectangle and the drag that follows move
/// the handle inside the background; the input is the handle's offset over the background's
/// radius, each axis in [-1, 1], length at most 1, zero inside the dead zone and after the
/// pointer goes up. Derived sticks (floating, dynamic) override the pointer handlers.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    enum class AxisOptions : std::int32_t { Both = 0, Horizontal = 1, Vertical = 2 };

    float handleRange = 1;  ///< Handle travel in background radii.
    float deadZone = 0;     ///< Inputs shorter than this read as zero.
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;  ///< Horizontal input snaps to -1, 0 or 1.
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    float Horizontal() const { return snapX ? Snap(input_.x, 0) : input_.x; }
    float Vertical() const { return snapY ? Snap(input_.y, 1) : input_.y; }
    float magnitude() const { return Direction().magnitude(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void Start() override;

    static void Bind(ClassInfo<Joystick>& c);

protected:
    /// A screen point as an anchored position for the background within this stick's rectangle.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;
    Vector2 input_;

private:
    float Snap(float value, int axis) const;
};

}  // namespace engine
