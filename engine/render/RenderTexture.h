#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Result.h"
#include "engine/core/Object.h"

namespace engine {

/// An off-screen image a camera renders into (targetTexture) or a blit writes. Headless it keeps
/// its size and counts the renders it received; the desktop program backs it with a GPU target.
class RenderTexture : public Object {
public:
    /// Size in pixels (at least 1 × 1); `depth` is the depth-buffer bits (0, 16 or 24).
    RenderTexture(int width, int height, int depth = 24);
    ~RenderTexture() override = default;

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    /// Allocates the target (headless: marks it created); true when it is.
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    /// A texture from the render module's pool, kept until ReleaseTemporary or World::Reset.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0);
    static void ReleaseTemporary(RenderTexture* texture);
    /// A content file (*.rendertexture): {"width", "height", "depth"}, created on load.
    static Result<std::unique_ptr<RenderTexture>> FromJson(const nlohmann::json& j, const std::string& where);

    int renderCount = 0;       ///< Renders received (camera renders and blits).
    int lastRenderFrame = -1;  ///< Time::frameCount of the last one.

private:
    int width_, height_, depth_;
    bool created_ = false;
};

}  // namespace engine
