#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite as a flat picture in the world (emoji over heads).
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    /// The sprite's rectangle in metres (pixels / pixelsPerUnit) around its pivot.
    Bounds localBounds() const override;

    static void Bind(ClassInfo<SpriteRenderer>& c);
};

}  // namespace engine
