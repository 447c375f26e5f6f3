/*
 * Combines the settings of the groups on an object and its ancestors into one alpha or one yes/no
 * answer. The three static queries share ForGroups, which does the climbing, and differ only in
 * what they accumulate. Nothing is cached, so a changed field counts at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(engine::CanvasGroup)

namespace engine {

namespace {
// Visits the enabled groups from `go` upward until one ignores its parents; stop by returning false.
template <class F>
void ForGroups(const GameObject& go, F&& visit) {
    for (const Transform* t = go.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            // The flag is only noted here, so other groups on the same object still count before
            // the climb ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::Bind(ClassInfo<CanvasGroup>& c) {
    c.Field("alpha", &CanvasGroup::alpha);
    c.Field("interactable", &CanvasGroup::interactable);
    c.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    c.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    // Starts at 1, the answer when no enabled group is found; nested alphas of 0.5 and 0.5 give
    // 0.25.
    float a = 1;
    ForGroups(go, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        ok = ok && g.interactable;
        // Returning false ends the climb at the first group that refuses, as no later group could
        // change the answer.
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        ok = ok && g.blocksRaycasts;
        return ok;
    });
    return ok;
}

}  // namespace engine
