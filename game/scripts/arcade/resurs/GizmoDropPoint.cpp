/*
 * Registers the drop area and exposes its radius and disc colour.
 */
#include "game/scripts/arcade/resurs/GizmoDropPoint.h"

ENGINE_REGISTER_CLASS(GizmoDropPoint)

void GizmoDropPoint::Bind(engine::ClassInfo<GizmoDropPoint>& c) {
    c.Field("RaduisDrop", &GizmoDropPoint::RaduisDrop);
    c.Field("ColorGizmo", &GizmoDropPoint::ColorGizmo);
}
