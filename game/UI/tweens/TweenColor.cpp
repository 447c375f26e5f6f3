/*
 * Blends between two colours on the base class's clock and writes the result to the image,
 * material and text found in Awake. Update writes the in-between colours, Completed the exact end
 * colour.
 */
#include "game/UI/tweens/TweenColor.h"

#include <utility>

#include "engine/core/MathFields.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_CLASS(TweenColor)

void TweenColor::Awake() {
    if (!imageColor) imageColor = GetComponent<engine::Image>();
    if (!textColor) textColor = GetComponent<engine::Text>();
    if (!materialColor)
        if (auto* renderer = GetComponent<engine::Renderer>()) materialColor = renderer->material();
    isPlaying = false;
}

void TweenColor::Update() {
    TweenBase::Update();
    // A Single play that ended in the base call has already written its end colour through
    // Completed, so nothing is left to do here.
    if (!isPlaying || !delayOver) return;
    colorResults = startingColor + (endColor - startingColor) * Weight();
    Write();
}

void TweenColor::Begin() {
    // Reverse swaps the ends and mirrors the timer, so a second Begin during play turns the fade
    // round where it stands.
    if (isPlaying && myTweenType == playStyles::SingleAndSwitch) Reverse();
    isPlaying = true;
}

void TweenColor::Begin(engine::Color, engine::Color) { isPlaying = true; }

void TweenColor::SwitchTargets() { std::swap(startingColor, endColor); }

void TweenColor::Completed() {
    // Handlers of TweenCompleted run inside this call, before the end colour is written.
    TweenBase::Completed();
    colorResults = endColor;
    Write();
}

void TweenColor::Write() {
    if (engine::Image* image = imageColor.get()) image->color = colorResults;
    if (engine::Material* material = materialColor.get()) material->setColor(colorResults);
    if (engine::Text* text = textColor.get()) text->color = colorResults;
}

void TweenColor::Bind(engine::ClassInfo<TweenColor>& c) {
    c.Base<TweenBase>();
    c.Field("startingColor", &TweenColor::startingColor);
    c.Field("endColor", &TweenColor::endColor);
}
