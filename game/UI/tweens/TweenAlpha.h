#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/UI/tweens/TweenValue.h"

/// A value tween written as the alpha of what its object carries: the canvas group (else the
/// image), the raw image, the text, and (when it has none of image, group and text) the
/// renderer's material colour. Red, green and blue stay.
class TweenAlpha : public TweenValue {
public:
    engine::Ref<engine::Image> imageAlpha;
    engine::Ref<engine::RawImage> rawImageAlpha;
    engine::Ref<engine::CanvasGroup> canvasAlpha;
    engine::Ref<engine::Text> textAlpha;
    engine::Ref<engine::Renderer> renderAlpha;

    void Awake() override;
    void Update() override;
    void Completed() override;

    static void Bind(engine::ClassInfo<TweenAlpha>& c);

private:
    void Write();
};
