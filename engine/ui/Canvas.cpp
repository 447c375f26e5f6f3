/*
 * Fits a root screen-space canvas to the screen and answers scale and sorting questions for the
 * canvases nested below it. Awake makes sure a RectTransform exists and then calls
 * RefreshScreenRect, which takes its factor from scaleFactor. Scale and screen-space queries go to
 * the topmost canvas, while sorting climbs one canvas at a time and stops at the first that
 * overrides.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_CLASS(engine::Canvas)

namespace engine {

void Canvas::Bind(ClassInfo<Canvas>& c) {
    c.Field("renderMode", &Canvas::renderMode);
    c.Field("overrideSorting", &Canvas::overrideSorting);
    c.Field("sortingOrder", &Canvas::sortingOrder);
    c.Field("worldCamera", &Canvas::worldCamera);
    c.Field("planeDistance", &Canvas::planeDistance);
    c.Field("scaleFactor", &Canvas::referenceScaleFactor);
}

void Canvas::Awake() {
    // A canvas always lays out a rectangle.
    if (dynamic_cast<RectTransform*>(transform()) == nullptr) gameObject()->AddComponent<RectTransform>();
    // Must follow the AddComponent above, because the refresh returns without doing anything when
    // the transform is not a RectTransform.
    RefreshScreenRect();
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    // The search starts at the parent, so this canvas cannot find itself.
    return p == nullptr || p->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* p = transform()->parent(); p != nullptr; p = p->parent()) {
        // The walk does not stop at the first canvas found; each higher one replaces it, so the
        // last match is the topmost.
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    }
    return root;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    const Transform* p = transform()->parent();
    const Canvas* up = p ? p->GetComponentInParent<Canvas>(true) : nullptr;
    return up ? up->effectiveSortingOrder() : sortingOrder;
}

bool Canvas::isScreenSpace() const { return rootCanvas()->renderMode != RenderMode::WorldSpace; }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return root->transform()->localScale().x;
    if (auto* s = root->GetComponent<CanvasScaler>(); s && s->enabled())
        return s->ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    // A zero or negative factor falls back to 1, since RefreshScreenRect divides the screen size
    // by the result.
    return root->referenceScaleFactor > 0 ? root->referenceScaleFactor : 1.0f;
}

void Canvas::RefreshScreenRect() const {
    // A call that arrives while a refresh is already running ends here, so the transform changes
    // below cannot recurse.
    if (refreshing_ || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return;
    refreshing_ = true;
    const float scale = scaleFactor();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // A 1920x1080 screen at scale 2 gives a 960x540 rectangle, which the local scale of 2 brings
    // back to full screen size.
    const Vector2 size = screen / scale;
    if (rt->sizeDelta_ != size || rt->anchorMin_ != Vector2{} || rt->anchorMax_ != Vector2{} ||
        rt->pivot_ != Vector2{0.5f, 0.5f}) {
        rt->SyncTree();
        rt->anchorMin_ = rt->anchorMax_ = {};
        rt->pivot_ = {0.5f, 0.5f};
        rt->sizeDelta_ = size;
        rt->ApplyTree();
    }
    const Vector3 centre{screen.x / 2, screen.y / 2, 0};
    if (rt->localPosition() != centre) rt->setLocalPosition(centre);
    rt->anchoredPosition_ = {centre.x, centre.y};
    rt->appliedLocal_ = {centre.x, centre.y};
    rt->appliedParent_ = rt->parent();
    rt->needsApply_ = false;
    if (rt->localScale() != Vector3{scale, scale, scale}) rt->setLocalScale({scale, scale, scale});
    if (rt->localRotation() != Quaternion::identity()) rt->setLocalRotation(Quaternion::identity());
    refreshing_ = false;
}

}  // namespace engine
