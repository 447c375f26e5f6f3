// glTF 2.0 reading: tinygltf parses, everything it hands over is checked here before use, so a
// damaged file is refused with a message instead of reading past a buffer.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/content/ModelData.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Meshes index with 16 bits.
constexpr int kMaxMeshVertices = 65534;

// Textures decode through the resource loaders; the reader only needs to know the file is there.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // Returning true reports the image as handled; false would make tinygltf fail the whole parse.
    return true;
}

// External buffers and images are read only from inside the model's folder: a uri never names
// an absolute path, climbs out with "..", or goes through shell expansion.
constexpr std::uintmax_t kMaxExternalBytes = 64u << 20;

// The test is on text alone and expects a folder without a trailing slash. With folder "/m/car",
// "/m/car/a.bin" passes, "/m/carpet/a.bin" fails because the character after the prefix is 'p',
// and "/m/car/" fails because nothing follows the slash. An empty folder refuses every file, so a
// model read without a folder cannot pull in external buffers.
bool InsideFolder(const std::string& file, const void* folderPtr) {
    const std::string& folder = *static_cast<const std::string*>(folderPtr);
    if (folder.empty() || file.size() <= folder.size() + 1 || file.compare(0, folder.size(), folder) != 0 ||
        file[folder.size()] != '/')
        return false;
    // Whole path components are compared, so "x/../../y" is refused while a file called "a..b.bin"
    // passes. A doubled slash leaves a remainder such as "/etc", whose first component is the
    // absolute "/", and is refused too.
    for (const fs::path& part : fs::path(file.substr(folder.size() + 1)))
        if (part == ".." || part.is_absolute()) return false;
    return true;
}

// A path outside the folder is answered like a file that does not exist. The error_code overload
// keeps a file system failure from throwing through tinygltf.
bool ExistsInFolder(const std::string& file, void* folder) {
    std::error_code ec;
    return InsideFolder(file, folder) && fs::is_regular_file(file, ec);
}

std::string KeepPath(const std::string& file, void*) { return file; }

