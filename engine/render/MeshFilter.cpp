/*
 * Gives a filter its own mesh on demand: `mesh()` clones the shared one, or starts empty without
 * one, and clones afresh after `sharedMesh` is swapped.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/RenderSystem.h"

ENGINE_REGISTER_CLASS(engine::MeshFilter)

namespace engine {

Mesh* MeshFilter::mesh() {
    if (own_ && sharedMesh.get() == own_.get()) return own_.get();
    own_ = Ref<Mesh>(RenderSystem::Keep(sharedMesh ? sharedMesh->Clone() : std::make_unique<Mesh>()));
    sharedMesh = own_;
    return own_.get();
}

void MeshFilter::Bind(ClassInfo<MeshFilter>& c) { c.Field("sharedMesh", &MeshFilter::sharedMesh); }

}  // namespace engine
