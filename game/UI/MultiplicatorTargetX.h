#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Animation;
}  // namespace engine

/// One factor marker of the multiplier roulette.
class MultiplicatorTargetX : public engine::Component {
public:
    float multiplier = 1;                              ///< The factor under this marker.
    engine::Ref<engine::RectTransform> rectTransform;  ///< Its own rectangle, taken at creation.

    void Awake() override;
    /// Plays the marker's win animation, if it has one.
    void PlayWin();

    static void Bind(engine::ClassInfo<MultiplicatorTargetX>& c);
};
