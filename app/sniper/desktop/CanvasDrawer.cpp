/*
 * Draws UI canvases as triangles through the renderer. Walk descends from a root canvas, handing
 * the mask clip down by value, and gives each visible graphic to DrawGraphic, which builds glyph
 * quads, sprite cells, a single quad or a partial fill according to its kind. Shapes are worked
 * out in flat rectangle units or in the unit square, and only Frame::At carries them to the
 * canvas's own space, so screen and world canvases share one path. The renderer's clip is shared
 * state: Walk sets it before drawing, and both entry points switch it off when they finish.
 */
#include "desktop/CanvasDrawer.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <cmath>
#include <numbers>
#include <vector>

#include "desktop/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace sniper {
namespace {

using namespace engine;

// A graphic's rectangle: points in its own UI units from the bottom-left corner map to the
// corners' space (screen pixels or world metres) bilinearly.
struct Frame {
    // These are whole edges and not unit vectors, which is why At divides by the width and height;
    // neither may be zero.
    glm::vec3 origin, ex, ey;  // ex, ey: the whole width and height
    float width = 1, height = 1;
    [[nodiscard]] glm::vec3 At(float s, float t) const { return origin + ex * (s / width) + ey * (t / height); }
};

// Uses corner 0 as the origin, corner 3 for the end of the width and corner 1 for the end of the
// height. The offset is in UI units and moves the origin along those edges, so a shadow turns and
// scales with its graphic.
Frame FrameOf(const RectTransform& rt, glm::vec2 offset) {
    const auto c = rt.DrawnWorldCorners();
    const Rect r = rt.rect();
    Frame f;
    // The floor keeps a rectangle without area from causing a division by zero here and in At.
    f.width = std::max(r.width, 1e-4f);
    f.height = std::max(r.height, 1e-4f);
    f.origin = {c[0].x, c[0].y, c[0].z};
    f.ex = glm::vec3(c[3].x, c[3].y, c[3].z) - f.origin;
    f.ey = glm::vec3(c[1].x, c[1].y, c[1].z) - f.origin;
    f.origin += f.ex * (offset.x / f.width) + f.ey * (offset.y / f.height);
    return f;
}

// Points of the unit square a radial fill covers: a fan from `centre` from `start` degrees over
// `sweep` degrees (negative: clockwise), with the square's corners inserted so edges stay straight.
std::vector<glm::vec2> RadialFan(glm::vec2 centre, float start, float sweep) {
    // Finds where a ray from the centre leaves the unit square: each axis gives the distance to
    // the side the ray heads for, and the nearer side wins. From (0.5, 0.5) at 0 degrees the x
    // side is 0.5 away and the point is (1, 0.5).
    auto hit = [&](float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        float t = 1e9f;
        for (int axis = 0; axis < 2; ++axis) {
            // Besides avoiding a division by zero, this absorbs rounding: at 90 degrees the float
            // cosine is about -4e-8, and from the centre (0, 0) that would count as heading left
            // with distance 0 and collapse the point onto the centre.
            if (std::fabs(d[axis]) < 1e-7f) continue;
            const float bound = d[axis] > 0 ? 1.0f : 0.0f;
            const float k = (bound - centre[axis]) / d[axis];
            if (k >= 0) t = std::min(t, k);
        }
        return centre + d * (t > 1e8f ? 0.0f : t);
    };
    // Angles are measured from the start along the sweep, so one ascending sort serves both
    // directions.
    std::vector<float> angles{0.0f, std::fabs(sweep)};
    const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const glm::vec2& c : corners) {
        const glm::vec2 d = c - centre;
        // A corner that is the centre itself has no direction.
        if (glm::dot(d, d) < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        float rel = sweep < 0 ? start - a : a - start;  // degrees along the sweep
        // fmod keeps the sign of its input, so the second round brings the angle into 0 to 360:
        // -90 becomes 270.
        rel = std::fmod(std::fmod(rel, 360.0f) + 360.0f, 360.0f);
        // The strict comparisons leave out corners lying on either end of the sweep, which are in
        // the list already. For the centre (0.5, 0.5), start 90 and sweep -180, the corners at 45
        // and 135 join, and the fan runs (0.5, 1), (1, 1), (1, 0), (0.5, 0).
        if (rel > 0 && rel < std::fabs(sweep)) angles.push_back(rel);
    }
    std::sort(angles.begin(), angles.end());
    std::vector<glm::vec2> fan;
    fan.reserve(angles.size());
    for (float rel : angles) fan.push_back(hit(sweep < 0 ? start - rel : start + rel));
    return fan;
}

// One axis of a sliced or tiled image: its pieces in order, each a stretch of the rectangle
// (p0..p1), of the texture (u0..u1) and the cell it belongs to (0 low border, 1 middle, 2 high).
struct Piece {
    float p0, p1, u0, u1;
    int cell;
};

std::vector<Piece> AxisPieces(float length, float size, float lo, float hi, float uv0, float uv1, bool tile) {
    const float du = uv1 - uv0;
    // Worked out from the borders before they are shrunk below, so a squeezed border still shows
    // its whole strip of the texture. A sprite without size gets empty border strips instead of a
    // division by zero.
    const float uvLo = size > 0 ? uv0 + du * lo / size : uv0, uvHi = size > 0 ? uv1 - du * hi / size : uv1;
    const float middle = size - lo - hi;  // the sprite's middle piece, in the rectangle's units
    // Borders that do not fit shrink in proportion: 20 + 20 on a length of 30 become 15 + 15, and
    // no middle is left.
    if (lo + hi > length) {
        const float k = lo + hi > 0 ? length / (lo + hi) : 0.0f;
        lo *= k;
        hi *= k;
    }
    std::vector<Piece> out;
    if (lo > 0) out.push_back({0, lo, uv0, uvLo, 0});
    const float from = lo, to = length - hi;
    if (to > from) {
        // A sprite whose borders take up its whole size has no middle to repeat, so it is
        // stretched as in the sliced case.
        if (!tile || middle <= 0) {
            out.push_back({from, to, uvLo, uvHi, 1});
        } else {
            // Tiles keep the sprite's own size until more than kMaxTilesPerSide would be needed;
            // then they grow, which bounds the number of quads for a tiny sprite on a large
            // rectangle.
            const float step = std::max(middle, (to - from) / static_cast<float>(kMaxTilesPerSide));
            // The small slack stops rounding from adding a sliver of a tile at the far end.
            for (float at = from; at < to - 1e-4f * step; at += step) {
                const float end = std::min(at + step, to);
                // The last tile is cut and not squeezed: a span of 100 with tiles of 40 gives 40,
                // 40 and 20, and the last one shows half of the middle's texture range.
                out.push_back({at, end, uvLo, uvLo + (uvHi - uvLo) * (end - at) / step, 1});
            }
        }
    }
    if (hi > 0) out.push_back({length - hi, length, uvHi, uv1, 2});
    return out;
}

// Crosses the pieces of both axes into quads. The border vector holds left, bottom, right and top
// in x, y, z and w, so x and z serve the horizontal axis. Without `fillCenter` only quads that are
// middle on both axes are left out; the edges stay.
std::vector<ImageQuad> CellQuads(glm::vec2 rect, const SpriteCells& s, bool fillCenter, bool tile) {
    const std::vector<Piece> xs = AxisPieces(rect.x, s.size.x, s.border.x, s.border.z, s.uv0.x, s.uv1.x, tile);
    const std::vector<Piece> ys = AxisPieces(rect.y, s.size.y, s.border.y, s.border.w, s.uv0.y, s.uv1.y, tile);
    std::vector<ImageQuad> out;
    out.reserve(xs.size() * ys.size());
    for (const Piece& y : ys)
        for (const Piece& x : xs)
            if (fillCenter || x.cell != 1 || y.cell != 1)
                out.push_back({{x.p0, y.p0}, {x.p1, y.p1}, {x.u0, y.u0}, {x.u1, y.u1}});
    return out;
}

}  // namespace

