/*
 * Notes glyph requests in a set, so repeating a byte, size and style adds nothing.
 */
#include "engine/ui/Font.h"

ENGINE_REGISTER_CLASS(engine::Font)

namespace engine {

void Font::RequestCharactersInTexture(std::string_view characters, int size, int style) {
    // The cast keeps bytes above 127 from becoming huge code points where char is signed.
    for (const char c : characters) requested_.emplace(static_cast<unsigned char>(c), size, style);
}

void Font::Bind(ClassInfo<Font>& c) {
    c.Field("path", &Font::path);
    c.Field("fontSize", &Font::fontSize);
}

}  // namespace engine
