/*
 * Shared layout for a row or a column of children. Sizes gives the minimum, preferred and flexible
 * size of one child; Total combines them into the size the group reports, and SetChildrenAlongAxis
 * uses the same numbers to place the children. Each axis is handled separately, and comparing it
 * with the vertical flag tells whether children follow one another on it or each get the full
 * space.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

ENGINE_REGISTER_CLASS(engine::HorizontalOrVerticalLayoutGroup)

namespace engine {

void HorizontalOrVerticalLayoutGroup::Bind(ClassInfo<HorizontalOrVerticalLayoutGroup>& c) {
    c.Base<LayoutGroup>();
    c.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    c.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    c.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    c.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    c.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    c.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::Sizes(const RectTransform& child, int axis, float& min, float& pref,
                                            float& flex) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = std::max(min, LayoutUtility::GetPreferredSize(child, axis));
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled keeps its current one, so minimum and preferred are
        // equal and it cannot be squeezed.
        min = pref = axis == 0 ? child.rect().width : child.rect().height;
        flex = 0;
    }
    // Forced expansion gives a weight of at least 1, so even an uncontrolled child gets a larger
    // slot, though its own size stays.
    if (expand) flex = std::max(flex, 1.0f);
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool vertical, bool preferred) const {
    const bool alongMain = (axis == 1) == vertical;
    const std::vector<RectTransform*> kids = rectChildren();
    float total = 0;
    for (const RectTransform* c : kids) {
        float mn, pf, fx;
        Sizes(*c, axis, mn, pf, fx);
        const float v = preferred ? pf : mn;
        // Children of 50 and 80 with spacing 10 need 140 along the main axis but only 80, the
        // largest, across it; padding is added to both.
        total = alongMain ? total + v : std::max(total, v);
    }
    if (alongMain && !kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
    return total + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
}

float HorizontalOrVerticalLayoutGroup::totalMinSize(int axis) const { return Total(axis, isVertical(), false); }
float HorizontalOrVerticalLayoutGroup::totalPreferredSize(int axis) const { return Total(axis, isVertical(), true); }

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    std::vector<RectTransform*> kids = rectChildren();
    // Reverses the local list only, so the hierarchy keeps its order.
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const float size = axis == 0 ? rt->rect().width : rt->rect().height;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float fraction = axis == 0 ? AnchorX(childAlignment) : AnchorY(childAlignment);
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = size - pad;

    if ((axis == 1) != vertical) {
        // Across the main axis every child has the whole space.
        for (RectTransform* c : kids) {
            float mn, pf, fx;
            Sizes(*c, axis, mn, pf, fx);
            // With 180 available, a child of minimum 20 and preferred 50 gets 50, or the full 180
            // once it is flexible. Below its minimum it keeps the minimum and overflows.
            const float required = Mathf::Clamp(available, mn, fx > 0 ? size : pf);
            const float start = GetStartOffset(axis, required);
            if (control)
                SetChildAlongAxis(*c, axis, start, required);
            else {
                const float own = axis == 0 ? c->rect().width : c->rect().height;
                // The child moves within its slot by the alignment fraction: 30 wide in a slot of
                // 50 at 0.5 shifts by 10.
                SetChildAlongAxisKeepSize(*c, axis, start + (required - own) * fraction);
            }
        }
        return;
    }

    float sumMin = 0, sumPref = 0, sumFlex = 0;
    std::vector<float> mins, prefs, flexes;
    for (RectTransform* c : kids) {
        float mn, pf, fx;
        Sizes(*c, axis, mn, pf, fx);
        mins.push_back(mn), prefs.push_back(pf), flexes.push_back(fx);
        sumMin += mn, sumPref += pf, sumFlex += fx;
    }
    const float gaps = kids.empty() ? 0 : spacing * static_cast<float>(kids.size() - 1);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    // Without flexible children nothing absorbs spare space, so the whole block is aligned;
    // otherwise the slots start right at the padding.
    if (sumFlex == 0) pos = GetStartOffset(axis, sumPref + gaps);
    // Short of space, sizes go from preferred toward minimum; with spare space, flexible ones grow.
    float minToPref = 1;
    // With 200 available, gaps 10, minimum sum 100 and preferred sum 280, the factor is 90 / 180 =
    // 0.5, so each child sits halfway between its two sizes. The second test avoids dividing by
    // zero, and the clamp stops at the minimums, past which children overflow.
    if (available < sumPref + gaps && sumPref > sumMin)
        minToPref = Mathf::Clamp01((available - gaps - sumMin) / (sumPref - sumMin));
    const float surplus = std::max(0.0f, available - gaps - sumPref);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        float slot = Mathf::LerpUnclamped(mins[i], prefs[i], minToPref);
        // Spare space is shared by weight: 60 over weights 1 and 2 adds 20 and 40.
        if (sumFlex > 0) slot += surplus * flexes[i] / sumFlex;
        if (control) {
            SetChildAlongAxis(*kids[i], axis, pos, slot);
        } else {
            const float own = axis == 0 ? kids[i]->rect().width : kids[i]->rect().height;
            SetChildAlongAxisKeepSize(*kids[i], axis, pos + (slot - own) * fraction);
        }
        // Advances by the slot, not the child's own size, so uncontrolled children stay evenly
        // slotted.
        pos += slot + spacing;
    }
}

}  // namespace engine
