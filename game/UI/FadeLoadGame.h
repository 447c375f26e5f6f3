#pragma once
#include <functional>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

/// The start-up fade overlay, on the root of "prebaf/Canvas_fade_preload". It survives the scene
/// change it covers: it fades in, runs the caller's action (the start-up activates the level),
/// fades out and destroys itself. Fades run on game time.
class FadeLoadGame : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.4f;  ///< Each way.

    engine::Ref<engine::CanvasGroup>
        CanvasGroup;  ///< The overlay's group; its alpha is the fade (own object's when unset).

    void Awake() override;
    /// Fades in over 0.4 s, then runs `action` (may be empty) and Hide().
    void PlayStart(std::function<void()> action);
    /// Fades out over 0.4 s, then deactivates and destroys the overlay.
    void Hide();

    static void Bind(engine::ClassInfo<FadeLoadGame>& c);
};
