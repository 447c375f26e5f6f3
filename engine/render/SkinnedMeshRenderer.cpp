/*
 * Poses a mesh on the CPU from its bone transforms. BoneMatrices builds one matrix per bind pose,
 * SkinVertices blends the vertices through that palette, and localBounds encloses the result.
 * Everything stays in this object's local space, which is what Renderer::bounds expects. The
 * palette is recomputed from the current transforms on each call.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER_CLASS(engine::SkinnedMeshRenderer)

namespace engine {

// Walks from t up to the top of the hierarchy, multiplying each parent on the left, so a point
// passes through t's own transform first and the topmost parent's last.
Matrix4x4 LocalToWorldMatrix(const Transform& t) {
    Matrix4x4 m = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

namespace {

// a · b where a's last row is 0 0 0 1 (an affine matrix): the same values as the full product,
// without the products by that row's zeros.
Matrix4x4 AffineTimes(const Matrix4x4& a, const Matrix4x4& b) {
    // Matrices are stored by column: element (r, c) is m[c * 4 + r]. The last row of the product
    // is simply b's last row, which holds only while a is affine; a projection matrix as a would
    // give wrong values.
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c) {
        const float* bc = b.m + c * 4;
        for (int r = 0; r < 3; ++r)
            out.m[c * 4 + r] = a.m[r] * bc[0] + a.m[4 + r] * bc[1] + a.m[8 + r] * bc[2] + a.m[12 + r] * bc[3];
        out.m[c * 4 + 3] = bc[3];
    }
    return out;
}

}  // namespace

std::vector<Matrix4x4> SkinnedMeshRenderer::BoneMatrices() const {
    std::vector<Matrix4x4> palette;
    BoneMatrices(palette);
    return palette;
}

void SkinnedMeshRenderer::BoneMatrices(std::vector<Matrix4x4>& out) const {
    out.clear();
    if (!sharedMesh) return;
    // The transforms' cached world matrices: each bone's chain is composed once, not per bone.
    const Matrix4x4 worldToLocal = transform()->localToWorldMatrix().inverse();
    const std::vector<Matrix4x4>& bindposes = sharedMesh->bindposes;
    // Since out was cleared, the resize fills every entry with identity and no matrix from an
    // earlier call survives. Entries whose bone is null, or which lie past the end of a shorter
    // bones list, keep that identity.
    out.resize(bindposes.size(), Matrix4x4::identity());
    for (std::size_t i = 0; i < bindposes.size(); ++i) {
        const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
        if (bone) out[i] = AffineTimes(worldToLocal, AffineTimes(bone->localToWorldMatrix(), bindposes[i]));
    }
}

std::vector<Vector3> SkinnedMeshRenderer::SkinVertices(const Mesh& mesh, const std::vector<Matrix4x4>& palette) {
    // Weights must match the vertices one to one; otherwise the mesh counts as unskinned and its
    // vertices come back unchanged.
    if (mesh.boneWeights.size() != mesh.vertices.size()) return mesh.vertices;
    std::vector<Vector3> out(mesh.vertices.size());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const BoneWeight& w = mesh.boneWeights[v];
        Vector3 sum{};
        for (int k = 0; k < 4; ++k) {
            const int b = w.boneIndex[k];
            // Unused influences and indices outside the palette are skipped, which also keeps the
            // lookup below in range.
            if (w.weight[k] == 0 || b < 0 || static_cast<std::size_t>(b) >= palette.size()) continue;
            // Weights are applied as given, without dividing by their sum. For a vertex at x = 1,
            // weight 0.75 on a bone that shifts x by 4 and 0.25 on an unmoved bone give 0.75 * 5 +
            // 0.25 * 1 = 4.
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
    // Returning early for an empty mesh also guarantees that posed.front() below exists. Past this
    // point each call skins the whole mesh, so its cost grows with the vertex count.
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
