/*
 * Answers a group's questions about one child by trying sources in a fixed order and returning the
 * first that applies. An enabled LayoutElement comes first, then an enabled layout group, and for
 * the preferred size also text and sprite. Nothing is cached, so each call reads the components as
 * they are now.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// A disabled element counts as absent, so its ignoreLayout has no effect either.
const LayoutElement* Element(const RectTransform& r) {
    const auto* e = r.GetComponent<LayoutElement>();
    return e && e->isActiveAndEnabled() ? e : nullptr;
}
}  // namespace

bool LayoutUtility::Ignored(const RectTransform& r) {
    if (!r.gameObject()->activeInHierarchy()) return true;
    const LayoutElement* e = Element(r);
    return e && e->ignoreLayout;
}

float LayoutUtility::GetMinSize(const RectTransform& r, int axis) {
    if (const LayoutElement* e = Element(r)) {
        const float v = axis == 0 ? e->minWidth : e->minHeight;
        // Zero is a set value and stops the search; only a negative one goes on to the group.
        if (v >= 0) return v;
    }
    if (const auto* g = r.GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) return g->totalMinSize(axis);
    return 0;
}

float LayoutUtility::GetPreferredSize(const RectTransform& r, int axis) {
    float pref = -1;
    if (const LayoutElement* e = Element(r)) pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
    // An explicit preferred size is raised to the minimum: preferred 50 with minimum 80 gives 80.
    if (pref >= 0) return std::max(pref, GetMinSize(r, axis));
    if (const auto* g = r.GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) return g->totalPreferredSize(axis);
    if (const auto* t = r.GetComponent<Text>(); t && t->isActiveAndEnabled())
        return axis == 0 ? t->preferredWidth() : t->preferredHeight();
    if (const auto* t = r.GetComponent<RichText>(); t && t->isActiveAndEnabled())
        return axis == 0 ? t->preferredWidth() : t->preferredHeight();
    // An image without a sprite has no size of its own and drops to the minimum below.
    if (const auto* i = r.GetComponent<Image>(); i && i->isActiveAndEnabled() && i->sprite)
        return axis == 0 ? i->sprite->rect.width : i->sprite->rect.height;
    return GetMinSize(r, axis);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& r, int axis) {
    if (const LayoutElement* e = Element(r)) {
        const float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    return 0;
}

}  // namespace engine