std::vector<ImageQuad> SlicedQuads(glm::vec2 rect, const SpriteCells& sprite, bool fillCenter) {
    return CellQuads(rect, sprite, fillCenter, false);
}

// The middle pieces of each axis repeat, so the edge strips repeat along their length as well,
// while the corners are drawn once.
std::vector<ImageQuad> TiledQuads(glm::vec2 rect, const SpriteCells& sprite, bool fillCenter) {
    return CellQuads(rect, sprite, fillCenter, true);
}

void CanvasDrawer::DrawScreenCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Object::FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas() && c->isScreenSpace()) roots.push_back(c);
    // Lower orders are drawn first and end up underneath. The sort is stable, so canvases with
    // equal orders keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : roots) {
        c->RefreshScreenRect();
        Walk(*c->gameObject(), {}, true);
    }
    // Without this the last mask's rectangle would go on cutting whatever is drawn next.
    ApplyClip({});
}

void CanvasDrawer::DrawWorldCanvases(int cullingMask) {
    for (Canvas* c : Object::FindObjectsOfType<Canvas>()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas() || c->renderMode != RenderMode::WorldSpace) continue;
        // Bit n of the mask admits layer n. Only the root canvas's layer is tested; objects below
        // it are drawn whatever their own layer is.
        if (((cullingMask >> c->gameObject()->layer()) & 1) == 0) continue;
        Walk(*c->gameObject(), {}, false);
    }
    ApplyClip({});
}

