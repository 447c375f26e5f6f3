#pragma once
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A texture drawn in a rectangle (render textures, downloaded pictures).
class RawImage : public Graphic {
public:
    Ref<Texture2D> texture;            ///< Empty draws plain colour.
    Ref<RenderTexture> renderTexture;  ///< A camera's target, shown in place of `texture` when set.
    Rect uvRect{0, 0, 1, 1};           ///< Part of the texture shown, normalised.

    static void Bind(ClassInfo<RawImage>& c);
};

}  // namespace engine
