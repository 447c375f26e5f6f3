/*
 * Registers Outline and binds it with Shadow's fields alone.
 */
#include "engine/ui/Outline.h"

ENGINE_REGISTER_CLASS(engine::Outline)

namespace engine {

void Outline::Bind(ClassInfo<Outline>& c) { c.Base<Shadow>(); }

}  // namespace engine
