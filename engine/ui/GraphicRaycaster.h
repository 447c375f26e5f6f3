#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

/// Lets the event system hit the graphics of the canvas on its object (and of nested canvases
/// without a raycaster of their own). A canvas without one takes no pointer events.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;  ///< Skip graphics seen from behind.

    /// A graphic this raycaster may report, with the result it would give (object, module,
    /// sort order): the part of a raycast that does not depend on the point, which the event
    /// system works out once a frame for all of the frame's pointers.
    struct Target {
        Ref<Graphic> graphic;
        RaycastResult result;
    };

    /// Appends the raycast targets under the screen point (unsorted; depth left 0).
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    /// Appends the graphics a raycast may report now, in hierarchy order.
    void Targets(std::vector<Target>& out) const;
    /// The point's part of a raycast: `target` is still active, takes raycasts, holds the point
    /// within its rectangle and every mask above it, and its canvas groups let raycasts through.
    static bool Hits(const Target& target, Vector2 screenPoint);

    static void Bind(ClassInfo<GraphicRaycaster>& c);
};

}  // namespace engine
