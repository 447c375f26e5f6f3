/*
 * Registers the label under its field name; the fading belongs to the FadeTrigger base.
 */
#include "game/scripts/arcade/ui/ColliderShowCanvas.h"

ENGINE_REGISTER_CLASS(ColliderShowCanvas)

void ColliderShowCanvas::Bind(engine::ClassInfo<ColliderShowCanvas>& c) {
    c.Field("ObjectToShow", &ColliderShowCanvas::ObjectToShow);
}
