#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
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
    /// Pixels of `rect` kept unstretched at each edge (x left, y bottom, z right, w top) when an
    /// image draws the sprite sliced or tiled.
    Vector4 border{0, 0, 0, 0};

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
/// texture (a PNG), which reads as its whole-texture sprite; written back by resource path.
template <>
struct FieldCodec<Ref<Sprite>> {
    static std::string Read(const nlohmann::json& v, Ref<Sprite>& out, ReferenceResolver& resolver);
    static void Write(const Ref<Sprite>& value, nlohmann::json& out);
};

}  // namespace engine
