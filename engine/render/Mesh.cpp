/*
 * Builds, checks and combines triangle meshes. The sub-meshes are index lists into one shared
 * vertex array, and a mesh keeps at least one of them. Built-in shapes come from AddQuad or
 * AddRings and files from FromJson; both paths store indices through SetTriangles, which also
 * refreshes the bounds. The vertex arrays are public, so after direct edits bounds and normals
 * stay stale until the Recalculate methods run, and Check tells whether the arrays and indices
 * still fit together.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// `u` and `v` reach from the centre `c` to the middle of an edge, so the corners are c ± u ± v and
// u = (0.5, 0, 0) gives a side of length 1. Quads share no vertices, which lets each keep its own
// flat normal and a full 0 to 1 uv square.
void AddQuad(Mesh& m, std::vector<int>& tris, Vector3 c, Vector3 u, Vector3 v, Vector3 n) {
    const int base = m.vertexCount();
    for (auto [a, b] : {std::pair{-1.f, -1.f}, std::pair{1.f, -1.f}, std::pair{1.f, 1.f}, std::pair{-1.f, 1.f}}) {
        m.vertices.push_back(c + u * a + v * b);
        m.normals.push_back(n);
        m.uv.push_back({(a + 1) * 0.5f, (b + 1) * 0.5f});
    }
    // Clockwise seen from the front (left-handed, as the engine draws).
    for (int i : {0, 2, 1, 0, 3, 2}) tris.push_back(base + i);
}

// A sphere-like surface of rings; `stretch` moves the upper half up and the lower half down
// (capsules).
void AddRings(Mesh& m, std::vector<int>& tris, float radius, float stretch, int rings, int segments) {
    // New indices start after what the mesh already holds, so shapes can be appended to one
    // another.
    const int base = m.vertexCount();
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        // Runs one past the last segment: the closing column repeats the positions of the first
        // but has u = 1 instead of 0, so the texture does not run backwards across the seam. With
        // 12 rings and 24 segments that makes 13 * 25 = 325 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            Vector3 p = n * radius;
            // Rows move apart but keep their normals, and the strip between the last raised and
            // the first lowered row becomes the capsule's side. With radius 0.5 and stretch 0.5
            // the top lands at y = 1 and the bottom at y = -1.
            p.y += n.y >= 0 ? stretch : -stretch;
            m.vertices.push_back(p);
            m.normals.push_back(n);
            m.uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                            1 - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // A row holds segments + 1 vertices, so `b` is the vertex one ring below `a`. With 24
            // segments, r = 1 and s = 2 give a = base + 27 and b = base + 52.
            const int a = base + r * (segments + 1) + s, b = a + segments + 1;
            for (int i : {a, a + 1, b, b, a + 1, b + 1}) tris.push_back(i);
        }
    }
}
}  // namespace

// Growing adds empty sub-meshes and shrinking drops the last ones with their indices. A count of
// zero or less becomes 1.
void Mesh::setSubMeshCount(int count) { subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1))); }

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    // The lists index the same vertices, so they can be joined without shifting any index.
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

// A negative `subMesh` is ignored, and one past the end grows the mesh: index 2 on a new mesh
// gives three sub-meshes, with 0 and 1 empty. The indices are stored unchecked; Check is what
// tests them. Set `vertices` first, because the bounds are computed here from what is there now.
void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0) return;
    if (subMesh >= subMeshCount()) setSubMeshCount(subMesh + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    RecalculateBounds();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // A static empty list gives the out-of-range case something that outlives the call. Otherwise
    // the reference points into this mesh and must not be held across a change of its sub-meshes.
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[static_cast<std::size_t>(subMesh)] : none;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex rather than from zero, so a mesh lying between x = 5 and x = 7
    // does not get bounds that reach back to the origin. Vertices no triangle uses count as well.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    for (const auto& s : subMeshes_) {
        for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
            const auto a = static_cast<std::size_t>(s[i]), b = static_cast<std::size_t>(s[i + 1]),
                       c = static_cast<std::size_t>(s[i + 2]);
            // A negative index turns into a huge size_t in the casts above, so this one test skips
            // triangles that are out of range on either side.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            // The cross product's length is twice the triangle's area, which is what weights large
            // faces more. Its direction follows the winding: (0,0,0), (0,1,0), (1,0,0) gives
            // (0,0,-1).
            const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            normals[a] = normals[a] + n;
            normals[b] = normals[b] + n;
            normals[c] = normals[c] + n;
        }
    }
    // Normalizing has to wait until all faces are summed, or the area weighting would be lost.
    for (Vector3& n : normals) n = n.normalized();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    boneWeights.clear();
    bindposes.clear();
    // One empty sub-mesh stays, as the count may not fall to zero. The mesh's name is left alone.
    subMeshes_.assign(1, {});
    bounds_ = {};
}

// Reports the first problem found and changes nothing. An empty mesh passes.
std::string Mesh::Check() const {
    if (vertices.size() > static_cast<std::size_t>(kMaxVertices))
        return std::to_string(vertices.size()) + " vertices, more than the " + std::to_string(kMaxVertices) +
               " a mesh may have";
    if (!normals.empty() && normals.size() != vertices.size()) return "normals must be empty or one per vertex";
    if (!uv.empty() && uv.size() != vertices.size()) return "uv must be empty or one per vertex";
    if (!boneWeights.empty() && boneWeights.size() != vertices.size())
        return "bone weights must be empty or one per vertex";
    // All four slots are tested whatever their weight, so even an unused slot with index 0 needs
    // at least one bind pose.
    for (const BoneWeight& w : boneWeights)
        for (int b : w.boneIndex)
            if (b < 0 || static_cast<std::size_t>(b) >= bindposes.size())
                return "a bone weight names bone " + std::to_string(b) + " of " + std::to_string(bindposes.size());
    for (std::size_t s = 0; s < subMeshes_.size(); ++s) {
        if (subMeshes_[s].size() % 3 != 0)
            return "sub-mesh " + std::to_string(s) + ": index count is not a multiple of 3";
        for (int i : subMeshes_[s])
            if (i < 0 || static_cast<std::size_t>(i) >= vertices.size())
                return "sub-mesh " + std::to_string(s) + ": index " + std::to_string(i) + " names no vertex";
    }
    return {};
}

std::unique_ptr<Mesh> Mesh::Clone() const {
    auto m = std::make_unique<Mesh>();
    m->setName(name() + " Instance");
    m->vertices = vertices;
    m->normals = normals;
    m->uv = uv;
    m->boneWeights = boneWeights;
    m->bindposes = bindposes;
    m->subMeshes_ = subMeshes_;
    m->bounds_ = bounds_;
    return m;
}

// Whatever `m` held is dropped and its name replaced. The indices are gathered in `tris` and
// stored last, once the vertices are in place, so that SetTriangles computes the right bounds.
void Mesh::BuildPrimitive(PrimitiveType type, Mesh& m) {
    m.Clear();
    std::vector<int> tris;
    switch (type) {
        case PrimitiveType::Cube:
        case PrimitiveType::Cylinder:  // drawn as its bounding box: only the state matters headless
            for (Vector3 n : {Vector3(0, 0, -1), Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(1, 0, 0),
                              Vector3(0, 1, 0), Vector3(0, -1, 0)}) {
                // For the top and bottom faces the cross product with the y axis would be zero, so
                // x is used as their first edge direction.
                const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3::Cross(Vector3(0, 1, 0), n);
                const Vector3 v = Vector3::Cross(n, u);
                AddQuad(m, tris, n * 0.5f, u * 0.5f, v * 0.5f, n);
            }
            m.setName(type == PrimitiveType::Cube ? "Cube" : "Cylinder");
            break;
        case PrimitiveType::Sphere:
            AddRings(m, tris, 0.5f, 0.0f, 12, 24);
            m.setName("Sphere");
            break;
        case PrimitiveType::Capsule:
            AddRings(m, tris, 0.5f, 0.5f, 12, 24);
            m.setName("Capsule");
            break;
        case PrimitiveType::Plane:
            // A hundred quads of 1 × 1 m with centres from -4.5 to 4.5, so the edges lie at ±5.
            // Each quad has its own uv square, which repeats a texture once per metre.
            for (int z = 0; z < 10; ++z)
                for (int x = 0; x < 10; ++x)
                    AddQuad(m, tris, Vector3(-4.5f + x, 0, -4.5f + z), Vector3(0.5f, 0, 0), Vector3(0, 0, 0.5f),
                            Vector3(0, 1, 0));
            m.setName("Plane");
            break;
        case PrimitiveType::Quad:
            AddQuad(m, tris, Vector3{}, Vector3(0.5f, 0, 0), Vector3(0, 0.5f, 0), Vector3(0, 0, -1));
            m.setName("Quad");
            break;
    }
    m.SetTriangles(std::move(tris), 0);
}

Mesh* Mesh::CreatePrimitive(PrimitiveType type) {
    auto m = std::make_unique<Mesh>();
    BuildPrimitive(type, *m);
    return RenderSystem::Keep(std::move(m));
}

// Works on a fresh mesh that is handed out only on success, so a half-read list never reaches the
// caller. Each failure is ErrorCode::Damaged, with `where` in front of the message.
Result<std::unique_ptr<Mesh>> Mesh::FromJson(const nlohmann::json& j, const std::string& where) {
    auto fail = [&where](const std::string& msg) { return Fail(ErrorCode::Damaged, where + ": " + msg); };
    if (!j.is_object()) return fail("a mesh is a JSON object {\"vertices\", \"triangles\"} or {\"primitive\"}");
    auto m = std::make_unique<Mesh>();
    // A primitive takes precedence: any other keys beside it are not read.
    if (j.contains("primitive")) {
        static const std::pair<const char*, PrimitiveType> kinds[] = {
            {"box", PrimitiveType::Cube},          {"cube", PrimitiveType::Cube},
            {"sphere", PrimitiveType::Sphere},     {"capsule", PrimitiveType::Capsule},
            {"cylinder", PrimitiveType::Cylinder}, {"plane", PrimitiveType::Plane},
            {"quad", PrimitiveType::Quad}};
        const std::string kind = j["primitive"].is_string() ? j["primitive"].get<std::string>() : "";
        for (const auto& [text, type] : kinds) {
            if (kind == text) {
                BuildPrimitive(type, *m);
                return m;
            }
        }
        return fail("unknown primitive '" + kind + "' (box, sphere, capsule, cylinder, plane, quad)");
    }
    // Reads lists of 2 or 3 numbers, choosing the element type from `out`. `n` may not exceed the
    // three slots of `f`.
    auto vectors = [](const nlohmann::json& list, int n, auto& out) -> bool {
        if (!list.is_array()) return false;
        for (const auto& v : list) {
            if (!v.is_array() || static_cast<int>(v.size()) != n) return false;
            float f[3] = {0, 0, 0};
            for (int i = 0; i < n; ++i) {
                if (!v[static_cast<std::size_t>(i)].is_number()) return false;
                f[i] = v[static_cast<std::size_t>(i)].get<float>();
            }
            if constexpr (std::is_same_v<std::decay_t<decltype(out)>, std::vector<Vector3>>)
                out.push_back({f[0], f[1], f[2]});
            else
                out.push_back({f[0], f[1]});
        }
        return true;
    };
    auto indices = [](const nlohmann::json& list, std::vector<int>& out) -> bool {
        if (!list.is_array()) return false;
        for (const auto& i : list) {
            // Numbers written with a fraction are refused, even 1.0, as the JSON library keeps
            // those as floating point.
            if (!i.is_number_integer()) return false;
            out.push_back(i.get<int>());
        }
        return true;
    };
    if (!j.contains("vertices") || !vectors(j["vertices"], 3, m->vertices))
        return fail("\"vertices\" must be a list of [x, y, z]");
    if (j.contains("normals") && !vectors(j["normals"], 3, m->normals))
        return fail("\"normals\" must be a list of [x, y, z]");
    if (j.contains("uv") && !vectors(j["uv"], 2, m->uv)) return fail("\"uv\" must be a list of [u, v]");
    // When both are present, "subMeshes" wins and "triangles" is not read. With neither, the mesh
    // loads with one empty sub-mesh.
    if (j.contains("subMeshes")) {
        if (!j["subMeshes"].is_array() || j["subMeshes"].empty())
            return fail("\"subMeshes\" must be a list of index lists");
        for (std::size_t s = 0; s < j["subMeshes"].size(); ++s) {
            std::vector<int> idx;
            if (!indices(j["subMeshes"][s], idx))
                return fail("sub-mesh " + std::to_string(s) + " must list whole numbers");
            m->SetTriangles(std::move(idx), static_cast<int>(s));
        }
    } else {
        std::vector<int> idx;
        if (j.contains("triangles") && !indices(j["triangles"], idx))
            return fail("\"triangles\" must list whole numbers");
        m->SetTriangles(std::move(idx), 0);
    }
    // Runs once everything is read, since indices and attribute lengths can only be judged against
    // the final vertex list.
    if (std::string e = m->Check(); !e.empty()) return fail(e);
    if (m->normals.empty()) m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

// All instances are checked before anything is built, and the result grows in a separate mesh. A
// refusal therefore leaves this mesh as it was, and this mesh may itself be one of the instances.
Result<void> Mesh::CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes, bool useMatrices) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const Mesh* src = instances[i].mesh.get();
        if (!src) return Fail(ErrorCode::InvalidArgument, "combine instance " + std::to_string(i) + " has no mesh");
        if (instances[i].subMeshIndex < 0 || instances[i].subMeshIndex >= src->subMeshCount())
            return Fail(ErrorCode::InvalidArgument, "combine instance " + std::to_string(i) + ": mesh '" + src->name() +
                                                        "' has no sub-mesh " +
                                                        std::to_string(instances[i].subMeshIndex));
        // Counts the source's whole vertex array, because all of it is copied even if the chosen
        // sub-mesh uses a part. Two instances naming different sub-meshes of a 300-vertex mesh add
        // 600.
        total += src->vertices.size();
    }
    if (total > static_cast<std::size_t>(kMaxVertices))
        return Fail(ErrorCode::TooLarge, "combined mesh would have " + std::to_string(total) + " vertices, more than " +
                                             std::to_string(kMaxVertices) + "; combine fewer meshes at a time");
    Mesh out;
    out.subMeshes_.clear();
    // Normals and uv must be empty or one per vertex, so a single instance without them drops them
    // from the whole result.
    bool allNormals = true, allUv = true;
    for (const CombineInstance& c : instances) {
        allNormals = allNormals && c.mesh->normals.size() == c.mesh->vertices.size();
        allUv = allUv && c.mesh->uv.size() == c.mesh->vertices.size();
    }
    for (const CombineInstance& c : instances) {
        const Mesh& src = *c.mesh;
        const int base = out.vertexCount();
        for (std::size_t v = 0; v < src.vertices.size(); ++v) {
            out.vertices.push_back(useMatrices ? c.transform.MultiplyPoint3x4(src.vertices[v]) : src.vertices[v]);
            // Normalized again because a scaling matrix would change the length.
            if (allNormals)
                out.normals.push_back(useMatrices ? c.transform.MultiplyVector(src.normals[v]).normalized()
                                                  : src.normals[v]);
            if (allUv) out.uv.push_back(src.uv[v]);
        }
        std::vector<int> idx;
        // Indices move up by the vertices already copied: after a 4-vertex mesh, index 2 becomes
        // 6.
        for (int i : src.GetTriangles(c.subMeshIndex)) idx.push_back(base + i);
        // The first instance always creates sub-mesh 0; when merging, later ones are appended to
        // it.
        if (mergeSubMeshes && !out.subMeshes_.empty()) {
            out.subMeshes_[0].insert(out.subMeshes_[0].end(), idx.begin(), idx.end());
        } else {
            out.subMeshes_.push_back(std::move(idx));
        }
    }
    // With no instances the result is an empty mesh that still has its one sub-mesh.
    if (out.subMeshes_.empty()) out.subMeshes_.emplace_back();
    vertices = std::move(out.vertices);
    normals = std::move(out.normals);
    uv = std::move(out.uv);
    subMeshes_ = std::move(out.subMeshes_);
    RecalculateBounds();
    return Ok();
}

}  // namespace engine