void CanvasDrawer::ApplyClip(const Clip& clip) {
    if (!clip.on) return r_.SetClip(false);
    // Rounds outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes x = 10 with
    // a width of 11.
    const int x = static_cast<int>(std::floor(clip.x0)), y = static_cast<int>(std::floor(clip.y0));
    r_.SetClip(true, x, y, static_cast<int>(std::ceil(clip.x1)) - x, static_cast<int>(std::ceil(clip.y1)) - y);
}

void CanvasDrawer::Walk(const GameObject& go, Clip clip, bool screen) {
    if (!go.activeInHierarchy()) return;
    // Returns for the whole subtree, not just for this object's graphic.
    if (CanvasGroup::EffectiveAlpha(go) <= 0.0f) return;
    Mask* mask = go.GetComponent<Mask>();
    // The clip is an upright rectangle in screen pixels, so a mask works only on screen canvases.
    // In a world canvas a masked object draws its graphic like any other and its children are not
    // cut.
    const bool masking = mask && mask->isActiveAndEnabled() && screen;
    // The mask's own graphic is drawn under the clip that came from above; its own rectangle cuts
    // only the children.
    if (Graphic* g = go.GetComponent<Graphic>(); g && g->isActiveAndEnabled() && (!masking || mask->showMaskGraphic)) {
        ApplyClip(clip);
        // Shadows come before the graphic so that they lie beneath it.
        for (Shadow* s : go.GetComponents<Shadow>()) {
            if (!s->isActiveAndEnabled()) continue;
            Color c = s->effectColor;
            if (s->useGraphicAlpha) c.a *= g->displayedColor().a;
            const Vector2 d = s->effectDistance;
            // An Outline is also a Shadow, so this test picks it out: it draws four copies, one
            // towards each diagonal, where a plain shadow draws one.
            if (dynamic_cast<Outline*>(s)) {
                for (glm::vec2 o :
                     {glm::vec2(d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, d.y), glm::vec2(-d.x, -d.y)})
                    DrawGraphic(*g, o, &c);
            } else {
                DrawGraphic(*g, {d.x, d.y}, &c);
            }
        }
        DrawGraphic(*g, {0, 0}, nullptr);
    }
    if (masking) {
        if (auto* rt = dynamic_cast<RectTransform*>(go.transform())) {
            const Rect s = rt->drawnScreenRect();
            Clip inner{true, s.x, s.y, s.x + s.width, s.y + s.height};
            // Nested masks intersect. When they do not overlap, the outer max keeps the result
            // empty and not negative: an inner 100 to 150 under an outer 0 to 80 gives 100 to 100.
            if (clip.on) {
                inner.x0 = std::max(inner.x0, clip.x0);
                inner.y0 = std::max(inner.y0, clip.y0);
                inner.x1 = std::max(inner.x0, std::min(inner.x1, clip.x1));
                inner.y1 = std::max(inner.y0, std::min(inner.y1, clip.y1));
            }
            clip = inner;
        }
    }
    // Each graphic sets its own clip before it draws, so the clip is not reset on the way out:
    // siblings under one mask stay in one draw.
    for (Transform* child : go.transform()->children()) Walk(*child->gameObject(), clip, screen);
}

