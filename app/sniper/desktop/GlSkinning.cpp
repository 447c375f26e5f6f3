/*
 * Skins bodies on the GPU: the vertex program blends up to four bone matrices per vertex, read
 * from one uniform buffer that all bodies share. Init must run before Draw, with a linked program
 * that uses kSkinnedVs. Draw then uploads each mesh through Upload when its id is new or its
 * counts changed, overwrites the palette buffer with that body's bones and issues one call per
 * slot in the requested pass. Every GL call here, those of the destructor included, needs the
 * context current.
 */
#include "desktop/GlSkinning.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace sniper {
namespace {

using namespace engine;

// The lit meshes' varyings, so their fragment program shades skinned bodies too. Weights are
// renormalised: a file's weights may not sum to exactly 1.
constexpr const char* kSkinnedVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in uvec4 aBones;
layout(location = 4) in vec4 aWeights;
layout(std140) uniform Palette { mat4 uBones[128]; };
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform vec4 uST;
uniform float uLit;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
out vec3 vFieldNormal;
flat out vec4 vColor;
flat out vec4 vFlags;  // lit, no alpha cut-off, receives shadows, no force field
void main() {
    float total = aWeights.x + aWeights.y + aWeights.z + aWeights.w;
    vec4 w = total > 0.0 ? aWeights / total : vec4(1.0, 0.0, 0.0, 0.0);
    mat4 skin = uBones[aBones.x] * w.x + uBones[aBones.y] * w.y + uBones[aBones.z] * w.z + uBones[aBones.w] * w.w;
    vec4 world = uModel * skin * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel) * mat3(skin) * aNormal;
    vUv = aUv * uST.xy + uST.zw;
    vColor = uColor;
    vFieldNormal = vNormal;
    vFlags = vec4(uLit, -1.0, 1.0, 0.0);
    gl_Position = uViewProj * world;
})";

// GL takes a byte offset into the bound buffer through a pointer parameter, so the number is
// passed as an address that nothing here dereferences.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Interleaved vertex as it lies in the vertex buffer, its fields in the order of shader locations
// 0 to 4. The attribute pointers in Upload take their offsets and stride from this struct, so a
// changed type or element count must be matched there and in kSkinnedVs.
struct SkinnedVertex {
    float position[3], normal[3], uv[2];
    std::uint16_t bones[4];
    float weights[4];
};

}  // namespace

const char* GlSkinning::VertexShader() { return kSkinnedVs; }

// Also deletes the program handed to Init, so the caller must not delete it. An object that was
// never initialised and uploaded nothing makes no GL call here.
GlSkinning::~GlSkinning() {
    for (auto& [id, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    if (paletteBuffer_) glDeleteBuffers(1, &paletteBuffer_);
    if (program_) glDeleteProgram(program_);
}

void GlSkinning::Init(unsigned program) {
    program_ = program;
    // Binding point 1 must match the glBindBufferBase call in Draw, or the shader would not read
    // this palette.
    glUniformBlockBinding(program_, glGetUniformBlockIndex(program_, "Palette"), 1);
    glGenBuffers(1, &paletteBuffer_);
    glBindBuffer(GL_UNIFORM_BUFFER, paletteBuffer_);
    // Allocated once at full size, 128 matrices of 64 bytes or 8192 bytes, so that Draw can
    // replace just the front part for a smaller skeleton and never writes past the end.
    glBufferData(GL_UNIFORM_BUFFER, kMaxBones * sizeof(glm::mat4), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    uModel_ = glGetUniformLocation(program_, "uModel");
    uViewProj_ = glGetUniformLocation(program_, "uViewProj");
    uColour_ = glGetUniformLocation(program_, "uColor");
    uSt_ = glGetUniformLocation(program_, "uST");
    uLit_ = glGetUniformLocation(program_, "uLit");
    bones_.reserve(kMaxBones);
}

// Returns null for a mesh without vertices or indices. Otherwise the entry stays in meshes_, whose
// elements keep their address when others are added, so the pointer survives later uploads.
const GlSkinning::GpuMesh* GlSkinning::Upload(const Mesh& mesh) {
    if (mesh.vertices.empty()) return nullptr;
    std::size_t indices = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) indices += mesh.GetTriangles(s).size();
    if (indices == 0) return nullptr;
    // A key made of the two counts: 100 vertices and 300 indices give 100 * 1000003 + 300 =
    // 100000600. Vertex values do not enter it, so data changed under the same counts keeps the
    // earlier upload.
    const std::size_t shape = mesh.vertices.size() * 1000003u + indices;
    GpuMesh& g = meshes_[mesh.GetInstanceID()];
    if (g.vao && g.shape == shape) return &g;
    // A changed shape keeps its GL names, and the glBufferData calls below replace the contents.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    g.shape = shape;
    std::vector<Vector3> normals = mesh.normals;
    // The vertex loop reads normals[i] for every vertex, so a list of another length cannot be
    // used. The mesh is const, hence the temporary copy.
    if (normals.size() != mesh.vertices.size()) {  // made smooth, as for plain meshes
        Mesh copy;
        copy.vertices = mesh.vertices;
        copy.setTriangles(mesh.triangles());
        copy.RecalculateNormals();
        normals = copy.normals;
    }
    const int bones = static_cast<int>(mesh.bindposes.size());
    std::vector<SkinnedVertex> data(mesh.vertices.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        SkinnedVertex& v = data[i];
        const Vector3 p = mesh.vertices[i], n = normals[i];
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
        // Starts with the full weight on bone 0, which is what a vertex past the end of
        // boneWeights keeps.
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {0, 0, 0, 0}, {1, 0, 0, 0}};
        if (i >= mesh.boneWeights.size()) continue;
        const BoneWeight& w = mesh.boneWeights[i];
        for (int k = 0; k < 4; ++k) {
            // An index past the palette (or the bones) holds that share in the bind pose: slot 0
            // of the palette is never relied on for it, so weight it out instead.
            const int b = w.boneIndex[k];
            // With 40 bind poses index 40 is refused; with 200, index 127 is the last one
            // accepted. The shader divides by the sum that remains, so weights 0.5, 0.3 and 0.2
            // with the last dropped act as 0.625 and 0.375.
            const bool usable = b >= 0 && b < std::min(bones, kMaxBones);
            v.bones[k] = static_cast<std::uint16_t>(usable ? b : 0);
            v.weights[k] = usable ? w.weight[k] : 0.0f;
        }
    }
    std::vector<std::uint32_t> idx;
    idx.reserve(indices);
    // An upload that replaces an older shape finds the old ranges here, and appending to them
    // would shift every sub-mesh.
    g.firstIndex.clear();
    g.indexCount.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        // Sub-meshes lie end to end in one index buffer: sizes 6 and 9 give first indices 0 and 6
        // with counts 6 and 9.
        g.firstIndex.push_back(static_cast<int>(idx.size()));
        // An index outside the vertices becomes 0, which keeps the GPU within the vertex buffer
        // and the counts unchanged.
        for (int i : mesh.GetTriangles(s))
            idx.push_back(i >= 0 && i < static_cast<int>(data.size()) ? static_cast<std::uint32_t>(i) : 0u);
        g.indexCount.push_back(static_cast<int>(idx.size()) - g.firstIndex.back());
    }
    // The vertex array must be bound first, because it records the index buffer and the attribute
    // pointers set below.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(SkinnedVertex)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(SkinnedVertex);
    for (GLuint a = 0; a < 5; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(SkinnedVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(SkinnedVertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(SkinnedVertex, uv)));
    // The integer variant is required for the shader's uvec4; glVertexAttribPointer would hand
    // over floats.
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_SHORT, stride, BufferOffset(offsetof(SkinnedVertex, bones)));
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(SkinnedVertex, weights)));
    glBindVertexArray(0);
    g.vertexCount = data.size();
    return &g;
}

