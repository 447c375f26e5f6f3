#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/MathFields.h"
#include "engine/math/Color.h"

/// A node's drop area: pieces land within RaduisDrop of this object (drawn in the editor only).
class GizmoDropPoint : public engine::Component {
public:
    static constexpr float GIZMO_DISK_THICKNESS = 0.001f;  ///< Vertical scale of the drawn disc.

    float RaduisDrop = 4;                  ///< Radius of the drop area, units.
    engine::Color ColorGizmo{1, 0, 0, 1};  ///< Colour of the drawn disc.

    static void Bind(engine::ClassInfo<GizmoDropPoint>& c);
};