namespace {

// How one drawn character looks: its colour, its size against the text's, how far it is raised
// (in font sizes) and where a mesh effect moved it (UI units).
struct Glyph {
    Color colour;
    float scale = 1, raise = 0;
    glm::vec2 moved{0, 0};
};

// The lines of a text in glyphs of the atlas, aligned in `f`; `look(n)` styles the n-th code
// point of the lines taken in order.
void DrawGlyphs(GlRenderer& r, const Frame& f, const std::vector<std::string>& lines, float size, float lineSpacing,
                TextAnchor alignment, const std::function<Glyph(std::size_t)>& look) {
    using Vertex = GlRenderer::Vertex;
    GlyphAtlas& atlas = r.atlas();
    // Turns the atlas's raster pixels into the text's units.
    const float k = size / GlyphAtlas::kRasterPx;
    const float lineH = TextLayout::kLineEm * size * lineSpacing;
    const float block = lineH * static_cast<float>(lines.size());
    const float ax = AnchorX(alignment), ay = AnchorY(alignment);
    // Heights count upwards, so the first line starts at the high end: with a height of 100, a
    // block of 40 and ay = 0.5 the block runs from 70 down to 30.
    float top = f.height - (f.height - block) * ay;
    std::vector<Vertex> tris;
    // Counts code points across all the lines, matching the order in which StyleCharacters lists
    // its styles.
    std::size_t n = 0;
    for (const std::string& line : lines) {
        float width = 0;
        // Measures the line before placing it, since centring needs its full width. `m` runs ahead
        // in place of `n`, which must still stand at the line's first character for the drawing
        // pass.
        for (std::size_t i = 0, m = n; i < line.size(); ++m)
            width += atlas.Get(GlyphAtlas::NextCodePoint(line, i)).advance * k * look(m).scale;
        float pen = (f.width - width) * ax;
        // Centres the ascent and descent within the line's height: with a line of 24, an ascent of
        // 15 and a descent of 5, the baseline lies 2 + 15 = 17 below the top.
        const float baseline = top - (lineH - (atlas.ascent() + atlas.descent()) * k) * 0.5f - atlas.ascent() * k;
        for (std::size_t i = 0; i < line.size(); ++n) {
            const GlyphAtlas::Glyph& gl = atlas.Get(GlyphAtlas::NextCodePoint(line, i));
            const Glyph g = look(n);
            const float gk = k * g.scale;
            // A blank such as a space has no quad, but the pen still moves on below.
            if (gl.x1 > gl.x0) {
                const float x = pen + g.moved.x, y = baseline + g.raise * size + g.moved.y;
                // Glyph boxes count downwards from the baseline while the frame counts upwards, so
                // y1 gives the lower edge, and `a` is paired with v1.
                const glm::vec2 a((x + gl.x0 * gk) / f.width, (y - gl.y1 * gk) / f.height);
                const glm::vec2 b((x + gl.x1 * gk) / f.width, (y - gl.y0 * gk) / f.height);
                auto vx = [&](glm::vec2 st, glm::vec2 uv) {
                    const glm::vec3 p = f.At(st.x * f.width, st.y * f.height);
                    return Vertex{p.x, p.y, p.z, uv.x, uv.y, g.colour.r, g.colour.g, g.colour.b, g.colour.a};
                };
                const Vertex q[4] = {vx(a, {gl.u0, gl.v1}), vx({a.x, b.y}, {gl.u0, gl.v0}), vx(b, {gl.u1, gl.v0}),
                                     vx({b.x, a.y}, {gl.u1, gl.v1})};
                tris.insert(tris.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
            }
            pen += gl.advance * gk;
        }
        top -= lineH;
    }
    // The whole text goes out in one call, and a text without visible glyphs makes none.
    if (!tris.empty()) r.Triangles(tris.data(), tris.size(), nullptr, GlRenderer::Sampling::Coverage);
}

// Reads a number with an optional unit from a tag's value: "70%" -> 0.7, "0.16em" -> 0.16.
float TagNumber(std::string_view value) {
    // strtof needs a terminated string, which a view does not promise. Units other than "%" are
    // ignored, and text without a number gives 0.
    const std::string v(value);
    char* end = nullptr;
    const float x = std::strtof(v.c_str(), &end);
    return end != nullptr && *end == '%' ? x / 100.0f : x;
}

// The look of each code point of `lines` (in order): the colour, size and raise of the tags
// around it in the rich text, and the move its mesh effects made to its quad.
std::vector<Glyph> StyleCharacters(const RichText& rich, const std::vector<std::string>& lines, float size, Color base,
                                   bool fixedColour) {
    // The tags' effect on every visible code point, in the order the parsed text has them.
    std::vector<Glyph> parsed;
    // Runs in step with `parsed`: the same index holds a character and its look.
    std::vector<std::uint32_t> points;
    // Each stack starts with the untagged look and closing tags pop only above it, so back() is
    // valid even when a closing tag has no opener.
    std::vector<Color> colours{base};
    std::vector<float> scales{1}, raises{0};
    const std::string& text = rich.text;
    for (std::size_t i = 0; i < text.size();) {
        if (rich.richText && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // A '<' that StripTags does not remove as a tag falls through and is taken as an
            // ordinary character.
            if (close != std::string::npos && TextLayout::StripTags(text.substr(i, close - i + 1)).empty()) {
                const std::string_view tag = std::string_view(text).substr(i + 1, close - i - 1);
                const std::size_t eq = tag.find('=');
                const std::string_view name = tag.substr(0, eq),
                                       value = eq == std::string_view::npos ? std::string_view() : tag.substr(eq + 1);
                if (name == "color") {
                    const std::optional<Color> c = Color::FromHtml(std::string(value));
                    Color next = c.value_or(colours.back());
                    next.a *= base.a;
                    colours.push_back(next);
                } else if (name == "/color" && colours.size() > 1) {
                    colours.pop_back();
                } else if (name == "size") {
                    // The new size counts against the text's base size and not the enclosing
                    // tag's: 50% inside 200% draws at 50%.
                    scales.push_back(TagNumber(value));
                } else if (name == "/size" && scales.size() > 1) {
                    scales.pop_back();
                } else if (name == "voffset") {
                    raises.push_back(TagNumber(value));
                } else if (name == "/voffset" && raises.size() > 1) {
                    raises.pop_back();
                }
                // Tags that StripTags knows but no branch handles are skipped here without
                // changing the look.
                i = close + 1;
                continue;
            }
        }
        points.push_back(GlyphAtlas::NextCodePoint(text, i));
        // Shadows pass a fixed colour, so colour tags do not show in them, but size and raise
        // still apply and the shadow keeps the text's shape.
        parsed.push_back({fixedColour ? base : colours.back(), scales.back(), raises.back(), {0, 0}});
    }
    // The lines leave out the breaks and the spaces they wrap at: each drawn code point takes the
    // next parsed one that is the same character.
    const float advance = size * TextLayout::kAdvanceEm;
    const float lineH = size * TextLayout::kLineEm * rich.lineSpacing;
    // The moves are looked up by the number of the drawn character, so they are used only when the
    // layout lists exactly as many characters as the lines hold.
    const bool moved =
        rich.characterInfo.size() ==
        static_cast<std::size_t>(std::accumulate(lines.begin(), lines.end(), 0,
                                                 [](int n, const auto& l) { return n + TextLayout::CodePoints(l); }));
    std::vector<Glyph> out;
    std::size_t cursor = 0;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::string& line = lines[row];
        for (std::size_t i = 0, column = 0; i < line.size(); ++column) {
            const std::uint32_t cp = GlyphAtlas::NextCodePoint(line, i);
            std::size_t at = cursor;
            while (at < points.size() && points[at] != cp) ++at;
            // With "ab cd" wrapped into "ab" and "cd", the search for c steps over the space. A
            // character that is not found gets the plain look and leaves the cursor in place, so
            // those after it can still match.
            Glyph g = at < points.size() ? parsed[at] : Glyph{base, 1, 0, {0, 0}};
            if (at < points.size()) cursor = at + 1;
            if (moved) {
                // Where the layout put the quad before the effects ran (RichText::ForceMeshUpdate).
                const Vector3 was(static_cast<float>(column) * advance, -static_cast<float>(row) * lineH - size, 0);
                // `out` holds the characters before this one, so its size is this character's
                // index. Only the difference from the layout's even grid is kept, as DrawGlyphs
                // places glyphs by their real advances.
                const Vector3 now = rich.characterInfo[out.size()].vertices[0];
                g.moved = {now.x - was.x, now.y - was.y};
            }
            out.push_back(g);
        }
    }
    return out;
}

}  // namespace

