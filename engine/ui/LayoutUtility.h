#pragma once

namespace engine {

class RectTransform;

/// The sizes layout reads from an element, per axis (0 horizontal, 1 vertical), UI units. A
/// LayoutElement's set values win; otherwise a layout group, a text or an image's sprite gives
/// the preferred size, and min and flexible sizes are 0.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    /// Whether a group should leave the child out (inactive or ignoring layout).
    static bool Ignored(const RectTransform& rect);
};

}  // namespace engine
