/*
 * Registers the world-text component and binds its fields under the names content uses.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/MathFields.h"

ENGINE_REGISTER_CLASS(engine::TextMesh)

namespace engine {

void TextMesh::Bind(ClassInfo<TextMesh>& c) {
    c.Field("text", &TextMesh::text);
    c.Field("color", &TextMesh::color);
    c.Field("fontSize", &TextMesh::fontSize);
    c.Field("characterSize", &TextMesh::characterSize);
    c.Field("anchor", &TextMesh::anchor);
}

}  // namespace engine
