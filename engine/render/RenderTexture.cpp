/*
 * Holds the size, depth and created flag of an off-screen target, and offers two ways to obtain
 * one. Pooled textures belong to RenderSystem, which hands out a raw pointer and takes it back
 * through ReleaseTemporary. Those read from JSON belong to the caller through a unique_ptr. Both
 * paths call Create before handing the texture over.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/RenderSystem.h"

namespace engine {

// Out-of-range arguments are adjusted rather than refused: a width of 0 becomes 1, and depth
// rounds up to a supported value, so 8 gives 16, while 20 and 32 both give 24.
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

Result<std::unique_ptr<RenderTexture>> RenderTexture::FromJson(const nlohmann::json& j, const std::string& where) {
    // A missing or non-integer value becomes -1, which the range checks below reject, so one error
    // message covers absent, mistyped and too small.
    auto size = [&j](const char* key) {
        return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<int>() : -1;
    };
    const int width = size("width"), height = size("height");
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        return Fail(ErrorCode::Damaged, where + ": a render texture is {\"width\", \"height\"} of 1 to 4096 pixels");
    // An absent depth means 24, but one that is present and not an integer reads as -1 and fails.
    const int depth = j.contains("depth") ? size("depth") : 24;
    if (depth != 0 && depth != 16 && depth != 24)
        return Fail(ErrorCode::Damaged, where + ": \"depth\" is 0, 16 or 24 bits");
    auto made = std::make_unique<RenderTexture>(width, height, depth);
    made->Create();
    return made;
}

}  // namespace engine
