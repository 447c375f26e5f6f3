#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh deformed by a bone hierarchy. The bones are Transforms, so the pose is whatever
/// they hold this frame; bounds are those of the posed vertices.
class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;               ///< Swapping it swaps the body (skins, hats).
    Ref<Transform> rootBone;            ///< Kept for content that names it; the pose comes from `bones`.
    std::vector<Ref<Transform>> bones;  ///< Parallel to sharedMesh->bindposes.

    /// Bounds of the posed vertices in this object's local space (the mesh's own bounds when it
    /// has no bone weights).
    Bounds localBounds() const override;

    /// Per bone: this object's local space at bind time to its local space now
    /// (worldToLocal · bone localToWorld · bindpose); what the window uploads as the bone palette.
    /// A destroyed or missing bone holds its bind pose.
    std::vector<Matrix4x4> BoneMatrices() const;
    /// The same into `out` (resized; no allocation once it has room): for per-frame callers.
    void BoneMatrices(std::vector<Matrix4x4>& out) const;

    /// The reference skinning on the CPU: the mesh's vertices posed by the bones, in this object's
    /// local space (unchanged vertices when the mesh has no bone weights).
    std::vector<Vector3> SkinVertices() const;

    /// The same for any mesh and palette (one matrix per bindpose).
    static std::vector<Vector3> SkinVertices(const Mesh& mesh, const std::vector<Matrix4x4>& palette);

    static void Bind(ClassInfo<SkinnedMeshRenderer>& c);
};

/// Local-to-world matrix of `t` (its parents' TRS chain).
Matrix4x4 LocalToWorldMatrix(const Transform& t);

}  // namespace engine
