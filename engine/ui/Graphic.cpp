/*
 * Builds the quad a graphic draws and decides whether a screen point falls on it. Both work from
 * the rectangle of the RectTransform, which Awake adds when the object lacks one. The mesh takes
 * its colour from displayedColor and then passes through the enabled mesh effects, while the hit
 * test uses the padded rectangle and ignores the mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_CLASS(engine::Graphic)

namespace engine {

void Graphic::Bind(ClassInfo<Graphic>& c) {
    c.Field("color", &Graphic::color);
    c.Field("raycastTarget", &Graphic::raycastTarget);
    c.Field("material", &Graphic::material);
}

std::vector<UIVertex> Graphic::GenerateMesh() const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt != nullptr ? rt->rect() : Rect{};
    const Color c = displayedColor();
    const UIVertex bl{{r.x, r.y, 0}, c, {0, 0}, {}};
    const UIVertex tl{{r.x, r.y + r.height, 0}, c, {0, 1}, {}};
    const UIVertex tr{{r.x + r.width, r.y + r.height, 0}, c, {1, 1}, {}};
    const UIVertex br{{r.x + r.width, r.y, 0}, c, {1, 0}, {}};
    VertexHelper vh;
    vh.AddUIVertexTriangleStream({bl, tl, tr, tr, br, bl});
    // Effects run in component order, each on the vertices the one before it left, so their order
    // can change the result.
    for (BaseMeshEffect* effect : gameObject()->GetComponents<BaseMeshEffect>())
        if (effect->enabled()) effect->ModifyMesh(vh);
    return vh.vertices();
}

void Graphic::Awake() {
    if (rectTransform() == nullptr) gameObject()->AddComponent<RectTransform>();
}

Color Graphic::displayedColor() const {
    Color c = color * tint;
    // The alphas multiply: 0.5 on the colour, 0.5 on the renderer and 1 from the groups draw at
    // 0.25.
    c.a *= rendererAlpha * CanvasGroup::EffectiveAlpha(*gameObject());
    return c;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return false;
    // Scaled to nothing on screen, it covers no point (the inverse transform would map every point
    // onto its pivot).
    const Vector3 scale = rt->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, local)) return false;
    const Rect r = rt->rect();
    // Padding moves each edge inward: over 0 to 100, a left value of 10 starts the area at 10 and
    // -10 starts it at -10.
    const Rect padded = Rect::MinMaxRect(r.xMin() + raycastPadding.x, r.yMin() + raycastPadding.y,
                                         r.xMax() - raycastPadding.z, r.yMax() - raycastPadding.w);
    return padded.Contains(local);
}

}  // namespace engine
