/*
 * Resizes a rectangle, one axis at a time, to the minimum or preferred size that LayoutUtility
 * reports for it. It acts only when SetLayout is called on an active, enabled component with a
 * RectTransform.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_CLASS(engine::ContentSizeFitter)

namespace engine {

void ContentSizeFitter::Bind(ClassInfo<ContentSizeFitter>& c) {
    c.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    c.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr || !isActiveAndEnabled()) return;
    // Width goes first, so the height is measured with the new width already in place, which
    // matters for content whose height depends on its width.
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                    : LayoutUtility::GetPreferredSize(*rt, axis);
        const float now = axis == 0 ? rt->rect().width : rt->rect().height;
        // An axis that already has the wanted size is left untouched.
        if (now != size)
            rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                          size);
    }
}

}  // namespace engine
