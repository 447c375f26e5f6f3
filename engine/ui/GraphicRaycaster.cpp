#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

ENGINE_REGISTER_CLASS(engine::GraphicRaycaster)

namespace engine {

void GraphicRaycaster::Bind(ClassInfo<GraphicRaycaster>& c) {
    c.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

namespace {
bool MasksPass(const GameObject& go, Vector2 p) {
    for (const Transform* t = go.transform(); t != nullptr; t = t->parent()) {
        for (Mask* m : t->gameObject()->GetComponents<Mask>())
            if (!m->Passes(p)) return false;
    }
    return true;
}
}  // namespace

void GraphicRaycaster::Raycast(Vector2 point, std::vector<RaycastResult>& results) const {
    auto* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isScreenSpace()) return;
    for (Graphic* g : canvas->GetComponentsInChildren<Graphic>()) {
        if (!g->isActiveAndEnabled() || !g->raycastTarget) continue;
        Canvas* own = g->canvas();
        if (own == nullptr || !own->isActiveAndEnabled()) continue;
        if (own != canvas) {
            auto* nested = own->GetComponent<GraphicRaycaster>();
            if (nested != nullptr && nested->isActiveAndEnabled()) continue;  // its own raycaster reports it
        }
        if (ignoreReversedGraphics && (g->transform()->rotation() * Vector3::forward()).z < 0) continue;
        if (!g->Raycast(point)) continue;
        if (!CanvasGroup::AllowsRaycasts(*g->gameObject())) continue;
        if (!MasksPass(*g->gameObject(), point)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = const_cast<GraphicRaycaster*>(this);
        r.sortingOrder = own->effectiveSortingOrder();
        r.screenPosition = point;
        results.push_back(r);
    }
}

}  // namespace engine
