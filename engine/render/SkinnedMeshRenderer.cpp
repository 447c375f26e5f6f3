#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER_CLASS(engine::SkinnedMeshRenderer)

namespace engine {

Matrix4x4 LocalToWorldMatrix(const Transform& t) {
    Matrix4x4 m = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

std::vector<Matrix4x4> SkinnedMeshRenderer::BoneMatrices() const {
    std::vector<Matrix4x4> palette;
    if (!sharedMesh) return palette;
    const Matrix4x4 worldToLocal = LocalToWorldMatrix(*transform()).inverse();
    palette.reserve(sharedMesh->bindposes.size());
    for (std::size_t i = 0; i < sharedMesh->bindposes.size(); ++i) {
        const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
        palette.push_back(bone ? worldToLocal * LocalToWorldMatrix(*bone) * sharedMesh->bindposes[i]
                               : Matrix4x4::identity());
    }
    return palette;
}

std::vector<Vector3> SkinnedMeshRenderer::SkinVertices(const Mesh& mesh, const std::vector<Matrix4x4>& palette) {
    if (mesh.boneWeights.size() != mesh.vertices.size()) return mesh.vertices;
    std::vector<Vector3> out(mesh.vertices.size());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const BoneWeight& w = mesh.boneWeights[v];
        Vector3 sum{};
        for (int k = 0; k < 4; ++k) {
            const int b = w.boneIndex[k];
            if (w.weight[k] == 0 || b < 0 || static_cast<std::size_t>(b) >= palette.size()) continue;
            sum = sum + palette[static_cast<std::size_t>(b)].MultiplyPoint3x4(mesh.vertices[v]) * w.weight[k];
        }
        out[v] = sum;
    }
    return out;
}

std::vector<Vector3> SkinnedMeshRenderer::SkinVertices() const {
    if (!sharedMesh) return {};
    return SkinVertices(*sharedMesh, BoneMatrices());
}

Bounds SkinnedMeshRenderer::localBounds() const {
    if (!sharedMesh) return {};
    if (sharedMesh->boneWeights.empty() || sharedMesh->vertices.empty()) return sharedMesh->bounds();
    const std::vector<Vector3> posed = SkinVertices();
    Bounds b(posed.front(), Vector3{});
    for (const Vector3& p : posed) b.Encapsulate(p);
    return b;
}

void SkinnedMeshRenderer::Bind(ClassInfo<SkinnedMeshRenderer>& c) {
    c.Base<Renderer>();
    c.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
    c.Field("rootBone", &SkinnedMeshRenderer::rootBone);
    c.Field("bones", &SkinnedMeshRenderer::bones);
}

}  // namespace engine
