#pragma once
#include <string>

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

    /// Resource path the sprite was loaded from ("" when made in code).
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string path) { resourcePath_ = std::move(path); }

private:
    std::string resourcePath_;
};

}  // namespace engine
