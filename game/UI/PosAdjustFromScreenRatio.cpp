/*
 * Compares the screen's width / height with a configured limit and, on a match, adds a fixed
 * offset to the element's anchored position. The work happens in Start alone, so a later change of
 * screen size has no effect.
 */
#include "game/UI/PosAdjustFromScreenRatio.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_CLASS(PosAdjustFromScreenRatio)

void PosAdjustFromScreenRatio::Start() {
    if (adjusted || enableCase == EnableCase::Never) return;
    // The casts keep the fraction: 1080 / 1920 gives 0.5625, where integer division would give 0.
    const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const bool shift = enableCase == EnableCase::Greater ? ratio > keyRatio : ratio < keyRatio;
    if (!shift) return;
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->setAnchoredPosition(rect->anchoredPosition() + offset);
    adjusted = true;
}

void PosAdjustFromScreenRatio::Bind(engine::ClassInfo<PosAdjustFromScreenRatio>& c) {
    c.Field("offset", &PosAdjustFromScreenRatio::offset);
    c.Field("keyRatio", &PosAdjustFromScreenRatio::keyRatio);
    c.Field("enableCase", &PosAdjustFromScreenRatio::enableCase);
    c.Field("adjusted", &PosAdjustFromScreenRatio::adjusted);
}
