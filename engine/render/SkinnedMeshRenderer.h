#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh deformed by a bone hierarchy; headless the bones only move its bounds' frame.
class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;     ///< Swapping it swaps the body (skins, hats).
    Ref<Transform> rootBone;  ///< Bounds follow it when set.
    std::vector<Ref<Transform>> bones;

    Bounds localBounds() const override { return sharedMesh ? sharedMesh->bounds() : Bounds{}; }

    static void Bind(ClassInfo<SkinnedMeshRenderer>& c);
};

}  // namespace engine
