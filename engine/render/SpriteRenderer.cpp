/*
 * Computes a sprite's flat local box from its pixel size and pivot, and binds the drawing fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/MathFields.h"

ENGINE_REGISTER_CLASS(engine::SpriteRenderer)

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    const Sprite* s = sprite.get();
    if (!s || s->pixelsPerUnit <= 0) return {};
    const float w = s->rect.width / s->pixelsPerUnit, h = s->rect.height / s->pixelsPerUnit;
    // The offset places the pivot at the origin. A 200 by 100 pixel rect at 100 pixels per unit
    // with pivot (0, 0) is 2 by 1, centred at (1, 0.5).
    return Bounds(Vector3((0.5f - s->pivot.x) * w, (0.5f - s->pivot.y) * h, 0), Vector3(w, h, 0));
}

void SpriteRenderer::Bind(ClassInfo<SpriteRenderer>& c) {
    c.Base<Renderer>();
    c.Field("sprite", &SpriteRenderer::sprite);
    c.Field("color", &SpriteRenderer::color);
    c.Field("flipX", &SpriteRenderer::flipX);
    c.Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