// Repeats the folder test rather than relying on ExistsInFolder having been asked first.
bool ReadInFolder(std::vector<unsigned char>* out, std::string* err, const std::string& file, void* folder) {
    std::error_code ec;
    // If the size cannot be read, fs::file_size returns the largest uintmax_t, which is above the
    // limit, so that case is refused as well. A file of exactly 64 MiB still passes.
    if (!InsideFolder(file, folder) || !fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kMaxExternalBytes) {
        if (err) *err += "external file '" + file + "' is outside the model's folder, missing or too large\n";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The iterators work on the stream buffer, so a finished read leaves the stream good, while a
    // failed open has set failbit and gives false here.
    return static_cast<bool>(in) || in.eof();
}

bool NeverWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Copies a parsed model into ModelData, one Read method per kind of item. Each returns false at
// its first problem, leaving the text in `error` and the output half filled, so the caller has to
// discard the data. Items keep their position in the file: node, mesh, material and skin numbers
// from the glTF stay valid as indices into the output vectors. It holds references, so the model
// and the source must outlive it.
struct Reader {
    const tinygltf::Model& g;
    const ModelSource& source;
    std::string error;  // first problem found

    // The result is false in both cases so that checks can end in `return Fail(...)`. A later
    // message does not replace the first one.
    bool Fail(std::string what) {
        if (error.empty()) error = std::move(what);
        return false;
    }

    // "<who> names <kind> <index>, but the file has <count>"
    bool Missing(const std::string& who, const std::string& kind, long long index, std::size_t count,
                 const char* holder = "the file") {
        return Fail(who + " names " + kind + " " + std::to_string(index) + ", but " + holder + " has " +
                    std::to_string(count));
    }

    // Bytes of accessor `index`: checks the accessor, its view and its buffer, and that its
    // component type and element type are one of `types`.
    struct View {
        // Points into a buffer of `g` without owning it, at the first element.
        const std::uint8_t* data = nullptr;
        std::size_t count = 0;
        // Bytes from the start of one element to the start of the next, at least the size of an
        // element.
        std::size_t stride = 0;
        int componentType = 0;
        int components = 0;
        // When set, Component scales 8 and 16 bit integers to the range 0 to 1.
        bool normalized = false;
    };

    // Every read of buffer data goes through here first, because Component and Index do no bounds
    // checks of their own. The checks run in order from accessor to view to buffer, each index
    // being tested before it is used, and `out` is written only on success.
    bool Access(int index, const std::string& what, std::initializer_list<int> types, int components, View& out) {
        const std::string name = what + " (accessor " + std::to_string(index) + ")";
        if (index < 0 || index >= static_cast<int>(g.accessors.size()))
            return Missing(what, "accessor", index, g.accessors.size());
        const tinygltf::Accessor& a = g.accessors[static_cast<std::size_t>(index)];
        // Callers list only types that Component or Index can decode. Allowing another one, such
        // as signed shorts, needs a case there too, since both fall back to reading four bytes.
        if (std::find(types.begin(), types.end(), a.componentType) == types.end())
            return Fail(name + " has an unsupported component type " + std::to_string(a.componentType));
        // An unknown element type gives -1, which the comparison below refuses before n enters the
        // size calculation.
        const int n = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        if (n != components)
            return Fail(name + " has " + std::to_string(n) + " components, expected " + std::to_string(components));
        // A sparse accessor patches single elements from a second place, which a View, being one
        // evenly spaced run of bytes, cannot express.
        if (a.sparse.isSparse) return Fail(name + " is sparse, which models here do not use");
        if (a.bufferView < 0 || a.bufferView >= static_cast<int>(g.bufferViews.size()))
            return Missing(name, "buffer view", a.bufferView, g.bufferViews.size());
        const tinygltf::BufferView& v = g.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (v.buffer < 0 || v.buffer >= static_cast<int>(g.buffers.size()))
            return Missing("buffer view " + std::to_string(a.bufferView), "buffer", v.buffer, g.buffers.size());
        const std::vector<unsigned char>& bytes = g.buffers[static_cast<std::size_t>(v.buffer)].data;
        // Subtracting instead of adding offset and length avoids a sum that wraps around, and the
        // first test keeps the subtraction from going below zero. With 100 bytes and offset 40, a
        // length of 60 passes and 61 is refused.
        if (v.byteOffset > bytes.size() || v.byteLength > bytes.size() - v.byteOffset)
            return Fail("buffer view " + std::to_string(a.bufferView) + " reaches byte " +
                        std::to_string(v.byteOffset + v.byteLength) + " of buffer " + std::to_string(v.buffer) +
                        ", which holds " + std::to_string(bytes.size()) + " (truncated buffer?)");
        const std::size_t element =
            static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType))) *
            static_cast<std::size_t>(n);
        // A byteStride of 0 means the elements are packed tightly. Three floats then advance by 12
        // bytes, while an interleaved view may state 32. The element size is at least 1 here, so
        // the division below never sees a zero stride.
        const std::size_t stride = v.byteStride ? v.byteStride : element;
        if (stride < element) return Fail(name + " has a stride smaller than its element");
        if (a.count > 0) {
            const std::size_t room = a.byteOffset <= v.byteLength ? v.byteLength - a.byteOffset : 0;
            // The last element needs only its own bytes, not a full stride, and dividing avoids
            // overflow for a huge count. Example: a view of 100 bytes with accessor offset 4
            // leaves room 96; with element 12 and stride 32, (96 - 12) / 32 = 2, so 3 elements fit
            // (ending at byte 76) and 4 do not (they would need 108).
            if (room < element || (a.count - 1) > (room - element) / stride)
                return Fail(name + " reads past the end of buffer view " + std::to_string(a.bufferView));
        }
        out = {bytes.data() + v.byteOffset + a.byteOffset, a.count, stride, a.componentType, n, a.normalized};
        return true;
    }

    // Expects i below count and c below components of a View filled by Access. Values are copied
    // with memcpy because nothing guarantees that the bytes are aligned for their type.
    static float Component(const View& v, std::size_t i, int c) {
        const std::uint8_t* p = v.data + i * v.stride;
        switch (v.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                std::memcpy(&f, p + c * 4, 4);
                return f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
                float f = p[c];
                // A stored 51 becomes 0.2 when normalized and 51.0 otherwise.
                return v.normalized ? f / 255.0f : f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, p + c * 2, 2);
                return v.normalized ? s / 65535.0f : static_cast<float>(s);
            }
            default: {
                std::uint32_t u;
                std::memcpy(&u, p + c * 4, 4);
                return static_cast<float>(u);
            }
        }
    }

    // Vertex indices stay integers instead of going through Component, since a float holds whole
    // numbers exactly only up to 16,777,216.
    static std::uint32_t Index(const View& v, std::size_t i) {
        const std::uint8_t* p = v.data + i * v.stride;
        if (v.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) return *p;
        if (v.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
            std::uint16_t s;
            std::memcpy(&s, p, 2);
            return s;
        }
        std::uint32_t u;
        std::memcpy(&u, p, 4);
        return u;
    }

    // Run on float data before it is used: a NaN makes comparisons false, so it would slip through
    // later tests such as the one for increasing key times. Integer components always pass.
    bool Finite(const View& v, const std::string& what) {
        for (std::size_t i = 0; i < v.count; ++i)
            for (int c = 0; c < v.components; ++c)
                if (!std::isfinite(Component(v, i, c))) return Fail(what + " holds a value that is not a number");
        return true;
    }

    // Works in three passes: fields and parent links, then a search for cycles, then unique names.
    // The later passes need all parent links in place.
    bool ReadNodes(ModelData& out) {
        const int count = static_cast<int>(g.nodes.size());
        // Sized up front because a node may list a child with a higher number, whose parent is
        // then set before its own turn in the loop. It also keeps the `node` reference valid.
        out.nodes.resize(g.nodes.size());
        for (int i = 0; i < count; ++i) {
            const tinygltf::Node& n = g.nodes[static_cast<std::size_t>(i)];
            ModelNode& node = out.nodes[static_cast<std::size_t>(i)];
            node.name = n.name.empty() ? "node" + std::to_string(i) : n.name;
            if (n.mesh >= static_cast<int>(g.meshes.size()) || n.mesh < -1)
                return Missing("node '" + node.name + "'", "mesh", n.mesh, g.meshes.size());
            // A skin without a mesh is refused because ReadSkins uses the mesh number of every
            // skinned node as an index without testing it again.
            if (n.skin >= static_cast<int>(g.skins.size()) || n.skin < -1 || (n.skin >= 0 && n.mesh < 0))
                return Fail("node '" + node.name + "' names skin " + std::to_string(n.skin) + " it cannot use");
            node.mesh = n.mesh;
            node.skin = n.skin;
            // Nodes are stored as position, rotation and scale, and a matrix is not split into
            // these here. Parts the file leaves out keep the defaults of ModelNode.
            if (n.matrix.size() == 16) return Fail("node '" + node.name + "' is placed by a matrix; export TRS");
            if (n.translation.size() == 3)
                node.position = {static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                                 static_cast<float>(n.translation[2])};
            // glTF writes quaternions as x, y, z, w, and that order is kept.
            if (n.rotation.size() == 4)
                node.rotation = {static_cast<float>(n.rotation[0]), static_cast<float>(n.rotation[1]),
                                 static_cast<float>(n.rotation[2]), static_cast<float>(n.rotation[3])};
            if (n.scale.size() == 3)
                node.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]),
                              static_cast<float>(n.scale[2])};
            for (int child : n.children) {
                if (child < 0 || child >= count)
                    return Missing("node '" + node.name + "'", "child", child, g.nodes.size());
                // Relies on parent starting at -1. It also catches a node listed twice by the same
                // parent and a node naming itself as a child.
                if (out.nodes[static_cast<std::size_t>(child)].parent != -1 || child == i)
                    return Fail("node " + std::to_string(child) + " has more than one parent");
                out.nodes[static_cast<std::size_t>(child)].parent = i;
            }
        }
        for (int i = 0; i < count; ++i) {  // a cycle never reaches a root
            int at = i;
            for (int steps = 0; at != -1; ++steps) {
                // Each node has at most one parent, so a walk without a cycle ends within `count`
                // steps; going beyond that means it is circling. PathOf has no such guard and
                // depends on this check.
                if (steps > count) return Fail("the node tree has a cycle through node " + std::to_string(i));
                at = out.nodes[static_cast<std::size_t>(at)].parent;
            }
        }
        // Children are found by name, so siblings must differ.
        std::set<std::pair<int, std::string>> seen;
        // Three siblings called "arm" become "arm", "arm_1" and "arm_2". Each new name is tested
        // again, so it cannot collide with a sibling already seen under that name. Roots all have
        // parent -1 and are kept distinct in the same way. This must happen before clips are read,
        // because their curves store paths built from these names.
        for (ModelNode& node : out.nodes) {
            const std::string base = node.name;
            for (int k = 1; !seen.emplace(node.parent, node.name).second; ++k)
                node.name = base + "_" + std::to_string(k);
        }
        return true;
    }

    // The primitives of a mesh are joined into one vertex list. Each adds one index list to
    // subMeshes and one entry to materials at the same position, where -1 stands for no material.
    bool ReadMeshes(ModelData& out) {
        for (std::size_t m = 0; m < g.meshes.size(); ++m) {
            const tinygltf::Mesh& gm = g.meshes[m];
            ModelMesh mesh;
            mesh.name = gm.name.empty() ? "mesh" + std::to_string(m) : gm.name;
            const std::string where = "mesh '" + mesh.name + "'";
            for (std::size_t p = 0; p < gm.primitives.size(); ++p) {
                const tinygltf::Primitive& prim = gm.primitives[p];
                const std::string at = where + " primitive " + std::to_string(p);
                if (prim.mode != TINYGLTF_MODE_TRIANGLES) return Fail(at + " is not a triangle list");
                if (prim.material < -1 || prim.material >= static_cast<int>(g.materials.size()))
                    return Missing(at, "material", prim.material, g.materials.size());
                // Absence is -2 because -1 could be an index written in a damaged file; that one
                // goes on to Access and is reported.
                auto attr = [&](const char* key) {
                    auto it = prim.attributes.find(key);
                    return it == prim.attributes.end() ? -2 : it->second;
                };
                // Number of vertices from earlier primitives, added to this one's indices. If the
                // first primitive has 100 vertices, index 5 of the second becomes 105.
                const std::size_t base = mesh.positions.size();
                View pos;
                if (attr("POSITION") == -2) return Fail(at + " has no POSITION");
                // Access has to come first: Finite reads the bytes through the view it fills.
                if (!Access(attr("POSITION"), at + " POSITION", {TINYGLTF_COMPONENT_TYPE_FLOAT}, 3, pos) ||
                    !Finite(pos, at + " POSITION"))
                    return false;
                // Counted over all primitives, since they share one index range. The highest index
                // possible is then 65533.
                if (base + pos.count > static_cast<std::size_t>(kMaxMeshVertices))
                    return Fail(where + " has more than " + std::to_string(kMaxMeshVertices) + " vertices");
                for (std::size_t i = 0; i < pos.count; ++i)
                    mesh.positions.push_back({Component(pos, i, 0), Component(pos, i, 1), Component(pos, i, 2)});
                // Optional attributes: all primitives of a mesh have them or none does.
                auto optional = [&](const char* key, auto& list, int components, std::initializer_list<int> types,
                                    auto make) {
                    const int a = attr(key);
                    if (a == -2) {
                        // Skipping the attribute here would leave its list shorter than positions,
                        // and items would no longer line up with their vertices.
                        if (!list.empty()) return Fail(at + " lacks " + key + " that an earlier primitive has");
                        return true;
                    }
                    // The first primitive, with base 0, decides which attributes the mesh has;
                    // later ones must match it.
                    if (base > 0 && list.empty())
                        return Fail(at + " has " + std::string(key) + " that an earlier primitive lacks");
                    View v;
                    if (!Access(a, at + " " + key, types, components, v) || !Finite(v, at + " " + key)) return false;
                    // One item per vertex keeps the list as long as positions, which the lookup by
                    // vertex number needs.
                    if (v.count != pos.count)
                        return Fail(at + " " + key + " has " + std::to_string(v.count) + " items for " +
                                    std::to_string(pos.count) + " vertices");
                    for (std::size_t i = 0; i < v.count; ++i) list.push_back(make(v, i));
                    return true;
                };
                constexpr int kF = TINYGLTF_COMPONENT_TYPE_FLOAT, kUB = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                              kUS = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
                if (!optional("NORMAL", mesh.normals, 3, {kF}, [](const View& v, std::size_t i) {
                        return Vector3{Component(v, i, 0), Component(v, i, 1), Component(v, i, 2)};
                    }))
                    return false;
                if (!optional("TEXCOORD_0", mesh.uv, 2, {kF, kUB, kUS}, [](const View& v, std::size_t i) {
                        // glTF counts v from the top of the image; this turns it round to count
                        // from the bottom, so 0.25 becomes 0.75.
                        return Vector2{Component(v, i, 0), 1.0f - Component(v, i, 1)};
                    }))
                    return false;
                // These numbers are positions in a skin's joint list, not node numbers. The mesh
                // does not know its skin, so their range is checked later in ReadSkins. A float
                // holds every 16 bit integer exactly, so an unnormalized joint number comes back
                // unchanged.
                if (!optional("JOINTS_0", mesh.joints, 4, {kUB, kUS}, [](const View& v, std::size_t i) {
                        std::array<std::uint16_t, 4> j{};
                        for (int c = 0; c < 4; ++c)
                            j[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(Component(v, i, c));
                        return j;
                    }))
                    return false;
                if (!optional("WEIGHTS_0", mesh.weights, 4, {kF, kUB, kUS}, [](const View& v, std::size_t i) {
                        Vector4 w{Component(v, i, 0), Component(v, i, 1), Component(v, i, 2), Component(v, i, 3)};
                        const float sum = w.x + w.y + w.z + w.w;
                        // Weights are scaled to add up to 1: 0.5, 0.25, 0, 0 has sum 0.75 and
                        // becomes about 0.667, 0.333, 0, 0. Four zeros are left alone, which
                        // avoids dividing by zero.
                        if (sum > 0) w = {w.x / sum, w.y / sum, w.z / sum, w.w / sum};
                        return w;
                    }))
                    return false;
                // Each list is either empty or as long as positions, so different sizes mean that
                // one of the two attributes is absent.
                if (mesh.joints.size() != mesh.weights.size()) return Fail(at + " has JOINTS_0 without WEIGHTS_0");
                std::vector<int> indices;
                if (prim.indices != -1) {
                    View iv;
                    if (!Access(prim.indices, at + " indices", {kUB, kUS, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT}, 1, iv))
                        return false;
                    for (std::size_t i = 0; i < iv.count; ++i) {
                        const std::uint32_t k = Index(iv, i);
                        // Tested against this primitive's own count before base is added;
                        // otherwise an index that is too large could land on the vertices of
                        // another primitive.
                        if (k >= pos.count)
                            return Fail(at + " index " + std::to_string(i) + " is " + std::to_string(k) +
                                        ", past its " + std::to_string(pos.count) + " vertices");
                        indices.push_back(static_cast<int>(base + k));
                    }
                } else {
                    // Without an index accessor the vertices are used in stored order, three per
                    // triangle.
                    for (std::size_t i = 0; i < pos.count; ++i) indices.push_back(static_cast<int>(base + i));
                }
                if (indices.size() % 3 != 0) return Fail(at + " has an index count that is not a multiple of 3");
                // The two pushes belong together: materials[k] is the material of subMeshes[k].
                mesh.subMeshes.push_back(std::move(indices));
                mesh.materials.push_back(prim.material);
            }
            if (mesh.subMeshes.empty()) return Fail(where + " has no primitives");
            out.meshes.push_back(std::move(mesh));
        }
        return true;
    }

    // Takes over the base colour, its texture and the alpha settings. One entry is written per
    // glTF material, without gaps, because meshes already hold material numbers.
    bool ReadMaterials(ModelData& out) {
        for (std::size_t i = 0; i < g.materials.size(); ++i) {
            const tinygltf::Material& gm = g.materials[i];
            ModelMaterial m;
            m.name = gm.name.empty() ? "material" + std::to_string(i) : gm.name;
            const auto& c = gm.pbrMetallicRoughness.baseColorFactor;
            if (c.size() == 4)
                m.baseColor = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                               static_cast<float>(c[3])};
            // A mode other than "MASK" or "BLEND", including an unknown one, is read as opaque.
            m.alphaMode = gm.alphaMode == "MASK"    ? ModelAlphaMode::Mask
                          : gm.alphaMode == "BLEND" ? ModelAlphaMode::Blend
                                                    : ModelAlphaMode::Opaque;
            m.alphaCutoff = static_cast<float>(gm.alphaCutoff);
            const int t = gm.pbrMetallicRoughness.baseColorTexture.index;
            if (t >= 0) {
                if (t >= static_cast<int>(g.textures.size()))
                    return Missing("material '" + m.name + "'", "texture", t, g.textures.size());
                // A glTF material names a texture, the texture names an image, and the image holds
                // the uri. Each step is range checked before the next.
                const int image = g.textures[static_cast<std::size_t>(t)].source;
                if (image < 0 || image >= static_cast<int>(g.images.size()))
                    return Missing("texture " + std::to_string(t), "image", image, g.images.size());
                const std::string& uri = g.images[static_cast<std::size_t>(image)].uri;
                // An empty uri means the image is embedded in a buffer, and "data:" means it is
                // embedded in the text; neither is a file a loader could open. The ':' test also
                // stops schemes and drive letters. The empty test comes first because uri[0] is
                // read last.
                if (uri.empty() || uri.rfind("data:", 0) == 0 || uri.find("..") != std::string::npos ||
                    uri.find(':') != std::string::npos || uri[0] == '/')
                    return Fail("material '" + m.name + "' texture must be an image file in the model's folder, not '" +
                                uri + "'");
                std::error_code ec;
                // Nothing is decoded here, but looking for the file makes a missing texture fail
                // the model now and not at a later load.
                if (source.fileFolder.empty() || !fs::is_regular_file(fs::path(source.fileFolder) / uri, ec))
                    return Fail("material '" + m.name + "' texture '" + uri + "' is missing");
                // The texture is named by resource path without extension: with resourceFolder
                // "models/hut", the uri "tex/wall.png" becomes "models/hut/tex/wall".
                const std::string stem = fs::path(uri).replace_extension().generic_string();
                m.texture = source.resourceFolder.empty() ? stem : source.resourceFolder + "/" + stem;
            }
            out.materials.push_back(std::move(m));
        }
        return true;
    }

    bool ReadSkins(ModelData& out) {
        for (std::size_t i = 0; i < g.skins.size(); ++i) {
            const tinygltf::Skin& gs = g.skins[i];
            ModelSkin s;
            s.name = gs.name.empty() ? "skin" + std::to_string(i) : gs.name;
            for (int j : gs.joints) {
                if (j < 0 || j >= static_cast<int>(g.nodes.size()))
                    return Missing("skin '" + s.name + "'", "joint node", j, g.nodes.size());
                s.joints.push_back(j);
            }
            // One matrix per joint; if the file gives none, they keep the default value of their
            // type.
            s.inverseBindMatrices.resize(s.joints.size());
            if (gs.inverseBindMatrices != -1) {
                View v;
                const std::string what = "skin '" + s.name + "' inverse bind matrices";
                // A MAT4 has 16 components.
                if (!Access(gs.inverseBindMatrices, what, {TINYGLTF_COMPONENT_TYPE_FLOAT}, 16, v) || !Finite(v, what))
                    return false;
                if (v.count != s.joints.size())
                    return Fail(what + " are " + std::to_string(v.count) + " for " + std::to_string(s.joints.size()) +
                                " joints");
                // Copied in the order of the file, which in glTF is column by column.
                for (std::size_t k = 0; k < v.count; ++k)
                    for (int c = 0; c < 16; ++c) s.inverseBindMatrices[k].m[c] = Component(v, k, c);
            }
            out.skins.push_back(std::move(s));
        }
        // Needs all skins, nodes and meshes, so it runs after the loop above. With 20 joints in
        // the skin, numbers 0 to 19 pass. All four slots of a vertex are tested, even those with
        // weight 0.
        for (const ModelNode& n : out.nodes) {
            if (n.skin < 0) continue;
            const std::size_t joints = out.skins[static_cast<std::size_t>(n.skin)].joints.size();
            for (const auto& j : out.meshes[static_cast<std::size_t>(n.mesh)].joints)
                for (std::uint16_t k : j)
                    if (k >= joints)
                        return Fail("node '" + n.name + "' mesh uses joint " + std::to_string(k) +
                                    ", but its skin has " + std::to_string(joints));
        }
        return true;
    }

    // One glTF channel becomes one curve of keys; clips take these over as they are.
    bool ReadChannel(const tinygltf::Animation& a, const tinygltf::AnimationChannel& ch, const ModelData& data,
                     const std::string& clip, CurveKeys& out) {
        const std::string at = "animation '" + clip + "' channel";
        if (ch.sampler < 0 || ch.sampler >= static_cast<int>(a.samplers.size()))
            return Missing(at, "sampler", ch.sampler, a.samplers.size(), "the animation");
        if (ch.target_node < 0 || ch.target_node >= static_cast<int>(data.nodes.size()))
            return Missing(at, "node", ch.target_node, data.nodes.size());
        int components = 3;
        if (ch.target_path == "translation") {
            out.property = CurveProperty::Position;
        } else if (ch.target_path == "rotation") {
            out.property = CurveProperty::Rotation;
            components = 4;
        } else if (ch.target_path == "scale") {
            out.property = CurveProperty::Scale;
        } else {
            // This includes the glTF path "weights" for morph targets; one such channel refuses
            // the whole model.
            return Fail(at + " animates '" + ch.target_path + "', which models here do not use");
        }
        const tinygltf::AnimationSampler& s = a.samplers[static_cast<std::size_t>(ch.sampler)];
        out.interpolation = s.interpolation == "STEP"          ? CurveInterpolation::Step
                            : s.interpolation == "CUBICSPLINE" ? CurveInterpolation::Cubic
                                                               : CurveInterpolation::Linear;
        // The curve finds its node by path, so the names must already be the unique ones set by
        // ReadNodes.
        out.path = data.PathOf(ch.target_node);
        View in, values;
        if (!Access(s.input, at + " times", {TINYGLTF_COMPONENT_TYPE_FLOAT}, 1, in) || !Finite(in, at + " times") ||
            !Access(s.output, at + " values", {TINYGLTF_COMPONENT_TYPE_FLOAT}, components, values) ||
            !Finite(values, at + " values"))
            return false;
        // A cubic key stores three values in a row: incoming tangent, value, outgoing tangent.
        // Five keys therefore need 15 values, and they are passed on in that order.
        const std::size_t per = out.interpolation == CurveInterpolation::Cubic ? 3 : 1;
        // Refusing zero keys also matters to ReadClips, which takes the last time of each curve.
        if (in.count == 0 || values.count != in.count * per)
            return Fail(at + " has " + std::to_string(values.count) + " values for " + std::to_string(in.count) +
                        " keys");
        for (std::size_t i = 0; i < in.count; ++i) {
            const float t = Component(in, i, 0);
            // Times start at 0 or later and rise strictly, so 0, 0.5, 0.5 is refused.
            if (t < 0 || (i > 0 && t <= out.times.back())) return Fail(at + " times do not increase");
            out.times.push_back(t);
        }
        for (std::size_t i = 0; i < values.count; ++i)
            out.values.push_back({Component(values, i, 0), Component(values, i, 1), Component(values, i, 2),
                                  components == 4 ? Component(values, i, 3) : 0.0f});
        return true;
    }

    bool ReadClips(ModelData& out) {
        for (std::size_t i = 0; i < g.animations.size(); ++i) {
            const tinygltf::Animation& a = g.animations[i];
            ModelClip clip;
            clip.name = a.name.empty() ? "clip" + std::to_string(i) : a.name;
            for (const tinygltf::AnimationChannel& ch : a.channels) {
                CurveKeys keys;
                if (!ReadChannel(a, ch, out, clip.name, keys)) return false;
                // Curves may end at different times; the clip lasts as long as the longest. Curves
                // ending at 1.2 and 2.0 give 2.0.
                clip.length = std::max(clip.length, keys.times.back());
                clip.curves.push_back(std::move(keys));
            }
            out.clips.push_back(std::move(clip));
        }
        return true;
    }
};

}  // namespace

