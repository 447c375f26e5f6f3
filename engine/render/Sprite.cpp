#include "engine/render/Sprite.h"

#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Sprite* Sprite::WholeTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    static auto* cache = [] {
        auto* c = new std::vector<std::pair<Ref<Texture2D>, Ref<Sprite>>>();
        World::AddResetHook([c] { c->clear(); });
        return c;
    }();
    std::erase_if(*cache, [](const auto& e) { return !e.first || !e.second; });
    for (const auto& [t, s] : *cache)
        if (t.get() == texture) return s.get();
    auto made = std::make_unique<Sprite>(texture->name());
    made->texture = Ref<Texture2D>(texture);
    made->rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    made->setResourcePath(texture->resourcePath());
    Sprite* s = RenderSystem::Keep(std::move(made));
    cache->emplace_back(Ref<Texture2D>(texture), Ref<Sprite>(s));
    return s;
}

}  // namespace engine
