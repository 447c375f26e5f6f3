/*
 * Turns parsed model data into live scene objects and registers that conversion with Resources for
 * two file extensions. The loader reads a file into ModelData and passes it to Build, which makes
 * the node tree first, then the materials, then the meshes and renderers that refer to both, and
 * last the clips on the root. Nodes, meshes, skins, joints and materials refer to each other by
 * index, and those indices are used as they come, so the model data must hold valid ones. A
 * negative parent, mesh, skin or material index means none. Meshes and clips are handed to
 * RenderSystem::Keep, and the objects refer to them from there.
 */
#include "engine/runtime/ModelTemplate.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

namespace {

// The alpha mode decides only the render queue, and for Mask also the cutoff; opaque and blended
// materials ignore alphaCutoff. A material without a texture path keeps the main texture it was
// created with.
Material* MakeMaterial(const ModelMaterial& m) {
    Material* mat = Material::Create("Standard");
    mat->setName(m.name);
    mat->setColor(m.baseColor);
    if (!m.texture.empty()) mat->setMainTexture(Resources::Load<Texture2D>(m.texture).get());
    switch (m.alphaMode) {
        case ModelAlphaMode::Opaque:
            mat->renderQueue = Material::kOpaqueQueue;
            break;
        case ModelAlphaMode::Mask:
            mat->renderQueue = Material::kCutoutQueue;
            mat->SetFloat("_Cutoff", m.alphaCutoff);
            break;
        case ModelAlphaMode::Blend:
            mat->renderQueue = Material::kTransparentQueue;
            break;
    }
    return mat;
}

// A null skin gives a plain mesh without bind poses or bone weights. Build calls this once per
// node that has a mesh, so two nodes with the same mesh index get two separate Mesh objects. That
// lets each use its own skin.
Mesh* MakeMesh(const ModelMesh& m, const ModelSkin* skin) {
    auto mesh = std::make_unique<Mesh>();
    mesh->setName(m.name);
    mesh->vertices = m.positions;
    mesh->normals = m.normals;
    mesh->uv = m.uv;
    // The count comes first so that each index passed to SetTriangles is already in range.
    mesh->setSubMeshCount(static_cast<int>(m.subMeshes.size()));
    for (std::size_t i = 0; i < m.subMeshes.size(); ++i) mesh->SetTriangles(m.subMeshes[i], static_cast<int>(i));
    if (skin) {
        mesh->bindposes = skin->inverseBindMatrices;
        // One entry per vertex. The joints and weights lists run in parallel, so weights needs at
        // least as many entries as joints. A bone index is a position in the skin's joint list,
        // not a node index, and so it fits both bindposes and the bones list that Build fills in
        // the same order.
        mesh->boneWeights.resize(m.joints.size());
        for (std::size_t v = 0; v < m.joints.size(); ++v) {
            BoneWeight& w = mesh->boneWeights[v];
            for (int k = 0; k < 4; ++k) w.boneIndex[k] = m.joints[v][static_cast<std::size_t>(k)];
            const Vector4 weight = m.weights[v];
            w.weight[0] = weight.x;
            w.weight[1] = weight.y;
            w.weight[2] = weight.z;
            w.weight[3] = weight.w;
        }
    }
    mesh->RecalculateBounds();
    return RenderSystem::Keep(std::move(mesh));
}

}  // namespace

// Replaces the curves the clip already has, so the same clip can be filled again.
void ModelTemplate::FillClip(const ModelClip& source, AnimationClip& clip) {
    clip.setName(source.name);
    // Keeps the length above zero even for a clip with a single key at time 0.
    clip.length = std::max(source.length, 0.0001f);
    clip.curves.clear();
    clip.curves.reserve(source.curves.size());
    for (const CurveKeys& c : source.curves) {
        ClipCurve curve;
        curve.path = c.path;
        const bool rotation = c.property == CurveProperty::Rotation;
        // Whatever is neither rotation nor position is taken as scale, so a new CurveProperty
        // value would land there unless it gets its own case.
        curve.property = rotation                                ? ClipProperty::LocalRotation
                         : c.property == CurveProperty::Position ? ClipProperty::LocalPosition
                                                                 : ClipProperty::LocalScale;
        // Rotations use all four floats of a key as a quaternion; positions and scales use the
        // first three.
        curve.width = rotation ? 4 : 3;
        curve.interpolation = c.interpolation == CurveInterpolation::Step    ? ClipInterpolation::Step
                              : c.interpolation == CurveInterpolation::Cubic ? ClipInterpolation::Cubic
                                                                             : ClipInterpolation::Linear;
        // Cubic keys come as in-tangent, value, out-tangent triples (units per second, as ours).
        const std::size_t per = curve.interpolation == ClipInterpolation::Cubic ? 3 : 1;
        curve.keys.reserve(c.times.size());
        auto floats = [](const Vector4& v) { return std::array<float, 4>{v.x, v.y, v.z, v.w}; };
        // Stops at the shorter of the two lists and never reads part of a triple. With 5 times and
        // 12 cubic values, k = 3 needs 12 values and passes, k = 4 needs 15 and ends the loop, so
        // 4 keys result.
        for (std::size_t k = 0; k < c.times.size() && (k + 1) * per <= c.values.size(); ++k) {
            ClipKey key;
            key.time = c.times[k];
            // For cubic key k = 2 the in-tangent is at index 6, the value at 7 and the out-tangent
            // at 8; for the other modes the value is simply at index 2.
            key.value = floats(c.values[k * per + (per == 3 ? 1 : 0)]);
            if (per == 3) {
                key.inTangent = floats(c.values[k * 3]);
                key.outTangent = floats(c.values[k * 3 + 2]);
            }
            if (rotation) {
                Quaternion q{key.value[0], key.value[1], key.value[2], key.value[3]};
                // A quaternion of almost no length has no direction to normalise, so it becomes
                // the identity. Tangents are rates of change and stay unnormalised.
                q = Quaternion::Dot(q, q) > 1e-8f ? q.normalized() : Quaternion::identity();
                key.value = {q.x, q.y, q.z, q.w};
            }
            curve.keys.push_back(key);
        }
        if (!curve.keys.empty()) clip.curves.push_back(std::move(curve));
    }
}

