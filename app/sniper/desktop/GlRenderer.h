#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/GlSkinning.h"
#include "desktop/GlyphAtlas.h"
#include "engine/base/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Canvas;
class Light;
class Mesh;
class Object;
class Renderer;
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace sniper {

/// Draws the world's render state with OpenGL 3.3 core (a current context is needed for every
/// call): each camera in order with its clear flags, viewport, field of view and culling mask;
/// mesh, skinned and sprite renderers, world text, particles, trails and lines; fog and one
/// directional light with its shadow map; the sky where a camera clears to the skybox; then
/// world-space canvases with their camera and the screen canvases on top (CanvasDrawer).
/// Uploads textures once by instance id and meshes once per content (copies of one shape share
/// their buffers, so their renderers share calls).
///
/// Each material slot draws its sub-mesh (the last sub-mesh again for slots past it, the last
/// material for sub-meshes past the slots) in its material's queue: opaque, then cut-out, then
/// transparent ones far to near, blended and without depth writes.
///
/// Draw calls stay few as a level grows: sub-meshes of one mesh and one texture go out in one
/// instanced call (model matrix, colour, texture scale and offset and flags per instance, so
/// each renderer's own material colour and property block still hold); opaque and cut-out ones
/// group across the whole list, transparent ones only while their far-to-near order keeps them
/// together. The shadow map groups its casters by mesh alone. The batched pass grows its draw
/// while the texture, the clip and the matrix stay: texts sample the glyph atlas on a second
/// unit, so they join whatever texture the batch already has.
class GlRenderer {
public:
    /// One vertex of the batched (unlit) pass: position, texture coordinate, colour; `coverage`
    /// is set by Triangles from its sampling.
    struct Vertex {
        float x, y, z, u, v;
        float r, g, b, a;
        float coverage = 0;
    };
    /// What the batched pass samples: a texture's colour, or the glyph atlas's coverage.
    enum class Sampling { Colour, Coverage };

    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Compiles the programs and reads the glyph atlas's font; ErrorCode::Failed when the driver
    /// refuses a program, the font's code (NotFound, Damaged) when it cannot be read.
    engine::Result<void> Init();
    /// Draws a whole frame into the default framebuffer of `width` × `height` pixels.
    void DrawFrame(int width, int height);

    /// Batched triangles (three vertices each) drawn with `matrix` (clip from the vertices'
    /// space) and `texture` (null: white) or the glyph atlas; the batch is flushed first only
    /// when it holds triangles of another texture (glyphs join any batch).
    void Triangles(const Vertex* vertices, std::size_t count, const engine::Texture2D* texture, Sampling sampling);
    /// The same with what a camera drew into `target` this frame (transparent where it drew nothing).
    void Triangles(const Vertex* vertices, std::size_t count, const engine::RenderTexture& target);
    /// A quad of four corners (bottom-left, top-left, top-right, bottom-right) with their uv.
    void Quad(const glm::vec3 corners[4], const glm::vec2 uv[4], engine::Color colour, const engine::Texture2D* texture,
              Sampling sampling);
    /// Sets the batched pass's matrix, depth use and fog (flushing what was batched) and ends
    /// any clip.
    void SetBatchState(const glm::mat4& matrix, bool depthTest, bool fog);
    /// Limits batched drawing to a rectangle of framebuffer pixels (origin bottom-left); none: all.
    /// Flushes only when the rectangle changes.
    void SetClip(bool on, int x = 0, int y = 0, int w = 0, int h = 0);
    void Flush();

    /// The glyph atlas texts draw with (DejaVu Sans unless content names another font).
    GlyphAtlas& atlas() { return atlas_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Draw calls of the last frame (for the developer window; desktop_tests pins them).
    int drawCalls() const { return drawCalls_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0, vertexCount = 0;
        std::vector<std::pair<int, int>> subMeshes;  // first index and index count of each
    };
    /// A mesh's upload: the shared one of its content when it had this shape (vertex and index
    /// counts; an edited mesh uploads again).
    struct MeshUse {
        std::uint64_t shape = 0;
        const GpuMesh* gpu = nullptr;
    };
    /// What one instance of an instanced mesh call reads (the lit program's per-instance attributes).
    struct Instance {
        float model[16];
        float colour[4];
        float st[4];     // texture scale xy, offset zw
        float flags[4];  // lit, alpha cut-off (negative: none), receives shadows, force field
    };
    /// Instances of one sub-mesh range and texture drawn in one call.
    struct Group {
        const GpuMesh* mesh;
        int first, count;  // index range
        unsigned texture;
        int pass;  // 0 opaque, 1 cut-out, 2 transparent
        std::vector<Instance> instances;
    };
    /// What the lit pass reads of this camera's shadow map.
    struct ShadowState {
        int mode = 0;  // 0 none, 1 hard, 2 soft
        glm::mat4 matrix{1.0f};
        float strength = 1.0f, normalBias = 0.0f;
    };
    struct GpuTexture {
        unsigned id = 0;
        int width = 0, height = 0;
        const void* data = nullptr;
    };
    /// A render texture's framebuffer: a colour texture and a depth buffer of its size.
    struct GpuTarget {
        unsigned fbo = 0, colour = 0, depth = 0;
        int width = 0, height = 0;
    };
    GpuTarget& Target(const engine::RenderTexture& texture);
    void BatchTexture(unsigned id);
    void DrawCamera(engine::Camera& camera);
    /// `camera` into `target`'s image, as it rendered this frame.
    void DrawCameraInto(engine::Camera& camera, const engine::RenderTexture& target);
    /// This frame's blits from `from` on, each reading the image the one before wrote, until one
    /// reaches the screen: a box blur of radius "_BlurSize" (texels of its source), else a copy.
    void ReplayBlits(const engine::RenderTexture* from);
    void DrawMeshes(engine::Camera& camera, const glm::mat4& viewProj, const glm::vec3& eye, float aspect);
    /// Renders the casters into the shadow map fitted to `camera`'s view; what the lit pass reads.
    ShadowState DrawShadowMap(engine::Camera& camera, const engine::Light& light, std::vector<Group>& casters,
                              float aspect);
    /// Uploads every group's instances and issues one instanced call a group with the bound
    /// program (transparent groups without depth writes).
    void DrawGroups(const std::vector<Group>& groups);
    void DrawSky(const glm::mat4& viewProj, const glm::vec3& eye);
    void DrawWorldBatched(engine::Camera& camera, const glm::mat4& viewProj);
    const GpuMesh* Upload(const engine::Mesh& mesh);
    unsigned TextureId(const engine::Texture2D* texture);
    unsigned AtlasId();
    void SetFogUniforms(unsigned program, const glm::vec3& eye);
    GlSkinning::Look SkinnedLook(engine::Renderer& r, int slot);

    unsigned litProgram_ = 0, batchProgram_ = 0, blitProgram_ = 0, blitVao_ = 0;
    unsigned shadowProgram_ = 0, skyProgram_ = 0, shadowFbo_ = 0, shadowTex_ = 0;
    int shadowSize_ = 0;
    unsigned batchVao_ = 0, batchVbo_ = 0, instanceVbo_ = 0;
    unsigned white_ = 0, atlasTex_ = 0;
    std::unordered_map<int, MeshUse> meshes_;
    std::unordered_map<std::uint64_t, GpuMesh> shared_;  // by content hash
    std::unordered_map<int, GpuTexture> textures_;
    std::unordered_map<int, GpuTarget> targets_;
    bool toTarget_ = false;  // the camera being drawn draws into a render texture
    std::vector<Vertex> batch_;
    std::vector<Instance> instances_;
    unsigned batchTexture_ = 0;  // the colour texture of the batch's textured triangles
    bool batchHasColour_ = false, batchHasCoverage_ = false;
    struct ClipRect {
        bool on = false;
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const ClipRect&) const = default;
    } clip_;
    glm::mat4 batchMatrix_{1.0f};
    glm::vec3 eye_{0.0f};
    bool batchFog_ = true;
    GlyphAtlas atlas_;
    GlSkinning skinning_;
    int width_ = 0, height_ = 0, drawCalls_ = 0;
};

}  // namespace sniper
