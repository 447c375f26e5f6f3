#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

/// Scales its object uniformly with its rectangle: width over `initialWidth`, or height over
/// `initialHeight`, every frame.
class UIAspectRatioScaler : public engine::Component {
public:
    enum class Mode : std::int32_t { None = 0, Width = 1, Height = 2 };

    Mode mode = Mode::None;
    float initialHeight = 100;  ///< UI units at scale 1.
    float initialWidth = 100;   ///< UI units at scale 1.
    engine::Ref<engine::RectTransform> rectTransform;

    /// Editor reset: the initial size := the rectangle's current size.
    void Reset();
    void OnEnable() override;
    void Update() override;

    static void Bind(engine::ClassInfo<UIAspectRatioScaler>& c);
};
