/*
 * Merges static meshes below a root in two passes. The first sorts eligible renderers into groups
 * by shared material and splits each group into batches that fit the vertex limit. The second
 * builds a child object per non-empty batch and then disables the renderers it replaced. Creating
 * children after the search keeps them out of the list being gathered.
 */
#include "engine/render/StaticBatchingUtility.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
Matrix4x4 WorldMatrix(const Transform* t) { return Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale()); }
}  // namespace

Result<int> StaticBatchingUtility::Combine(GameObject* root) {
    if (!root) return Fail(ErrorCode::InvalidArgument, "StaticBatchingUtility.Combine needs a root object");
    struct Group {
        Material* material;
        std::vector<std::vector<CombineInstance>> batches{1};
        std::vector<MeshRenderer*> sources;
        int vertices = 0;
    };
    std::vector<Group> groups;
    const Matrix4x4 toRoot = WorldMatrix(root->transform()).inverse();
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) {
        const MeshFilter* f = r->GetComponent<MeshFilter>();
        if (!r->enabled() || !r->gameObject()->isStatic() || !f || !f->sharedMesh) continue;
        Mesh* mesh = f->sharedMesh.get();
        Material* mat = r->sharedMaterial();
        // Groups are matched by material pointer, so equal but separate materials stay apart, and
        // renderers without a material share the null group.
        auto g = std::find_if(groups.begin(), groups.end(), [mat](const Group& x) { return x.material == mat; });
        if (g == groups.end()) {
            // The empty braces override the member's default of one batch, so the first is added
            // by hand; batches.back() below relies on it.
            groups.push_back({mat, {}, {}, 0});
            groups.back().batches.emplace_back();
            // push_back may move the vector's storage, so the iterator is taken again.
            g = groups.end() - 1;
        }
        if (mesh->vertexCount() > Mesh::kMaxVertices) continue;  // too big to batch: stays as it is
        // Batches fill in order and are not revisited. If the limit were 100, meshes of 60, 30 and
        // 20 vertices would give one batch of 90 and one of 20.
        if (g->vertices + mesh->vertexCount() > Mesh::kMaxVertices) {
            g->batches.emplace_back();
            g->vertices = 0;
        }
        for (int s = 0; s < mesh->subMeshCount(); ++s)
            g->batches.back().push_back({Ref<Mesh>(mesh), s, toRoot * WorldMatrix(r->transform())});
        g->vertices += mesh->vertexCount();
        g->sources.push_back(r);
    }
    int made = 0;
    for (Group& g : groups) {
        for (const auto& batch : g.batches) {
            // A group stays empty when all its meshes were too big, because it is created before
            // that test.
            if (batch.empty()) continue;
            auto mesh = std::make_unique<Mesh>();
            if (auto r = mesh->CombineMeshes(batch, true, true); !r) return std::move(r).error();
            mesh->setName("Combined Mesh (root: " + root->name() + ")");
            // The name is read here, before the mesh is moved into RenderSystem::Keep, which
            // returns the pointer used for the filter.
            GameObject* holder = GameObject::Create(mesh->name(), root->transform());
            holder->setStatic(true);
            holder->AddComponent<MeshFilter>()->sharedMesh = Ref<Mesh>(RenderSystem::Keep(std::move(mesh)));
            holder->AddComponent<MeshRenderer>()->setSharedMaterial(g.material);
            ++made;
        }
        for (MeshRenderer* r : g.sources) r->setEnabled(false);
    }
    return made;
}

}  // namespace engine
