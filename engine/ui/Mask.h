#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

/// Clips the drawing and the pointer events of its children to its rectangle while enabled.
class Mask : public Component {
public:
    bool showMaskGraphic = true;  ///< Draw the mask's own graphic.

    /// Whether a screen point passes this mask (inside its rectangle, or the mask is off).
    bool Passes(Vector2 screenPoint) const;

    static void Bind(ClassInfo<Mask>& c);
};

}  // namespace engine
