#include "desktop/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "desktop/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace sniper {
namespace {

using namespace engine;

// A graphic's rectangle: points in its own UI units from the bottom-left corner map to the
// corners' space (screen pixels or world metres) bilinearly.
struct Frame {
    glm::vec3 origin, ex, ey;  // ex, ey: the whole width and height
    float width = 1, height = 1;
    [[nodiscard]] glm::vec3 At(float s, float t) const { return origin + ex * (s / width) + ey * (t / height); }
};

Frame FrameOf(const RectTransform& rt, glm::vec2 offset) {
    const auto c = rt.GetWorldCorners();
    const Rect r = rt.rect();
    Frame f;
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
    auto hit = [&](float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        float t = 1e9f;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::fabs(d[axis]) < 1e-7f) continue;
            const float bound = d[axis] > 0 ? 1.0f : 0.0f;
            const float k = (bound - centre[axis]) / d[axis];
            if (k >= 0) t = std::min(t, k);
        }
        return centre + d * (t > 1e8f ? 0.0f : t);
    };
    std::vector<float> angles{0.0f, std::fabs(sweep)};
    const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const glm::vec2& c : corners) {
        const glm::vec2 d = c - centre;
        if (glm::dot(d, d) < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        float rel = sweep < 0 ? start - a : a - start;  // degrees along the sweep
        rel = std::fmod(std::fmod(rel, 360.0f) + 360.0f, 360.0f);
        if (rel > 0 && rel < std::fabs(sweep)) angles.push_back(rel);
    }
    std::sort(angles.begin(), angles.end());
    std::vector<glm::vec2> fan;
    fan.reserve(angles.size());
    for (float rel : angles) fan.push_back(hit(sweep < 0 ? start - rel : start + rel));
    return fan;
}

}  // namespace

void CanvasDrawer::DrawScreenCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Object::FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas() && c->isScreenSpace()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : roots) {
        c->RefreshScreenRect();
        Walk(*c->gameObject(), {}, true);
    }
    ApplyClip({});
}

void CanvasDrawer::DrawWorldCanvases(int cullingMask) {
    for (Canvas* c : Object::FindObjectsOfType<Canvas>()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas() || c->renderMode != RenderMode::WorldSpace) continue;
        if (((cullingMask >> c->gameObject()->layer()) & 1) == 0) continue;
        Walk(*c->gameObject(), {}, false);
    }
    ApplyClip({});
}

void CanvasDrawer::ApplyClip(const Clip& clip) {
    if (!clip.on) return r_.SetClip(false);
    const int x = static_cast<int>(std::floor(clip.x0)), y = static_cast<int>(std::floor(clip.y0));
    r_.SetClip(true, x, y, static_cast<int>(std::ceil(clip.x1)) - x, static_cast<int>(std::ceil(clip.y1)) - y);
}

