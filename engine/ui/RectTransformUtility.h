#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

/// Conversions between screen pixels and UI rectangles. Headless the screen looks straight down
/// the z axis at screen-space canvases (their world units are pixels); world-space canvases are
/// taken the same way until the render module's cameras project them.
class RectTransformUtility {
public:
    /// The screen point in `rect`'s local space (its plane along the view); false when the
    /// plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    /// The screen point on `rect`'s plane in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint);
    /// Whether the screen point falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    /// A world point on a screen-space canvas as a screen point.
    static Vector2 WorldToScreenPoint(Vector3 world) { return {world.x, world.y}; }
    /// The screen point at the centre of the rectangle.
    static Vector2 ScreenCenter(const RectTransform& rect);
    /// A point of `from`'s local space in `to`'s local space.
    static Vector2 LocalPointToLocalPoint(const RectTransform& from, Vector2 point, const RectTransform& to);
};

}  // namespace engine
