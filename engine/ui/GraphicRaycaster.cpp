/*
 * Answers which graphics of a canvas lie under a point, in two stages. Targets collects the
 * candidates without looking at the point, and Hits tests one candidate against it. Raycast chains
 * the two for a single point, while a caller with several points can collect once and call Hits
 * for each.
 */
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
// Climbs from the object itself to the root; a single mask that rejects the point ends the search.
bool MasksPass(const GameObject& go, Vector2 p) {
    for (const Transform* t = go.transform(); t != nullptr; t = t->parent()) {
        for (Mask* m : t->gameObject()->GetComponents<Mask>())
            if (!m->Passes(p)) return false;
    }
    return true;
}
}  // namespace

void GraphicRaycaster::Raycast(Vector2 point, std::vector<RaycastResult>& results) const {
    std::vector<Target> targets;
    Targets(targets);
    for (const Target& t : targets) {
        if (!Hits(t, point)) continue;
        results.push_back(t.result);
        results.back().screenPosition = point;
    }
}

void GraphicRaycaster::Targets(std::vector<Target>& out) const {
    auto* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isScreenSpace()) return;
    for (Graphic* g : canvas->GetComponentsInChildren<Graphic>()) {
        if (!g->isActiveAndEnabled() || !g->raycastTarget) continue;
        Canvas* own = g->canvas();
        if (own == nullptr || !own->isActiveAndEnabled()) continue;
        // A graphic below a nested canvas belongs to that canvas. It is reported from here only
        // when no active raycaster sits there, otherwise it would be listed twice.
        if (own != canvas) {
            auto* nested = own->GetComponent<GraphicRaycaster>();
            if (nested != nullptr && nested->isActiveAndEnabled()) continue;  // its own raycaster reports it
        }
        // Turned 180 degrees about y, forward becomes z = -1 and the graphic is skipped; at 60
        // degrees z is 0.5 and it stays.
        if (ignoreReversedGraphics && (g->transform()->rotation() * Vector3::forward()).z < 0) continue;
        Target t;
        t.graphic = g;
        t.result.gameObject = g->gameObject();
        t.result.module = const_cast<GraphicRaycaster*>(this);
        // The order comes from the graphic's nearest canvas, so a nested canvas can sort apart
        // from the outer one.
        t.result.sortingOrder = own->effectiveSortingOrder();
        out.push_back(std::move(t));
    }
}

bool GraphicRaycaster::Hits(const Target& target, Vector2 point) {
    // Handlers of an earlier pointer in the frame may have hidden or destroyed the graphic.
    Graphic* g = target.graphic.get();
    if (g == nullptr || !g->isActiveAndEnabled() || !g->raycastTarget) return false;
    return g->Raycast(point) && CanvasGroup::AllowsRaycasts(*g->gameObject()) && MasksPass(*g->gameObject(), point);
}

}  // namespace engine
