#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

/// Scales a root canvas with the screen: constant pixel size, or designed for a reference
/// resolution and scaled to the screen, matching its width (0), its height (1) or a blend
/// (logarithmic, so 0.5 treats a wider and a taller screen alike).
class CanvasScaler : public Component {
public:
    enum class ScaleMode : std::int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;                  ///< Constant pixel size: the scale.
    Vector2 referenceResolution{800, 600};  ///< Pixels the layout was designed for.
    float matchWidthOrHeight = 0;           ///< 0 matches the width, 1 the height.
    float referencePixelsPerUnit = 100;

    /// The canvas scale for a screen of that size in pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;

    static void Bind(ClassInfo<CanvasScaler>& c);
};

}  // namespace engine
