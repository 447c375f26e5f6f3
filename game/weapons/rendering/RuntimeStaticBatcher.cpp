/*
 * Merges listed meshes at start-up into fewer renderers, so less has to be drawn separately. Start
 * cuts the collider's box into a grid of chunks and hands each to CombineChunck, which picks the
 * meshes whose pivot lies inside, split by shadow settings. Combine groups those by material,
 * packs each group into batches within the vertex limit, builds one new object per batch and
 * disables the source renderers. The chunk boxes are kept in `allBounds` for the editor view.
 */
#include "game/weapons/rendering/RuntimeStaticBatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER_CLASS(RuntimeStaticBatcher)

using engine::Vector3;

namespace {

// Climbs from the object to its root, multiplying each parent on the left, so a mesh under an arm
// under a root gets root * arm * mesh.
engine::Matrix4x4 LocalToWorld(const engine::Transform* t) {
    engine::Matrix4x4 m = engine::Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    for (const engine::Transform* p = t->parent(); p != nullptr; p = p->parent())
        m = engine::Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

// Half-open on every axis: [min, max).
bool InChunk(Vector3 p, Vector3 min, Vector3 max) {
    // Neighbouring chunks share a face, and the open upper side gives a pivot on it to one chunk
    // only: with chunks [0, 5) and [5, 10), x = 5 belongs to the second. Otherwise such a mesh
    // would be merged twice.
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y && p.z >= min.z && p.z < max.z;
}

bool InBox(Vector3 p, const engine::Bounds& box) {
    const Vector3 min = box.center - box.extents, max = box.center + box.extents;
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

}  // namespace

void RuntimeStaticBatcher::Start() {
    if (meshFilters.empty() || meshRenderers.empty()) {
        engine::Log::Info("RuntimeStaticBatcher: no objects in index");
        return;
    }
    const engine::BoxCollider* area = boundsCollider.get();
    if (area == nullptr) {
        engine::Log::Warning("RuntimeStaticBatcher on '" + name() + "': no boundsCollider; nothing is merged");
        return;
    }
    // A step of 0 or less would never leave the box.
    if (!(stepSize.x > 0 && stepSize.y > 0 && stepSize.z > 0)) {
        // The condition is written as a negation so that a NaN component, which fails every
        // comparison, is refused as well.
        engine::Log::Warning("RuntimeStaticBatcher on '" + name() + "': every stepSize component must be above 0");
        return;
    }
    allBounds.clear();
    // The box is the collider's centre moved by this object's position; no rotation or scale is
    // applied, so the area is always axis-aligned.
    const Vector3 c = area->center() + transform()->position();
    const Vector3 h = area->size() * 0.5f;
    box_ = engine::Bounds(c, area->size());
    // Chunks start at the lower corner and the last one may reach past the box: a width of 12 with
    // a step of 5 gives three chunks covering 15. An axis of size 0 yields no chunks, and then
    // nothing is merged.
    for (float x = c.x - h.x; x < c.x + h.x; x += stepSize.x)
        for (float y = c.y - h.y; y < c.y + h.y; y += stepSize.y)
            for (float z = c.z - h.z; z < c.z + h.z; z += stepSize.z)
                CombineChunck(x, y, z, x + stepSize.x, y + stepSize.y, z + stepSize.z);
}

void RuntimeStaticBatcher::CombineChunck(float minX, float minY, float minZ, float maxX, float maxY, float maxZ) {
    const Vector3 min{minX, minY, minZ}, max{maxX, maxY, maxZ};
    allBounds.push_back(engine::Bounds::FromMinMax(min, max));
    // The two lists are parallel: entry k of both must belong to the same object. Extra entries in
    // the longer list are ignored.
    const std::size_t count = std::min(meshFilters.size(), meshRenderers.size());
    // A renderer has a single setting for casting and for receiving shadows, so only meshes that
    // agree on both may share one. Meshes whose mode is not in `shadowCastModes` are never merged.
    for (const bool receive : {true, false}) {
        for (const engine::ShadowCastingMode mode : shadowCastModes) {
            std::vector<engine::MeshFilter*> filters;
            std::vector<engine::MeshRenderer*> renderers;
            for (std::size_t k = 0; k < count; ++k) {
                engine::MeshFilter* filter = meshFilters[k].get();
                engine::MeshRenderer* renderer = meshRenderers[k].get();
                if (filter == nullptr || renderer == nullptr) continue;
                if (renderer->shadowCastingMode != mode || renderer->receiveShadows != receive) continue;
                // The pivot alone decides, so a mesh that spreads over several chunks goes whole
                // into the one holding its pivot.
                const Vector3 pivot = filter->transform()->position();
                // The box test is needed for the chunks that stick out: with a box from 0 to 12
                // and a last chunk of [10, 15), a pivot at 13 is rejected.
                if (!InChunk(pivot, min, max) || !InBox(pivot, box_)) continue;
                filters.push_back(filter);
                renderers.push_back(renderer);
            }
            if (filters.empty()) continue;
            for (engine::MeshRenderer* made : Combine(filters, renderers)) {
                // Combine sets only the material on the new renderers; the shadow settings shared
                // by their sources are applied here.
                made->shadowCastingMode = mode;
                made->receiveShadows = receive;
            }
        }
    }
}

std::vector<engine::MeshRenderer*> RuntimeStaticBatcher::Combine(const std::vector<engine::MeshFilter*>& filters,
                                                                 const std::vector<engine::MeshRenderer*>& renderers) {
    // Groups by material, in the order the materials first appear.
    std::vector<engine::Material*> materials;
    // `groups[g]` holds the indices of the meshes that use `materials[g]`, so both vectors must
    // grow together. Renderers without a material form a group of their own.
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < filters.size() && i < renderers.size(); ++i) {
        engine::Material* material = renderers[i]->sharedMaterial();
        auto at = std::find(materials.begin(), materials.end(), material);
        if (at == materials.end()) {
            materials.push_back(material);
            groups.emplace_back();
            // push_back may move the vector's storage and invalidate `at`, so it is set again
            // before the index is computed.
            at = materials.end() - 1;
        }
        groups[static_cast<std::size_t>(at - materials.begin())].push_back(i);
    }

    std::vector<engine::MeshRenderer*> made;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<std::vector<std::size_t>> batches;
        int running = 0;
        for (std::size_t i : groups[g]) {
            const engine::Mesh* mesh = filters[i]->sharedMesh.get();
            // An entry without a mesh is skipped and its renderer stays enabled.
            if (mesh == nullptr) continue;
            const int vertices = mesh->vertexCount();
            // A mesh bigger than a batch merges with nothing and keeps drawing itself.
            if (vertices > engine::Mesh::kMaxVertices) continue;
            // Meshes fill batches in list order and earlier batches are not revisited: with a
            // limit of 100, vertex counts of 60, 30 and 20 give one batch of 90 and one of 20.
            if (batches.empty() || running + vertices > engine::Mesh::kMaxVertices) {
                batches.emplace_back();
                running = 0;
            }
            batches.back().push_back(i);
            running += vertices;
        }
        for (const std::vector<std::size_t>& batch : batches) {
            std::vector<engine::CombineInstance> combine;
            combine.reserve(batch.size());
            for (std::size_t i : batch) {
                // Vertices are baked with the source's full world transform, as the new object is
                // given no parent or position here. Moving a source afterwards therefore does not
                // move its merged copy.
                combine.push_back({filters[i]->sharedMesh, 0, LocalToWorld(filters[i]->transform())});
                // Only the renderer is turned off, to avoid drawing the mesh twice; the source
                // object and its other components remain.
                renderers[i]->setEnabled(false);
            }
            engine::GameObject* object = engine::GameObject::Create("Renderer");
            auto* filter = object->AddComponent<engine::MeshFilter>();
            if (engine::Result<void> merged = filter->mesh()->CombineMeshes(combine, true, true); !merged)
                engine::Log::Error("RuntimeStaticBatcher on '" + name() + "': " + merged.error().message);
            auto* renderer = object->AddComponent<engine::MeshRenderer>();
            renderer->setSharedMaterial(materials[g]);
            object->SetActive(true);
            made.push_back(renderer);
        }
    }
    return made;
}

// Returns nothing until Start has built the grid, and then includes chunks in which no mesh was
// found.
std::vector<EditorLine> RuntimeStaticBatcher::EditorView() const {
    std::vector<EditorLine> out;
    for (const engine::Bounds& b : allBounds)
        EditorLines::WireCube(out, b.center - b.extents, b.center + b.extents, engine::Color::red());
    return out;
}

// `allBounds` and `shadowCastModes` are not registered here; Start rebuilds the former on each
// run.
void RuntimeStaticBatcher::Bind(engine::ClassInfo<RuntimeStaticBatcher>& c) {
    c.Field("boundsCollider", &RuntimeStaticBatcher::boundsCollider);
    c.Field("stepSize", &RuntimeStaticBatcher::stepSize);
    c.Field("meshFilters", &RuntimeStaticBatcher::meshFilters);
    c.Field("meshRenderers", &RuntimeStaticBatcher::meshRenderers);
}
