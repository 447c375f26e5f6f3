/*
 * Takes the renderer's local bounds from the MeshFilter's mesh, falling back to default bounds
 * when filter or mesh is missing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

ENGINE_REGISTER_CLASS(engine::MeshRenderer)

namespace engine {

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    return f && f->sharedMesh ? f->sharedMesh->bounds() : Bounds{};
}

}  // namespace engine
