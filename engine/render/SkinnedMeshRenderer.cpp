#include "engine/render/SkinnedMeshRenderer.h"

ENGINE_REGISTER_CLASS(engine::SkinnedMeshRenderer)

namespace engine {

void SkinnedMeshRenderer::Bind(ClassInfo<SkinnedMeshRenderer>& c) {
    c.Base<Renderer>();
    c.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
    c.Field("rootBone", &SkinnedMeshRenderer::rootBone);
    c.Field("bones", &SkinnedMeshRenderer::bones);
}

}  // namespace engine
