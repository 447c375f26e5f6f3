/*
 * Holds the steps that layout groups share: rectChildren picks the children to arrange,
 * GetStartOffset finds where their block begins, and the SetChild helpers place each one along one
 * axis at a time.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

ENGINE_REGISTER_CLASS(engine::LayoutGroup)

namespace engine {

void RectOffset::Bind(ClassInfo<RectOffset>& c) {
    c.Field("left", &RectOffset::left);
    c.Field("right", &RectOffset::right);
    c.Field("top", &RectOffset::top);
    c.Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Bind(ClassInfo<LayoutGroup>& c) {
    c.Field("padding", &LayoutGroup::padding);
    c.Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        auto* r = dynamic_cast<RectTransform*>(t);
        if (r != nullptr && !LayoutUtility::Ignored(*r)) out.push_back(r);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxisKeepSize(RectTransform& child, int axis, float pos) {
    // The placing call sets position and size together, so the present size is read first and
    // passed back.
    const float size = axis == 0 ? child.rect().width : child.rect().height;
    SetChildAlongAxis(child, axis, pos, size);
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return 0;
    const float available = (axis == 0 ? rt->rect().width : rt->rect().height);
    // With width 200, padding 10 on both sides, 100 required and a fraction of 0.5, the surplus is
    // 80 and the offset 10 + 40 = 50. When 200 is required the surplus is -20 and the offset 0, so
    // the overflow is shared between both sides.
    const float surplus =
        available - required - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float fraction = axis == 0 ? AnchorX(childAlignment) : AnchorY(childAlignment);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * fraction;
}

}  // namespace engine
