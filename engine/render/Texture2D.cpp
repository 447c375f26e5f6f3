/*
 * Converts texture fields between JSON references and Ref<Texture2D>. Read registers the loaders
 * before resolving, and changes the field only when a texture was found without error.
 */
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

std::string FieldCodec<Ref<Texture2D>>::Read(const nlohmann::json& v, Ref<Texture2D>& out,
                                             ReferenceResolver& resolver) {
    detail::EnsureRenderLoaders();
    Object* found = nullptr;
    std::string e = detail::ResolveReference(
        v, resolver, "Ref<Texture2D>", [](Object* o) { return dynamic_cast<Texture2D*>(o) != nullptr; }, found);
    if (e.empty()) out = Ref<Texture2D>::FromObject(found);
    return e;
}

void FieldCodec<Ref<Texture2D>>::Write(const Ref<Texture2D>& v, nlohmann::json& out) {
    // Null is written as JSON null. A texture without a resource path is written by name instead.
    if (!v)
        out = nullptr;
    else
        out = {{"asset", v->resourcePath().empty() ? v->name() : v->resourcePath()}};
}

}  // namespace engine
