/*
 * Writes the number that TweenValue computes into the alpha of whichever targets Awake found. The
 * base class does the timing; this class adds a write after each playing frame and one more at the
 * end of a leg.
 */
#include "game/UI/tweens/TweenAlpha.h"

#include "engine/render/Material.h"

ENGINE_REGISTER_CLASS(TweenAlpha)

void TweenAlpha::Awake() {
    // A target already assigned is kept; the lookup fills just the empty ones.
    if (!imageAlpha) imageAlpha = GetComponent<engine::Image>();
    if (!rawImageAlpha) rawImageAlpha = GetComponent<engine::RawImage>();
    if (!canvasAlpha) canvasAlpha = GetComponent<engine::CanvasGroup>();
    if (!textAlpha) textAlpha = GetComponent<engine::Text>();
    if (!renderAlpha && !imageAlpha && !canvasAlpha && !textAlpha) renderAlpha = GetComponent<engine::Renderer>();
    isPlaying = false;
}

void TweenAlpha::Update() {
    TweenValue::Update();
    if (isPlaying && delayOver) Write();
}

void TweenAlpha::Completed() {
    // The base call sets value to endValue, so it has to precede the write. Update skips its own
    // write once a Single play has stopped, which makes this the one that lands the exact end
    // alpha.
    TweenValue::Completed();
    Write();
}

void TweenAlpha::Write() {
    if (engine::CanvasGroup* group = canvasAlpha.get()) group->alpha = value;
    if (engine::Image* image = imageAlpha.get(); image && !canvasAlpha) image->color.a = value;
    if (engine::RawImage* raw = rawImageAlpha.get(); raw && !canvasAlpha) raw->color.a = value;
    if (engine::Text* text = textAlpha.get()) text->color.a = value;
    if (engine::Renderer* renderer = renderAlpha.get())
        if (engine::Material* material = renderer->material()) {
            engine::Color c = material->color();
            c.a = value;
            material->setColor(c);
        }
}

void TweenAlpha::Bind(engine::ClassInfo<TweenAlpha>& c) {
    c.Base<TweenValue>();
    c.Field("imageAlpha", &TweenAlpha::imageAlpha);
    c.Field("rawImageAlpha", &TweenAlpha::rawImageAlpha);
    c.Field("canvasAlpha", &TweenAlpha::canvasAlpha);
    c.Field("textAlpha", &TweenAlpha::textAlpha);
    c.Field("renderAlpha", &TweenAlpha::renderAlpha);
}
