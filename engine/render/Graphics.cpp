/*
 * Logs blits and updates the destination's render counters without copying pixels. Blit appends to
 * the one list behind Records, FrameBlits exposes it, and a World reset hook empties it.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
std::vector<BlitRecord>& Records() {
    static std::vector<BlitRecord> records;
    return records;
}
[[maybe_unused]] const HookId blitReset = World::AddResetHook([] { Records().clear(); });
}  // namespace

void Graphics::Blit(RenderTexture* source, RenderTexture* destination, Material* material, int pass) {
    auto& records = Records();
    const int frame = Time::frameCount();
    // Checking the last record is enough, since the list holds one frame at a time.
    if (!records.empty() && records.back().frame != frame) records.clear();
    BlitRecord r{frame, source, destination, {}, pass, 0};
    if (material != nullptr) {
        // Shader and blur size are copied, so later changes to the material leave the record as it
        // was.
        r.shader = material->shader;
        if (material->HasProperty("_BlurSize")) r.blurSize = material->GetFloat("_BlurSize");
    }
    records.push_back(std::move(r));
    if (destination != nullptr) {
        destination->renderCount += 1;
        destination->lastRenderFrame = frame;
    }
}

const std::vector<BlitRecord>& Graphics::FrameBlits() { return Records(); }

}  // namespace engine