void CanvasDrawer::Walk(const GameObject& go, Clip clip, bool screen) {
    if (!go.activeInHierarchy()) return;
    if (CanvasGroup::EffectiveAlpha(go) <= 0.0f) return;
    Mask* mask = go.GetComponent<Mask>();
    const bool masking = mask && mask->isActiveAndEnabled() && screen;
    if (Graphic* g = go.GetComponent<Graphic>(); g && g->isActiveAndEnabled() && (!masking || mask->showMaskGraphic)) {
        ApplyClip(clip);
        for (Shadow* s : go.GetComponents<Shadow>()) {
            if (!s->isActiveAndEnabled()) continue;
            Color c = s->effectColor;
            if (s->useGraphicAlpha) c.a *= g->displayedColor().a;
            const Vector2 d = s->effectDistance;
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
            const Rect s = rt->screenRect();
            Clip inner{true, s.x, s.y, s.x + s.width, s.y + s.height};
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

void CanvasDrawer::DrawGraphic(Graphic& g, glm::vec2 offset, const Color* override) {
    auto* rt = g.rectTransform();
    if (!rt) return;
    const Color colour = override ? *override : g.displayedColor();
    if (colour.a <= 0.0f) return;
    Frame f = FrameOf(*rt, offset);
    using Vertex = GlRenderer::Vertex;
    auto vx = [&](glm::vec2 st, glm::vec2 uv) {
        const glm::vec3 p = f.At(st.x * f.width, st.y * f.height);
        return Vertex{p.x, p.y, p.z, uv.x, uv.y, colour.r, colour.g, colour.b, colour.a};
    };

    if (auto* text = dynamic_cast<Text*>(&g)) {
        GlyphAtlas& atlas = r_.atlas();
        const float size = static_cast<float>(text->fontSizeUsed());
        const float k = size / GlyphAtlas::kRasterPx;
        const float lineH = TextLayout::kLineEm * size * text->lineSpacing;
        const std::vector<std::string> lines = text->lines();
        const float block = lineH * static_cast<float>(lines.size());
        const float ax = AnchorX(text->alignment), ay = AnchorY(text->alignment);
        float top = f.height - (f.height - block) * ay;
        std::vector<Vertex> tris;
        for (const std::string& line : lines) {
            const float width = atlas.Measure(line) * k;
            float pen = (f.width - width) * ax;
            const float baseline = top - (lineH - (atlas.ascent() + atlas.descent()) * k) * 0.5f - atlas.ascent() * k;
            for (std::size_t i = 0; i < line.size();) {
                const GlyphAtlas::Glyph& gl = atlas.Get(GlyphAtlas::NextCodePoint(line, i));
                if (gl.x1 > gl.x0) {
                    const glm::vec2 a((pen + gl.x0 * k) / f.width, (baseline - gl.y1 * k) / f.height);
                    const glm::vec2 b((pen + gl.x1 * k) / f.width, (baseline - gl.y0 * k) / f.height);
                    const Vertex q[4] = {vx(a, {gl.u0, gl.v1}), vx({a.x, b.y}, {gl.u0, gl.v0}), vx(b, {gl.u1, gl.v0}),
                                         vx({b.x, a.y}, {gl.u1, gl.v1})};
                    tris.insert(tris.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
                }
                pen += gl.advance * k;
            }
            top -= lineH;
        }
        if (!tris.empty()) r_.Triangles(tris.data(), tris.size(), nullptr, GlRenderer::Sampling::Coverage);
        return;
    }

    const Texture2D* tex = nullptr;
    glm::vec2 uv0(0, 0), uv1(1, 1);
    if (auto* raw = dynamic_cast<RawImage*>(&g)) {
        tex = raw->texture.get();
        uv0 = {raw->uvRect.x, raw->uvRect.y};
        uv1 = {raw->uvRect.x + raw->uvRect.width, raw->uvRect.y + raw->uvRect.height};
    }
    auto* image = dynamic_cast<Image*>(&g);
    if (image && image->sprite) {
        const Sprite& sp = *image->sprite;
        tex = sp.texture.get();
        if (tex && tex->width() > 0 && tex->height() > 0) {
            const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
            uv0 = {sp.rect.x / tw, sp.rect.y / th};
            uv1 = {(sp.rect.x + sp.rect.width) / tw, (sp.rect.y + sp.rect.height) / th};
        }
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
            return origin == 1 ? quad({1 - fill, 0}, {1, 1}) : quad({0, 0}, {fill, 1});
        case Image::FillMethod::Vertical:
            return origin == 1 ? quad({0, 1 - fill}, {1, 1}) : quad({0, 0}, {1, fill});
        default:
            break;
    }
    // Radial fills: the centre, the direction the fill starts from and its whole sweep by method.
    glm::vec2 centre(0.5f, 0.5f);
    float start = 0, whole = 360;
    const int o = ((origin % 4) + 4) % 4;
    if (image->fillMethod == Image::FillMethod::Radial90) {
        const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = corners[o];
        start = 90.0f - 90.0f * static_cast<float>(o);
        whole = 90;
    } else if (image->fillMethod == Image::FillMethod::Radial180) {
        const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = edges[o];
        start = 180.0f - 90.0f * static_cast<float>(o);
        whole = 180;
    } else {
        start = -90.0f + 90.0f * static_cast<float>(o);
    }
    if (!image->fillClockwise) start -= whole;  // counter-clockwise starts from the sweep's far end
    const float sweep = image->fillClockwise ? -whole * fill : whole * fill;
    const std::vector<glm::vec2> fan = RadialFan(centre, start, sweep);
    std::vector<Vertex> tris;
    for (std::size_t i = 0; i + 1 < fan.size(); ++i)
        tris.insert(tris.end(), {vx(centre, uvAt(centre)), vx(fan[i], uvAt(fan[i])), vx(fan[i + 1], uvAt(fan[i + 1]))});
    if (!tris.empty()) r_.Triangles(tris.data(), tris.size(), tex, GlRenderer::Sampling::Colour);
}

}  // namespace sniper
