/*
 * Turns textures into whole-image sprites and reads and writes sprite fields in JSON. When a
 * reference resolves to a texture, Read passes it through WholeTexture, so fields naming the same
 * picture share one sprite from the cache. RenderSystem keeps the sprites; the cache only finds
 * them again.
 */
#include "engine/render/Sprite.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Sprite* Sprite::WholeTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    // The initialiser runs once, so a single reset hook is registered. The vector is never
    // deleted, so the pointer captured by the hook stays valid.
    static auto* cache = [] {
        auto* c = new std::vector<std::pair<Ref<Texture2D>, Ref<Sprite>>>();
        World::AddResetHook([c] { c->clear(); });
        return c;
    }();
    // Entries whose texture or sprite no longer exists are dropped before the search, so a hit
    // returns a live sprite.
    std::erase_if(*cache, [](const auto& e) { return !e.first || !e.second; });
    for (const auto& [t, s] : *cache)
        if (t.get() == texture) return s.get();
    auto made = std::make_unique<Sprite>(texture->name());
    made->texture = Ref<Texture2D>(texture);
    made->rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // Taking over the texture's path lets Write emit a reference that Read can turn back into this
    // sprite.
    made->setResourcePath(texture->resourcePath());
    Sprite* s = RenderSystem::Keep(std::move(made));
    cache->emplace_back(Ref<Texture2D>(texture), Ref<Sprite>(s));
    return s;
}

std::string FieldCodec<Ref<Sprite>>::Read(const nlohmann::json& v, Ref<Sprite>& out, ReferenceResolver& resolver) {
    detail::EnsureRenderLoaders();
    Object* found = nullptr;
    std::string e = detail::ResolveReference(
        v, resolver, "Ref<Sprite>",
        [](Object* o) { return dynamic_cast<Sprite*>(o) != nullptr || dynamic_cast<Texture2D*>(o) != nullptr; }, found);
    // On failure the error text is returned and out keeps its previous value.
    if (!e.empty()) return e;
    if (auto* t = dynamic_cast<Texture2D*>(found)) found = Sprite::WholeTexture(t);
    out = Ref<Sprite>::FromObject(found);
    return {};
}

void FieldCodec<Ref<Sprite>>::Write(const Ref<Sprite>& v, nlohmann::json& out) {
    const Sprite* s = v.get();
    if (!s)
        out = nullptr;
    else if (!s->resourcePath().empty())
        out = {{"asset", s->resourcePath()}};
    else if (s->texture && !s->texture->resourcePath().empty())
        out = {{"asset", s->texture->resourcePath()}};
    else
        out = {{"asset", s->name()}};
}

}  // namespace engine
