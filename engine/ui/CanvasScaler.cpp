/*
 * Turns a screen size into a canvas scale, either a fixed factor or a blend of the width and
 * height ratios to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"

ENGINE_REGISTER_CLASS(engine::CanvasScaler)

namespace engine {

void CanvasScaler::Bind(ClassInfo<CanvasScaler>& c) {
    c.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    c.Field("scaleFactor", &CanvasScaler::scaleFactor);
    c.Field("referenceResolution", &CanvasScaler::referenceResolution);
    c.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    c.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Sizes of zero or less have no usable ratio or logarithm, so the scale stays 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    // For a 1600x600 screen and an 800x600 reference, w is 1 and h is 0: match 0 gives 2, match 1
    // gives 1 and 0.5 gives about 1.41.
    return std::pow(2.0f, Mathf::LerpUnclamped(w, h, m));
}

}  // namespace engine
