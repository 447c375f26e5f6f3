/*
 * Lays out a subtree in two passes whose order matters, since groups align children by the
 * rectangle sizes that fitters may have changed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Sizes(RectTransform& rt) {
    for (Transform* t : rt.children()) {
        if (auto* r = dynamic_cast<RectTransform*>(t); r && r->gameObject()->activeInHierarchy()) Sizes(*r);
    }
    // Runs after the children, whose sizes this fitter's result may depend on.
    if (auto* f = rt.GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled()) f->SetLayout();
}

void Place(RectTransform& rt) {
    // Placing can resize a child, so it comes before the child arranges its own children.
    for (LayoutGroup* g : rt.GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) g->SetLayout();
    for (Transform* t : rt.children()) {
        if (auto* r = dynamic_cast<RectTransform*>(t); r && r->gameObject()->activeInHierarchy()) Place(*r);
    }
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr) return;
    Sizes(*root);
    Place(*root);
}

}  // namespace engine
