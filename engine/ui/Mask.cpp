/*
 * Binds Mask's setting and tests screen points against its rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_CLASS(engine::Mask)

namespace engine {

void Mask::Bind(ClassInfo<Mask>& c) { c.Field("showMaskGraphic", &Mask::showMaskGraphic); }

bool Mask::Passes(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) return true;
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    // Without a RectTransform there is no area to clip to, so the point passes.
    return rt == nullptr || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint);
}

}  // namespace engine
