#pragma once
#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace sniper {

class GlRenderer;

/// Turns the canvases' state into GlRenderer's batched triangles: every active graphic in
/// hierarchy order (images with their fill, raw images, texts through the glyph atlas), their
/// shadows and outlines under them, the canvas groups' alpha, and masks as scissor rectangles.
class CanvasDrawer {
public:
    explicit CanvasDrawer(GlRenderer& renderer) : r_(renderer) {}
    /// Root overlay and camera canvases in sorting order; the batch must be set to screen pixels.
    void DrawScreenCanvases();
    /// World-space canvases on layers in `cullingMask`, with the camera's batch state set.
    void DrawWorldCanvases(int cullingMask);

private:
    struct Clip {
        bool on = false;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< Framebuffer pixels.
    };
    void Walk(const engine::GameObject& go, Clip clip, bool screen);
    void DrawGraphic(engine::Graphic& g, glm::vec2 offset, const engine::Color* colour);
    void ApplyClip(const Clip& clip);
    GlRenderer& r_;
};

}  // namespace sniper
