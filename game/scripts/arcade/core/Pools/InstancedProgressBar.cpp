#include "game/scripts/arcade/core/Pools/InstancedProgressBar.h"

#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER_CLASS(InstancedProgressBar)

void InstancedProgressBar::SetValue(float v) { value = v; }

void InstancedProgressBar::Bind(engine::ClassInfo<InstancedProgressBar>& c) {
    c.Field("renderer", &InstancedProgressBar::renderer);
}
