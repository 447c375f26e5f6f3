#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

/// Alpha, interactivity and pointer blocking for a whole subtree. Groups nest: the values
/// multiply (alpha) or combine (flags) up to the first group that ignores its parents. A
/// disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;             ///< 0..1, multiplies the subtree's drawing.
    bool interactable = true;    ///< Controls below take input only when every group allows it.
    bool blocksRaycasts = true;  ///< False lets pointer events pass through the subtree.
    bool ignoreParentGroups = false;

    /// The product of the alphas of the groups on `go` and above.
    static float EffectiveAlpha(const GameObject& go);
    /// Whether every group on `go` and above is interactable.
    static bool AllowsInteraction(const GameObject& go);
    /// Whether every group on `go` and above blocks raycasts (lets its graphics take pointers).
    static bool AllowsRaycasts(const GameObject& go);

    static void Bind(ClassInfo<CanvasGroup>& c);
};

}  // namespace engine
