/*
 * Registers the shadow component and binds its colour, offset and alpha flag as named fields; it
 * does no drawing itself.
 */
#include "engine/ui/Shadow.h"

ENGINE_REGISTER_CLASS(engine::Shadow)

namespace engine {

void Shadow::Bind(ClassInfo<Shadow>& c) {
    c.Field("effectColor", &Shadow::effectColor);
    c.Field("effectDistance", &Shadow::effectDistance);
    c.Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

}  // namespace engine
