#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth)
    : Object("RenderTexture"),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depth_(depth <= 0 ? 0 : (depth <= 16 ? 16 : 24)) {}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

void RenderTexture::Release() { created_ = false; }

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth) {
    auto* t = RenderSystem::Keep(std::make_unique<RenderTexture>(width, height, depth));
    t->Create();
    return t;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (texture) RenderSystem::Drop(texture);
}

}  // namespace engine
