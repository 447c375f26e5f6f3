#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/TextAnchor.h"

namespace engine {

/// Padding inside a layout group, UI units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    [[nodiscard]] int horizontal() const { return left + right; }
    [[nodiscard]] int vertical() const { return top + bottom; }
    static void Bind(ClassInfo<RectOffset>& c);
};

/// Base of the layout groups: places its active children (not ignoring layout) inside its
/// rectangle less the padding. Groups lay out every frame after LateUpdate and at once through
/// LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the children now.
    virtual void SetLayout() {}
    /// Sizes the group needs for its children along an axis (padding included).
    virtual float totalMinSize(int axis) const {
        (void)axis;
        return 0;
    }
    virtual float totalPreferredSize(int axis) const {
        (void)axis;
        return 0;
    }

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    /// The children it arranges, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

    static void Bind(ClassInfo<LayoutGroup>& c);

protected:
    /// Puts a child at `pos` from the parent's edge (left or top) along `axis` with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxisKeepSize(RectTransform& child, int axis, float pos);
    /// Extra offset for `requiredSpace` along an axis per childAlignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
};

}  // namespace engine