void CanvasDrawer::DrawGraphic(Graphic& g, glm::vec2 offset, const Color* override) {
    auto* rt = g.rectTransform();
    if (!rt) return;
    // The override is the shadow or outline colour; it replaces the graphic's own colour
    // altogether.
    const Color colour = override ? *override : g.displayedColor();
    if (colour.a <= 0.0f) return;
    Frame f = FrameOf(*rt, offset);
    using Vertex = GlRenderer::Vertex;
    // Takes positions as fractions of the rectangle and holds `f` by reference, so the shrinking
    // for preserveAspect below also affects vertices made after it.
    auto vx = [&](glm::vec2 st, glm::vec2 uv) {
        const glm::vec3 p = f.At(st.x * f.width, st.y * f.height);
        return Vertex{p.x, p.y, p.z, uv.x, uv.y, colour.r, colour.g, colour.b, colour.a};
    };

    if (auto* text = dynamic_cast<Text*>(&g)) {
        const Glyph plain{colour, 1, 0, {0, 0}};
        DrawGlyphs(r_, f, text->lines(), static_cast<float>(text->fontSizeUsed()), text->lineSpacing, text->alignment,
                   [&](std::size_t) { return plain; });
        return;
    }
    if (auto* rich = dynamic_cast<RichText*>(&g)) {
        // The laid-out quads first: mesh effects move characters in preRender, and the drawn
        // glyphs follow them.
        rich->ForceMeshUpdate();
        const std::vector<std::string> lines = rich->lines();
        const float size = rich->fontSizeUsed();
        const std::vector<Glyph> styled = StyleCharacters(*rich, lines, size, colour, override != nullptr);
        DrawGlyphs(r_, f, lines, size, rich->lineSpacing, rich->alignment, [&](std::size_t n) {
            return n < styled.size() ? styled[n] : Glyph{colour, 1, 0, {0, 0}};
        });
        return;
    }

    const Texture2D* tex = nullptr;
    // The whole texture range stands unless a raw image or a sprite narrows it below.
    glm::vec2 uv0(0, 0), uv1(1, 1);
    if (auto* raw = dynamic_cast<RawImage*>(&g)) {
        tex = raw->texture.get();
        uv0 = {raw->uvRect.x, raw->uvRect.y};
        uv1 = {raw->uvRect.x + raw->uvRect.width, raw->uvRect.y + raw->uvRect.height};
        // A render texture takes precedence over the plain texture and is drawn through its own
        // overload.
        if (const RenderTexture* target = raw->renderTexture.get()) {
            auto uv = [&](glm::vec2 st) { return uv0 + (uv1 - uv0) * st; };
            const Vertex q[4] = {vx({0, 0}, uv({0, 0})), vx({0, 1}, uv({0, 1})), vx({1, 1}, uv({1, 1})),
                                 vx({1, 0}, uv({1, 0}))};
            const Vertex t[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
            r_.Triangles(t, 6, *target);
            return;
        }
    }
    auto* image = dynamic_cast<Image*>(&g);
    if (image && image->sprite) {
        const Sprite& sp = *image->sprite;
        tex = sp.texture.get();
        // The test prevents a division by zero. A sprite at x = 64 with a width of 32 in a texture
        // 256 wide covers 0.25 to 0.375.
        if (tex && tex->width() > 0 && tex->height() > 0) {
            const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
            uv0 = {sp.rect.x / tw, sp.rect.y / th};
            uv1 = {(sp.rect.x + sp.rect.width) / tw, (sp.rect.y + sp.rect.height) / th};
        }
        // A sliced image without borders has nothing to slice and goes on to the plain quad below.
        const bool sliced = image->type == Image::Type::Sliced && sp.border != Vector4::zero();
        if (sliced || image->type == Image::Type::Tiled) {
            // Sprite pixels in canvas units, as the canvas scaler's reference resolution counts them.
            const Canvas* root = g.canvas() ? g.canvas()->rootCanvas() : nullptr;
            const CanvasScaler* scaler = root ? root->gameObject()->GetComponent<CanvasScaler>() : nullptr;
            // With 100 reference pixels per unit and a sprite of 50, k is 2 and a border of 16
            // pixels takes 32 units. Without a scaler 100 is assumed.
            const float k = (scaler ? scaler->referencePixelsPerUnit : 100.0f) / std::max(sp.pixelsPerUnit, 1e-4f);
            const SpriteCells cells{uv0, uv1, glm::vec2(sp.rect.width, sp.rect.height) * k,
                                    glm::vec4(sp.border.x, sp.border.y, sp.border.z, sp.border.w) * k};
            const std::vector<ImageQuad> quads = sliced ? SlicedQuads({f.width, f.height}, cells, image->fillCenter)
                                                        : TiledQuads({f.width, f.height}, cells, image->fillCenter);
            std::vector<Vertex> tris;
            tris.reserve(quads.size() * 6);
            // The cells are in rectangle units, while vx expects fractions of the rectangle.
            const glm::vec2 unit(1.0f / f.width, 1.0f / f.height);
            for (const ImageQuad& q : quads) {
                const glm::vec2 a = q.a * unit, b = q.b * unit;
                const Vertex c[4] = {vx(a, q.uvA), vx({a.x, b.y}, {q.uvA.x, q.uvB.y}), vx(b, q.uvB),
                                     vx({b.x, a.y}, {q.uvB.x, q.uvA.y})};
                tris.insert(tris.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
            }
            if (!tris.empty()) r_.Triangles(tris.data(), tris.size(), tex, GlRenderer::Sampling::Colour);
            return;
        }
        // Shrinks the frame to the sprite's proportions and centres it: a square sprite in 200 by
        // 100 gets a width of 100, starting a quarter of the way along. The origin and the edge
        // must change before the width, since both steps divide by the old width.
        if (image->preserveAspect && sp.rect.width > 0 && sp.rect.height > 0) {
            const float want = sp.rect.width / sp.rect.height, have = f.width / f.height;
            if (have > want) {
                const float w = f.height * want;
                f.origin += f.ex * ((f.width - w) * 0.5f / f.width);
                f.ex *= w / f.width;
                f.width = w;
            } else {
                const float h = f.width / want;
                f.origin += f.ey * ((f.height - h) * 0.5f / f.height);
                f.ey *= h / f.height;
                f.height = h;
            }
        }
    }
    // Texture coordinates follow the position, so a partial fill uncovers part of the picture and
    // does not squeeze it.
    auto uvAt = [&](glm::vec2 st) { return uv0 + (uv1 - uv0) * st; };
    auto quad = [&](glm::vec2 a, glm::vec2 b) {
        const Vertex q[4] = {vx(a, uvAt(a)), vx({a.x, b.y}, uvAt({a.x, b.y})), vx(b, uvAt(b)),
                             vx({b.x, a.y}, uvAt({b.x, a.y}))};
        const Vertex t[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
        r_.Triangles(t, 6, tex, GlRenderer::Sampling::Colour);
    };
    if (!image || image->type != Image::Type::Filled || image->fillAmount() >= 1.0f) return quad({0, 0}, {1, 1});
    const float fill = image->fillAmount();
    if (fill <= 0.0f) return;
    const int origin = image->fillOrigin;
    switch (image->fillMethod) {
        case Image::FillMethod::Horizontal:
            // Origin 1 fills from the right, so a fill of 0.25 covers 0.75 to 1; other values fill
            // from the left.
            return origin == 1 ? quad({1 - fill, 0}, {1, 1}) : quad({0, 0}, {fill, 1});
        case Image::FillMethod::Vertical:
            return origin == 1 ? quad({0, 1 - fill}, {1, 1}) : quad({0, 0}, {1, fill});
        default:
            break;
    }
    // Radial fills: the centre, the direction the fill starts from and its whole sweep by method.
    glm::vec2 centre(0.5f, 0.5f);
    float start = 0, whole = 360;
    // Brings any origin, even a negative one, into 0 to 3 for the tables below: -1 becomes 3.
    const int o = ((origin % 4) + 4) % 4;
    if (image->fillMethod == Image::FillMethod::Radial90) {
        const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = corners[o];
        // Starts along the edge from which a clockwise quarter turn crosses the square: for origin
        // 0, the bottom-left corner, from 90 down to 0 degrees.
        start = 90.0f - 90.0f * static_cast<float>(o);
        whole = 90;
    } else if (image->fillMethod == Image::FillMethod::Radial180) {
        const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = edges[o];
        // For origin 0 the centre is the middle of the bottom edge, and the clockwise half turn
        // runs from 180 over 90 to 0 degrees.
        start = 180.0f - 90.0f * static_cast<float>(o);
        whole = 180;
    } else {
        // Full turns begin at the bottom for origin 0, then right, top and left for 1 to 3.
        start = -90.0f + 90.0f * static_cast<float>(o);
    }
    // Steps back by the whole sweep and not by the filled part, so the starting edge stays put
    // while the fill grows.
    if (!image->fillClockwise) start -= whole;  // counter-clockwise starts from the sweep's far end
    const float sweep = image->fillClockwise ? -whole * fill : whole * fill;
    const std::vector<glm::vec2> fan = RadialFan(centre, start, sweep);
    std::vector<Vertex> tris;
    // Each triangle joins the centre to two neighbouring fan points. Writing i + 1 < size avoids
    // the unsigned wrap that size - 1 would have on an empty fan.
    for (std::size_t i = 0; i + 1 < fan.size(); ++i)
        tris.insert(tris.end(), {vx(centre, uvAt(centre)), vx(fan[i], uvAt(fan[i])), vx(fan[i + 1], uvAt(fan[i + 1]))});
    if (!tris.empty()) r_.Triangles(tris.data(), tris.size(), tex, GlRenderer::Sampling::Colour);
}

}  // namespace sniper
