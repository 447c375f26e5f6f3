#include "engine/ui/Font.h"

ENGINE_REGISTER_CLASS(engine::Font)

namespace engine {

void Font::Bind(ClassInfo<Font>& c) { c.Field("path", &Font::path); }

}  // namespace engine
