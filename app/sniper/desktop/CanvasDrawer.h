#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace sniper {

class GlRenderer;

/// How a sprite lays out in an image's rectangle, in the rectangle's units: the part of the
/// texture it shows, its whole size, and its border (x left, y bottom, z right, w top).
struct SpriteCells {
    glm::vec2 uv0{0, 0}, uv1{1, 1};
    glm::vec2 size{0, 0};
    glm::vec4 border{0, 0, 0, 0};
};
/// One textured quad of an image: corners `a` (bottom left) and `b` (top right) in units from the
/// rectangle's bottom-left corner, with their texture coordinates.
struct ImageQuad {
    glm::vec2 a, b, uvA, uvB;
};
/// Nine-slice: the corners keep their size, the edges stretch along their length and the middle
/// both ways; borders wider than the rectangle shrink in proportion. `fillCenter` false leaves the
/// middle out. Empty cells are left out.
std::vector<ImageQuad> SlicedQuads(glm::vec2 rect, const SpriteCells& sprite, bool fillCenter);
/// Tiling: the corners as sliced, the edges repeat the sprite's edge pieces along their length
/// and the middle repeats its middle piece both ways, from the bottom-left corner, the last tile
/// of a row or column cut short (texture coordinates too). Without a border the whole sprite
/// repeats. At most `kMaxTilesPerSide` along each side: a tinier piece is drawn larger.
std::vector<ImageQuad> TiledQuads(glm::vec2 rect, const SpriteCells& sprite, bool fillCenter);
inline constexpr int kMaxTilesPerSide = 64;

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
