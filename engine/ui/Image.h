#pragma once
#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite drawn in a rectangle: stretched, sliced (the sprite's border unstretched), tiled, or
/// filled only in part (progress bars, timers).
class Image : public Graphic {
public:
    enum class Type : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : std::int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Ref<Sprite> sprite;  ///< Empty draws plain colour.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  ///< Edge or corner the fill starts from (per method).
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;  ///< Sliced and tiled: false leaves the middle cell undrawn (frames).

    /// Filled part, 0..1 (set values are clamped; read back exactly).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    static void Bind(ClassInfo<Image>& c);

private:
    float fillAmount_ = 1;
};

}  // namespace engine
