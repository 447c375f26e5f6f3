#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

/// The hero's exposure bar (first form): full and in the good colour while enemy bullets cannot
/// hurt him, shrinking toward the bad colour as the exposure timer runs out. Empty until the
/// level's first shot.
class TimerHeroHitBar : public engine::Component {
public:
    static constexpr float Height = 20;  ///< Canvas units.

    engine::Color goodColor = engine::Color(0, 1, 0, 1);
    engine::Color badColor = engine::Color(1, 0, 0, 1);
    engine::Ref<engine::RectTransform> rectTransform;  ///< Its own rectangle.
    float maxSize = 400;                               ///< Width when full, canvas units.
    engine::Ref<engine::Image> barImage;               ///< Its own image.

    void Start() override;
    void Update() override;

    static void Bind(engine::ClassInfo<TimerHeroHitBar>& c);
};