// Climbs from the node to its root, putting each name in front, which gives for example
// "hips/spine/head". An index out of range gives an empty path. The parent links must be free of
// cycles, or the loop would not end.
std::string ModelData::PathOf(int index) const {
    std::string path;
    for (int at = index; at >= 0 && at < static_cast<int>(nodes.size());
         at = nodes[static_cast<std::size_t>(at)].parent)
        path = path.empty() ? nodes[static_cast<std::size_t>(at)].name
                            : nodes[static_cast<std::size_t>(at)].name + "/" + path;
    return path;
}

Result<ModelData> ReadModel(std::span<const std::uint8_t> bytes, const ModelSource& source) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&SkipImage, nullptr);
    // InsideFolder compares plain text, so the folder is brought to one spelling and loses its
    // trailing slash. The same string serves as tinygltf's base folder, which it joins to a uri
    // with a '/'.
    std::string folder = source.fileFolder.empty() ? "" : fs::path(source.fileFolder).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // The callbacks receive a pointer to `folder`, so it must live and stay unchanged until
    // loading is done.
    loader.SetFsCallbacks({&ExistsInFolder, &KeepPath, &ReadInFolder, &NeverWrite, &folder});
    tinygltf::Model g;
    std::string err, warn;
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    bool ok = false;
    if (binary) {
        std::uint32_t claimed = 0;
        if (bytes.size() >= 12) std::memcpy(&claimed, bytes.data() + 8, 4);
        // The 12 byte header of a binary glTF ends with the total length, at offset 8. A file of
        // 1000 bytes claiming 1200 is refused here with a clear message; one longer than claimed
        // passes this test. Below 12 bytes the length is not read and the message shows 0.
        if (bytes.size() < 12 || claimed > bytes.size())
            return Fail(ErrorCode::Damaged, source.display + ": the file is " + std::to_string(bytes.size()) +
                                                " bytes but its header claims " + std::to_string(claimed) +
                                                " (truncated); the model was not loaded");
        ok = loader.LoadBinaryFromMemory(&g, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()), folder);
    } else {
        ok = loader.LoadASCIIFromString(&g, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<unsigned>(bytes.size()), folder);
    }
    if (!ok) {
        while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
        return Fail(ErrorCode::Damaged,
                    source.display + ": not a readable glTF file: " + (err.empty() ? "unknown" : err));
    }
    Reader r{g, source, {}};
    ModelData data;
    // The order matters: ReadSkins looks into the nodes and meshes already read, and ReadClips
    // needs the final node names. The chain stops at the first failure, and the partly filled data
    // is dropped.
    if (!r.ReadNodes(data) || !r.ReadMeshes(data) || !r.ReadMaterials(data) || !r.ReadSkins(data) || !r.ReadClips(data))
        return Fail(ErrorCode::Damaged, source.display + ": " + r.error + "; the model was not loaded");
    return data;
}

Result<ModelData> ReadModelFile(const std::string& file, const ModelSource& source) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(ErrorCode::NotFound, source.display + ": cannot read the model file");
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // is passed on and refused by ReadModel.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadModel(bytes, source);
}

}  // namespace engine
