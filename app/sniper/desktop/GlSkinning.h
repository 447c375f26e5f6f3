#pragma once
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Matrix4x4.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace sniper {

/// Skinned bodies on the GPU: each vertex carries up to four bone indices and weights, and the
/// vertex program blends the renderer's bone palette (SkinnedMeshRenderer::BoneMatrices, one
/// uniform block of up to kMaxBones matrices) before the model matrix. Each sub-mesh draws with
/// its own slot's look; bones past the palette keep their bind pose (reported once per mesh).
/// Keeps its uploads by mesh id.
class GlSkinning {
public:
    static constexpr int kMaxBones = 128;

    /// How one sub-mesh of a body looks (filled in by the renderer from the slot's material).
    struct Look {
        float colour[4] = {1, 1, 1, 1};
        float st[4] = {1, 1, 0, 0};  // texture scale xy, offset zw
        float lit = 1;
        unsigned texture = 0;
        bool transparent = false;
    };
    /// One body to draw this pass: its renderer, object-to-world matrix and a look per sub-mesh.
    struct Body {
        engine::SkinnedMeshRenderer* renderer = nullptr;
        glm::mat4 model{1.0f};
        std::vector<Look> looks;
    };

    GlSkinning() = default;
    ~GlSkinning();
    GlSkinning(const GlSkinning&) = delete;
    GlSkinning& operator=(const GlSkinning&) = delete;

    /// The vertex program: link it with the lit meshes' fragment program, so both shade alike.
    static const char* VertexShader();
    /// Takes over the linked program and makes the palette's buffer.
    void Init(unsigned program);
    /// The program, for the light and fog uniforms the fragment program shares with lit meshes.
    unsigned program() const { return program_; }
    /// Draws the opaque (or the transparent) sub-meshes of `bodies` with `viewProj`; the
    /// program's light and fog uniforms must be set. Returns the draw calls made.
    int Draw(const std::vector<Body>& bodies, const glm::mat4& viewProj, bool transparent);

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<int> firstIndex, indexCount;  // per sub-mesh
        std::size_t vertexCount = 0, shape = 0;
    };
    const GpuMesh* Upload(const engine::Mesh& mesh);

    unsigned program_ = 0, paletteBuffer_ = 0;
    int uModel_ = -1, uViewProj_ = -1, uColour_ = -1, uSt_ = -1, uLit_ = -1;
    std::unordered_map<int, GpuMesh> meshes_;
    std::vector<engine::Matrix4x4> palette_;
    std::vector<glm::mat4> bones_;
    std::vector<int> reported_;  // mesh ids whose bones outnumber the palette
};

}  // namespace sniper
