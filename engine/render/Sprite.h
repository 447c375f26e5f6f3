#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// A rectangle of a texture drawn as a picture (UI images, sprite renderers, icons).
class Sprite : public Object {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : Object(std::move(name)) {}
    ~Sprite() override = default;

    Ref<Texture2D> texture;        ///< Source image; empty draws as plain colour.
    Rect rect;                     ///< Pixels within the texture, origin bottom left.
    Vector2 pivot{0.5f, 0.5f};     ///< Normalised within `rect`.
    float pixelsPerUnit = 100.0f;  ///< Pixels per world metre for sprite renderers.

    /// The sprite covering all of `texture` (pivot at the centre, named as the texture), made once
    /// per texture and kept by the render module until World::Reset; null for null.
    static Sprite* WholeTexture(Texture2D* texture);

    /// Resource path the sprite was loaded from ("" when made in code).
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string path) { resourcePath_ = std::move(path); }

private:
    std::string resourcePath_;
};

/// Sprite fields accept a sprite ({"asset": "ui/icons/Icon_1"} naming a "*.sprite" file) or a
/// texture (a PNG), which reads as its whole-texture sprite.
template <>
struct FieldCodec<Ref<Sprite>> {
    static std::string Read(const nlohmann::json& v, Ref<Sprite>& out, ReferenceResolver& resolver) {
        detail::EnsureRenderLoaders();
        Object* found = nullptr;
        std::string e = detail::ResolveReference(v, resolver, "Ref<Sprite>", [](Object* o) {
            return dynamic_cast<Sprite*>(o) != nullptr || dynamic_cast<Texture2D*>(o) != nullptr;
        }, found);
        if (!e.empty()) return e;
        if (auto* t = dynamic_cast<Texture2D*>(found)) found = Sprite::WholeTexture(t);
        out = Ref<Sprite>::FromObject(found);
        return {};
    }
    static nlohmann::json Write(const Ref<Sprite>& v) {
        const Sprite* s = v.get();
        if (!s) return nullptr;
        if (!s->resourcePath().empty()) return {{"asset", s->resourcePath()}};
        if (s->texture && !s->texture->resourcePath().empty()) return {{"asset", s->texture->resourcePath()}};
        return {{"asset", s->name()}};
    }
    static void Copy(const Ref<Sprite>& src, Ref<Sprite>& dst, const RefRemap&) { dst = src; }
};

}  // namespace engine
