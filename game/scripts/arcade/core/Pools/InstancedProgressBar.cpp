/*
 * Displays a progress value by shifting the bar's texture vertically, with the offset set per
 * renderer.
 */
#include "game/scripts/arcade/core/Pools/InstancedProgressBar.h"

#include <algorithm>

#include "engine/math/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER_CLASS(InstancedProgressBar)

float InstancedProgressBar::OffsetFor(float v) { return v < 0 ? -0.5f : std::min(v, 1.0f) * 0.5f - 0.5f; }

void InstancedProgressBar::SetValue(float v) {
    // A per-object block: the shared material stays as it is.
    if (engine::MeshRenderer* r = renderer.get()) {
        engine::MaterialPropertyBlock block;
        // Tiling stays 1 by 1 and only the vertical offset moves: 0 gives -0.5, 0.5 gives -0.25,
        // and 1 or more gives 0.
        block.SetVector("_MainTex_ST", engine::Vector4{1, 1, 0, OffsetFor(v)});
        r->SetPropertyBlock(block);
    }
    // Keeps the value as passed, without the limits applied to the offset.
    value = v;
}

void InstancedProgressBar::Bind(engine::ClassInfo<InstancedProgressBar>& c) {
    c.Field("renderer", &InstancedProgressBar::renderer);
}