// Draws one pass over the bodies, in list order; the caller runs it once for opaque and once for
// transparent looks.
int GlSkinning::Draw(const std::vector<Body>& bodies, const glm::mat4& viewProj, bool transparent) {
    int calls = 0;
    bool started = false;
    for (const Body& body : bodies) {
        const Mesh* mesh = body.renderer->sharedMesh.get();
        const GpuMesh* g = mesh ? Upload(*mesh) : nullptr;
        if (!g) continue;
        auto wanted = [&](std::size_t s) { return s < body.looks.size() && body.looks[s].transparent == transparent; };
        bool any = false;
        for (std::size_t s = 0; s < body.looks.size(); ++s) any = any || wanted(s);
        if (!any) continue;
        // Shared state is set at the first body that has something to draw, so a pass without one
        // leaves the program and the depth mask alone.
        if (!started) {
            started = true;
            glUseProgram(program_);
            glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
            glBindBufferBase(GL_UNIFORM_BUFFER, 1, paletteBuffer_);
            glActiveTexture(GL_TEXTURE0);
            glDepthMask(transparent ? GL_FALSE : GL_TRUE);
        }
        body.renderer->BoneMatrices(palette_);
        const std::vector<Matrix4x4>& palette = palette_;
        if (palette.size() > static_cast<std::size_t>(kMaxBones) &&
            std::find(reported_.begin(), reported_.end(), mesh->GetInstanceID()) == reported_.end()) {
            reported_.push_back(mesh->GetInstanceID());
            Log::Warning("'" + body.renderer->gameObject()->name() + "': mesh '" + mesh->name() + "' has " +
                         std::to_string(palette.size()) + " bones; the window skins the first " +
                         std::to_string(kMaxBones));
        }
        // The matrix count is held between 1 and 128: an empty palette sends one identity, 40
        // bones send 40 and 200 send 128.
        bones_.assign(std::max<std::size_t>(1, std::min<std::size_t>(palette.size(), kMaxBones)), glm::mat4(1.0f));
        for (std::size_t b = 0; b < palette.size() && b < bones_.size(); ++b)
            std::copy_n(palette[b].m, 16, glm::value_ptr(bones_[b]));  // both column-major
        // Each body overwrites the same buffer, so this has to stay between the previous body's
        // draw calls and its own.
        glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(bones_.size() * sizeof(glm::mat4)),
                        bones_.data());
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(body.model));
        glBindVertexArray(g->vao);
        const std::size_t subs = g->indexCount.size();
        for (std::size_t s = 0; s < body.looks.size() && subs > 0; ++s) {
            // Four looks on a mesh of two sub-meshes draw sub-meshes 0, 1, 1 and 1.
            const std::size_t sub = std::min(s, subs - 1);  // a slot past the sub-meshes redraws the last
            if (!wanted(s) || g->indexCount[sub] == 0) continue;
            const Look& look = body.looks[s];
            glUniform4fv(uColour_, 1, look.colour);
            glUniform4fv(uSt_, 1, look.st);
            glUniform1f(uLit_, look.lit);
            glBindTexture(GL_TEXTURE_2D, look.texture);
            // The offset is in bytes, four per index: a first index of 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, g->indexCount[sub], GL_UNSIGNED_INT,
                           BufferOffset(static_cast<std::size_t>(g->firstIndex[sub]) * 4));
            ++calls;
        }
    }
    // Depth writes go back on, since a mask left off would also stop later depth clears.
    if (started) {
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
    }
    return calls;
}

}  // namespace sniper
