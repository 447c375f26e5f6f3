#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

/// Lets the event system hit the graphics of the canvas on its object (and of nested canvases
/// without a raycaster of their own). A canvas without one takes no pointer events.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;  ///< Skip graphics seen from behind.

    /// Appends the raycast targets under the screen point (unsorted; depth left 0).
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    static void Bind(ClassInfo<GraphicRaycaster>& c);
};

}  // namespace engine
