#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// An image in memory: 8-bit RGBA rows, top row first. Loaded by resource path from a PNG or made
/// in code (render textures, generated art). Resources owns loaded textures.
class Texture2D : public Object {
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height)
        : Object(std::move(name)),
          width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0) {}
    ~Texture2D() override = default;

    int width() const { return width_; }    ///< Pixels.
    int height() const { return height_; }  ///< Pixels.
    /// RGBA bytes, width × height × 4, top row first.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    /// Resource path the texture was loaded from ("" when made in code).
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string path) { resourcePath_ = std::move(path); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::string resourcePath_;
};

namespace detail {
/// Registers the render module's resource loaders (PNG, sprites, meshes, materials) if they are
/// not yet, so content naming pictures reads right even before Engine::Init.
void EnsureRenderLoaders();
}  // namespace detail

/// Texture fields: {"asset": "Textures/Heroes/Hero_skin_1"} naming a PNG; written back by path.
template <>
struct FieldCodec<Ref<Texture2D>> {
    static std::string Read(const nlohmann::json& v, Ref<Texture2D>& out, ReferenceResolver& resolver);
    static void Write(const Ref<Texture2D>& value, nlohmann::json& out);
};

}  // namespace engine
