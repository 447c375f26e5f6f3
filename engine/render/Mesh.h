#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/base/Result.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Built-in shapes, each centred on the origin: a 1 m box, a sphere of radius 0.5, a capsule of
/// height 2 and radius 0.5 along y, a 10 × 10 m plane facing +y, a 1 × 1 m quad facing -z.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

class Mesh;

/// One mesh placed for CombineMeshes: its sub-mesh and its local-to-target matrix.
struct CombineInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;
};

/// Up to four bones moving one vertex; weights sum to 1 (unused slots weigh 0).
struct BoneWeight {
    int boneIndex[4] = {0, 0, 0, 0};  ///< Indices into the skinned renderer's bones.
    float weight[4] = {0, 0, 0, 0};
};

/// Triangles in local space: vertices with optional normals and uv, and index lists per sub-mesh.
/// Loaded by resource path from "*.mesh" JSON files, made from primitives, or built in code.
class Mesh : public Object {
public:
    /// Most vertices a mesh may have: indices are 16-bit.
    static constexpr int kMaxVertices = 65534;

    Mesh() : Object("Mesh") {}
    ~Mesh() override = default;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;         ///< Empty or one per vertex.
    std::vector<Vector2> uv;              ///< Empty or one per vertex.
    std::vector<BoneWeight> boneWeights;  ///< Empty or one per vertex (skinned meshes).
    std::vector<Matrix4x4> bindposes;     ///< Per bone: mesh space to the bone's space at bind time.

    /// Sub-mesh count (at least 1).
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void setSubMeshCount(int count);
    /// Indices of all sub-meshes, in order.
    std::vector<int> triangles() const;
    /// Replaces everything with one sub-mesh.
    void setTriangles(std::vector<int> indices) { SetTriangles(std::move(indices), 0); }
    void SetTriangles(std::vector<int> indices, int subMesh);
    const std::vector<int>& GetTriangles(int subMesh) const;
    int vertexCount() const { return static_cast<int>(vertices.size()); }

    /// Bounds of the vertices (local space), refreshed by RecalculateBounds.
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    /// Smooth normals: area-weighted face normals summed per vertex.
    void RecalculateNormals();
    void Clear();
    /// "" when every index names a vertex and attribute lists fit, else what is wrong.
    std::string Check() const;

    /// A copy (name + " Instance").
    std::unique_ptr<Mesh> Clone() const;
    /// A new mesh of a built-in shape, kept by the render module until World::Reset.
    static Mesh* CreatePrimitive(PrimitiveType type);
    /// Builds the shape into `mesh`.
    static void BuildPrimitive(PrimitiveType type, Mesh& mesh);
    /// Reads {"vertices": [[x,y,z]...], "triangles": [i...] or "subMeshes": [[i...]...],
    /// "normals": [...], "uv": [[u,v]...]} or {"primitive": "box" | "sphere" | "capsule" | "plane" | "quad"}.
    static Result<std::unique_ptr<Mesh>> FromJson(const nlohmann::json& j, const std::string& where);

    /// Replaces this mesh with the combination of `instances` (each transformed by its matrix
    /// when `useMatrices`). With `mergeSubMeshes` everything becomes one sub-mesh, else one per
    /// instance. Refused (nothing changed) past kMaxVertices (ErrorCode::TooLarge) or for a
    /// missing mesh or sub-mesh (ErrorCode::InvalidArgument).
    Result<void> CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes = true,
                               bool useMatrices = true);

private:
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
};

}  // namespace engine