// All nodes must exist before the mesh pass, because a skin may name any node as a joint, even one
// listed later.
GameObject* ModelTemplate::Build(const ModelData& model, const std::string& name, Scene* scene) {
    GameObject* root = GameObject::Create(name, scene);
    std::vector<GameObject*> objects(model.nodes.size(), nullptr);
    // Parents first: a node may be listed before its parent.
    auto make = [&](auto& self, std::size_t i) -> GameObject* {
        // Makes repeated calls harmless. If node 0 has parent 3, make(0) first creates node 3, and
        // the outer loop gets the same object back when it reaches 3. Parent links must not form a
        // cycle, or the recursion would not end.
        if (objects[i]) return objects[i];
        const ModelNode& n = model.nodes[i];
        Transform* parent =
            n.parent < 0 ? root->transform() : self(self, static_cast<std::size_t>(n.parent))->transform();
        GameObject* go = GameObject::Create(n.name, parent);
        go->transform()->setLocalPosition(n.position);
        go->transform()->setLocalRotation(n.rotation);
        go->transform()->setLocalScale(n.scale);
        return objects[i] = go;
    };
    for (std::size_t i = 0; i < model.nodes.size(); ++i) make(make, i);

    // Same order as model.materials, so a mesh's material index can be used directly, and meshes
    // naming the same index share one Material.
    std::vector<Material*> materials;
    for (const ModelMaterial& m : model.materials) materials.push_back(MakeMaterial(m));
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& n = model.nodes[i];
        // Nodes without a mesh stay as bare transforms; groups and bones are usually such nodes.
        if (n.mesh < 0) continue;
        const ModelMesh& m = model.meshes[static_cast<std::size_t>(n.mesh)];
        const ModelSkin* skin = n.skin >= 0 ? &model.skins[static_cast<std::size_t>(n.skin)] : nullptr;
        Mesh* mesh = MakeMesh(m, skin);
        std::vector<Ref<Material>> slots;
        // A missing material still takes a slot, so the ones after it keep their positions: {2,
        // -1, 0} gives three slots with the middle one empty.
        for (int mat : m.materials)
            slots.push_back(Ref<Material>(mat >= 0 ? materials[static_cast<std::size_t>(mat)] : nullptr));
        if (skin) {
            auto* r = objects[i]->AddComponent<SkinnedMeshRenderer>();
            r->sharedMesh = Ref<Mesh>(mesh);
            for (int j : skin->joints)
                r->bones.push_back(Ref<Transform>(objects[static_cast<std::size_t>(j)]->transform()));
            // The first joint serves as root bone; the test is needed because front() on an empty
            // list is undefined.
            if (!skin->joints.empty()) r->rootBone = r->bones.front();
            r->sharedMaterials = std::move(slots);
        } else {
            objects[i]->AddComponent<MeshFilter>()->sharedMesh = Ref<Mesh>(mesh);
            objects[i]->AddComponent<MeshRenderer>()->sharedMaterials = std::move(slots);
        }
    }
    // A model without clips gets no Animation component at all.
    if (!model.clips.empty()) {
        auto* player = root->AddComponent<Animation>();
        player->playAutomatically = false;
        for (const ModelClip& c : model.clips) {
            auto* clip = RenderSystem::Keep(std::make_unique<AnimationClip>());
            FillClip(c, *clip);
            player->clips.push_back(Ref<AnimationClip>(clip));  // what clones copy
            player->AddClip(Ref<AnimationClip>(clip), c.name);
        }
    }
    return root;
}

// The static flag makes repeated calls do nothing, so the loader is registered once per process.
void ModelTemplate::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterTemplateLoader(
        {".glb", ".gltf"}, [](const ResourceFile& file, ContentErrors& errors) -> GameObject* {
            // Splits the path at its last slash: "props/crate" gives the folder "props" and the
            // root name "crate", while "crate" alone gives an empty folder and the whole path as
            // name.
            const std::size_t slash = file.path.rfind('/');
            const ModelSource source{file.display, slash == std::string::npos ? "" : file.path.substr(0, slash),
                                     file.file.parent_path().string()};
            Result<ModelData> model = ReadModelFile(file.file.string(), source);
            // A failed read is reported through errors and gives a null template; nothing has been
            // created at that point.
            if (!model) {
                errors.push_back({"", "", "", "", model.error().message});
                return nullptr;
            }
            const std::string name = slash == std::string::npos ? file.path : file.path.substr(slash + 1);
            return Build(*model, name, World::templates());
        });
}

}  // namespace engine
