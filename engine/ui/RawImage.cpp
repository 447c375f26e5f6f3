/*
 * Exposes the drawn texture, its render-texture alternative and the UV window through the class
 * registry, after Graphic's own.
 */
#include "engine/ui/RawImage.h"

ENGINE_REGISTER_CLASS(engine::RawImage)

namespace engine {

void RawImage::Bind(ClassInfo<RawImage>& c) {
    c.Base<Graphic>();
    c.Field("texture", &RawImage::texture);
    c.Field("renderTexture", &RawImage::renderTexture);
    c.Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine
