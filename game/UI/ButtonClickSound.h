#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// The click sound a button can carry. Clicks alternate the pitch 1.07, 1.3 across every button
/// of the run (one counter shared by all).
class ButtonClickSound : public engine::Component {
public:
    static constexpr const char* ClickSound = "sound/other/SFX_FastUiClick_03_wav";
    static inline int counter = 0;  ///< Clicks so far in the run (never reset but by World::Reset).

    /// Adds PlaySound to the click listeners of the button on its own object.
    void Start() override;
    /// Plays the click at pitch 1.07 (even count) or 1.3 (odd), then counts it.
    void PlaySound();

    static void Bind(engine::ClassInfo<ButtonClickSound>& c);
};
