#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// The hero's health bar on the HUD. Its fill ("bar_base") shrinks in eighths of 500 canvas units
/// with its left edge in place; a quarter or less shows the canvas's last-chance marker, below an
/// eighth the fill gives way to the dead-hero image of "bar_kill".
class HeroHealBar : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _tr;  ///< The fill, the child "bar_base" (looked up when unset).

    /// Sets the fill for `currHP` / `maxHP` (the hero clamps currHP to 0..maxHP first).
    void setUIBar(float currHP, float maxHP);
    /// After a revive: "bar_base" active again and the "bar_kill" image disabled.
    void enabledBar();

    /// Width and x of the fill for a health ratio (table of eighths).
    struct Step {
        float width = 500;  ///< Canvas units.
        float x = 0;        ///< Anchored x, canvas units.
    };
    static Step StepFor(float ratio);

    static void Bind(engine::ClassInfo<HeroHealBar>& c);
};
