/*
 * Draws the engine's scene with OpenGL: for each frame it walks the live cameras, uploads the
 * meshes and textures they show, and issues the calls. DrawFrame runs the cameras that have a
 * target texture first, then those of the screen, then the screen canvases. Each camera clears its
 * viewport, may paint a sky, draws instanced meshes (DrawMeshes, with a shadow map made on the
 * way) and then blended quads and ribbons. Those last go through one triangle batch that Flush
 * sends out, so a change of matrix, clip or texture has to flush first. GL objects are made once
 * and cached by instance id or content, and a current GL context is needed throughout. Methods
 * that change the depth mask, framebuffer or active texture unit put them back, as the next step
 * relies on it.
 */
#include "desktop/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/CanvasDrawer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

namespace sniper {
namespace {

// OpenGL takes a byte offset into the bound buffer in a pointer argument.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

using namespace engine;

// Lit meshes: lambert from one directional light over the ambient colour, shadowed through the
// light's depth map, then fog by distance. Instanced: the model matrix, colour, texture transform
// and flags (lit, alpha cut-off, receives shadows, force field) come per instance.
// What every instanced mesh call feeds its vertex shader (Upload and DrawGroups lay it out).
constexpr const char* kMeshInputs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iST;
layout(location = 9) in vec4 iFlags;
uniform mat4 uViewProj;
)";
// Has no #version line because Init puts kMeshInputs in front of it. Its outputs must match the
// inputs of kLitFsHead by name and type, and the skinning vertex shader, linked with the same
// fragment text, has to supply them too. The flags are flat: they are per instance and must not be
// interpolated.
constexpr const char* kLitVs = R"(out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
out vec3 vFieldNormal;
flat out vec4 vColor;
flat out vec4 vFlags;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iModel) * aNormal;
    // A squashed field (a disc) needs its true normals for the rim to follow its shape.
    vFieldNormal = iFlags.w > 0.5 ? transpose(inverse(mat3(iModel))) * aNormal : vNormal;
    vUv = aUv * iST.xy + iST.zw;
    vColor = iColor;
    vFlags = iFlags;
    gl_Position = uViewProj * world;
})";

// Shared by the lit and batch fragment shaders, placed between their head and body, so uEye is
// declared here and not in the heads. The factor f is the share of the surface colour that
// survives: with linear fog from 10 to 110, a point 60 away gets (110 - 60) / 100 = 0.5. The max()
// avoids a division by zero when start and end are equal.
constexpr const char* kFogGlsl = R"(
uniform int uFogMode;
uniform vec4 uFogColor;
uniform vec3 uFogParams;  // start, end, density
uniform vec3 uEye;
vec3 Fog(vec3 colour, vec3 world) {
    if (uFogMode == 0) return colour;
    float d = length(world - uEye);
    float f = 1.0;
    if (uFogMode == 1) f = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    else if (uFogMode == 2) f = exp(-uFogParams.z * d);
    else f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
    return mix(uFogColor.rgb, colour, f);
}
)";

// The flags arrive as x lit, y alpha cut-off (negative means no test), z receives shadows, w force
// field. Cut-out pixels that pass the test become fully opaque. A force field's alpha is scaled by
// 0.3 facing the eye and by 1 at the rim; halfway, at facing 0.5, it is 0.3 + 0.7 × 0.25 = 0.475.
constexpr const char* kLitFsHead = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
in vec3 vFieldNormal;
flat in vec4 vColor;
flat in vec4 vFlags;
uniform sampler2D uTex;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform int uShadowMode;  // 0 none, 1 hard, 2 soft
uniform float uShadowStrength;
uniform float uShadowNormalBias;  // metres along the normal
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
)";
// Soft shadows: 3 x 3 bilinear compares (each already four taps) over the map.
constexpr const char* kLitFsBody = R"(
float Sunlit(vec3 world, vec3 n) {
    if (uShadowMode == 0 || vFlags.z < 0.5) return 1.0;
    vec4 p = uShadowMatrix * vec4(world + n * uShadowNormalBias, 1.0);
    vec3 q = p.xyz / p.w * 0.5 + 0.5;
    if (q.x <= 0.0 || q.x >= 1.0 || q.y <= 0.0 || q.y >= 1.0 || q.z >= 1.0) return 1.0;
    if (uShadowMode == 1) return texture(uShadowMap, q);
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) sum += texture(uShadowMap, vec3(q.xy + vec2(x, y) * texel, q.z));
    return sum / 9.0;
}
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (vFlags.y >= 0.0) {
        if (c.a < vFlags.y) discard;
        c.a = 1.0;
    }
    if (vFlags.x > 0.5) {
        vec3 n = normalize(vNormal);
        float lambert = max(dot(n, -uLightDir), 0.0);
        if (lambert > 0.0) lambert *= mix(1.0, Sunlit(vWorld, n), uShadowStrength);
        c.rgb *= uAmbient + uLightColor * lambert;
    }
    // A force field: faint where it faces the eye, its colour's own strength at the rim.
    if (vFlags.w > 0.5) {
        float facing = abs(dot(normalize(vFieldNormal), normalize(uEye - vWorld)));
        c.a *= 0.3 + 0.7 * pow(1.0 - facing, 2.0);
    }
    fragColor = vec4(Fog(c.rgb, vWorld), c.a);
})";

// The shadow map: depth only, cut-out instances tested against their texture's alpha.
constexpr const char* kShadowVs = R"(
out vec2 vUv;
flat out float vAlpha;
flat out float vCutoff;
void main() {
    vUv = aUv * iST.xy + iST.zw;
    vAlpha = iColor.a;
    vCutoff = iFlags.y;
    gl_Position = uViewProj * (iModel * vec4(aPos, 1.0));
})";
// Writes no colour, as the shadow framebuffer has only a depth attachment. With a negative cut-off
// the texture is not sampled at all, which is why opaque casters can bind the white texture and
// share a group.
constexpr const char* kShadowFs = R"(#version 330 core
in vec2 vUv;
flat in float vAlpha;
flat in float vCutoff;
uniform sampler2D uTex;
void main() {
    if (vCutoff >= 0.0 && texture(uTex, vUv).a * vAlpha < vCutoff) discard;
})";

// The sky: each pixel's view ray through the camera's inverse matrix, shaded from the ground
// colour below the horizon to the sky colour overhead, with a sun disc towards the light.
constexpr const char* kSkyFs = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform mat4 uInverseViewProj;
uniform vec3 uEye;
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;  // towards the sun
uniform vec3 uSunColor;
uniform float uSunSize;
void main() {
    vec4 far = uInverseViewProj * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 d = normalize(far.xyz / far.w - uEye);
    vec3 c = d.y >= 0.0 ? mix(uHorizon, uSky, pow(d.y, 0.6)) : mix(uHorizon, uGround, pow(-d.y, 0.4));
    float sun = dot(d, uSunDir);
    float edge = cos(uSunSize * 0.5);
    c += uSunColor * smoothstep(edge - 0.002, edge + 0.002, sun) + uSunColor * 0.25 * pow(max(sun, 0.0), 64.0);
    fragColor = vec4(c, 1.0);
})";

// There is no model matrix here: positions come in already placed, in world space for a camera or
// in pixels for the screen canvases, and uMatrix takes them to clip space. The coverage flag is
// flat, so the three vertices of a triangle must agree on it; Triangles sees to that.
constexpr const char* kBatchVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aCoverage;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
flat out float vCoverage;
void main() {
    vUv = aUv;
    vColor = aColor;
    vCoverage = aCoverage;
    vWorld = aPos;
    gl_Position = uMatrix * vec4(aPos, 1.0);
})";
// Two samplers let images and glyphs share one draw call. Both are read at the same uv and the
// coverage flag picks which result counts.
constexpr const char* kBatchFsHead = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
flat in float vCoverage;
uniform sampler2D uTex;
uniform sampler2D uAtlas;
out vec4 fragColor;
)";
// Glyph triangles take their alpha from the atlas's coverage, the others multiply the texture.
constexpr const char* kBatchFsBody = R"(
void main() {
    vec4 t = texture(uTex, vUv);
    float coverage = texture(uAtlas, vUv).r;
    vec4 c = vCoverage > 0.5 ? vec4(vColor.rgb, vColor.a * coverage) : t * vColor;
    fragColor = vec4(Fog(c.rgb, vWorld), c.a);
})";

// Blits: one triangle over the whole target; a box of (2r + 1)² texels of the source, r = 0 a copy.
constexpr const char* kBlitVs = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The cost grows with the square of the radius: 2 takes 25 samples a pixel, 12 takes 625. Alpha is
// written as 1, so the result is opaque whatever the source held. The sky shader uses the same
// vertex program.
constexpr const char* kBlitFs = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform int uRadius;
void main() {
    vec2 texel = 1.0 / vec2(textureSize(uSource, 0));
    vec4 sum = vec4(0.0);
    for (int y = -uRadius; y <= uRadius; ++y)
        for (int x = -uRadius; x <= uRadius; ++x) sum += texture(uSource, vUv + vec2(x, y) * texel);
    float n = float(2 * uRadius + 1);
    fragColor = vec4((sum / (n * n)).rgb, 1.0);
}
)";

// Returns a shader name that the caller must delete. On failure the shader is deleted here and the
// driver's log, cut to fit 1024 bytes, goes into the error.
engine::Result<unsigned> Compile(GLenum kind, const std::string& source) {
    const unsigned s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        return engine::Fail(engine::ErrorCode::Failed, std::string("a shader did not compile: ") + log);
    }
    return s;
}

// Compiles both stages and joins them; the caller owns the program that comes back. Neither shader
// outlives the call, on success or on any failure.
engine::Result<unsigned> Link(const std::string& vs, const std::string& fs) {
    engine::Result<unsigned> compiledV = Compile(GL_VERTEX_SHADER, vs);
    if (!compiledV) return compiledV;
    engine::Result<unsigned> compiledF = Compile(GL_FRAGMENT_SHADER, fs);
    if (!compiledF) {
        // The vertex shader already exists when the fragment shader fails, so it has to be
        // released on this path.
        glDeleteShader(*compiledV);
        return compiledF;
    }
    const unsigned v = *compiledV, f = *compiledF;
    const unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deleting an attached shader only marks it: GL keeps it until the program goes, so this can
    // come before the link status is read.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        return engine::Fail(engine::ErrorCode::Failed, std::string("a shader program did not link: ") + log);
    }
    return p;
}

glm::vec3 V(Vector3 v) { return {v.x, v.y, v.z}; }

// Object to world: the transform's world pose and lossy scale.
glm::mat4 ModelOf(const Transform& t) {
    // glm's quaternion constructor takes w first, so the parts are reordered here. The product
    // below applies from right to left: scale, then rotation, then translation.
    const Quaternion q = t.rotation();
    const glm::mat4 r = glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    return glm::translate(glm::mat4(1.0f), V(t.position())) * r * glm::scale(glm::mat4(1.0f), V(t.lossyScale()));
}

// The camera looks along its +z with +y up (left-handed); clip w is the distance in front.
glm::mat4 ProjectionOf(const Camera& c, float aspect) {
    // The far plane is kept at least a millimetre beyond the near one, because both projections
    // divide by f - n.
    const float n = c.nearClipPlane, f = std::max(c.farClipPlane, n + 1e-3f);
    glm::mat4 p(0.0f);
    if (c.orthographic) {
        // orthographicSize is half the visible height: size 5 at aspect 2 shows 10 units up and 20
        // across. The z terms send depth n to -1 and f to 1, GL's clip range.
        const float h = c.orthographicSize, w = h * aspect;
        p[0][0] = 1.0f / w;
        p[1][1] = 1.0f / h;
        p[2][2] = 2.0f / (f - n);
        p[3][2] = -(f + n) / (f - n);
        p[3][3] = 1.0f;
        return p;
    }
    // The field of view is vertical: 60 degrees gives t = 1 / tan(30°) ≈ 1.73, and dividing by the
    // aspect narrows x to match. At z = n the depth row gives -n, which over w = n is -1; at z = f
    // it gives f / f = 1.
    const float t = 1.0f / std::tan(glm::radians(c.fieldOfView) * 0.5f);
    p[0][0] = t / aspect;
    p[1][1] = t;
    p[2][2] = (f + n) / (f - n);
    p[3][2] = -2.0f * f * n / (f - n);
    // This puts the view-space z into w with a plus sign, since the camera looks along +z. glm's
    // default perspective matrices look along -z and could not be swapped in here.
    p[2][3] = 1.0f;
    return p;
}

// The inverse of the camera's pose. The transform's scale is left out, so a scaled parent does not
// stretch the picture.
glm::mat4 ViewOf(const Camera& c) {
    const Transform& t = *c.transform();
    const Quaternion q = t.rotation();
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), V(t.position())) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    return glm::inverse(pose);
}

// The mask has one bit a layer. With mask 5 (binary 101) layers 0 and 2 are seen and an object on
// layer 1 is culled.
bool Culled(const Camera& camera, const GameObject& go) { return ((camera.cullingMask >> go.layer()) & 1) == 0; }

// Decided by parts of the shader's name, so a new unlit shader has to contain one of these strings
// to skip lighting. No material counts as lit.
bool IsUnlit(const Material* m) {
    if (!m) return false;
    const std::string& s = m->shader;
    return s.find("Unlit") != std::string::npos || s.find("UI/") != std::string::npos ||
           s.find("Sprites/") != std::string::npos || s.find("Particles/") != std::string::npos;
}

// Camera-facing ribbon through `points` with per-point width and colour.
void Ribbon(GlRenderer& r, const std::vector<glm::vec3>& points, const std::vector<float>& widths,
            const std::vector<Color>& colours, const glm::vec3& eye) {
    // Each segment becomes a quad of two triangles, turned on its own towards the eye; neighbours
    // are not mitred. `widths` and `colours` need an entry for each point. The triangles join the
    // current batch, so they are drawn with whatever matrix and depth state it has.
    std::vector<GlRenderer::Vertex> tris;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 a = points[i], b = points[i + 1];
        const glm::vec3 along = b - a;
        // Two points in the same place have no direction, and normalising their zero cross product
        // would give NaN. The limit is on the squared length, so it stands for a millionth of a
        // unit.
        if (glm::dot(along, along) < 1e-12f) continue;
        glm::vec3 side = glm::cross(along, eye - (a + b) * 0.5f);
        // A segment pointing straight at the eye has no sideways direction either; world up stands
        // in so that the normalise below stays defined.
        if (glm::dot(side, side) < 1e-12f) side = glm::vec3(0, 1, 0);
        side = glm::normalize(side);
        const glm::vec3 sa = side * (widths[i] * 0.5f), sb = side * (widths[i + 1] * 0.5f);
        const Color ca = colours[i], cb = colours[i + 1];
        auto vx = [](glm::vec3 p, Color c) {
            // The uv is fixed because the ribbon uses the white texture, and coverage is not given
            // because Triangles fills it in.
            return GlRenderer::Vertex{p.x, p.y, p.z, 0.5f, 0.5f, c.r, c.g, c.b, c.a};
        };
        tris.insert(tris.end(),
                    {vx(a - sa, ca), vx(a + sa, ca), vx(b + sb, cb), vx(a - sa, ca), vx(b + sb, cb), vx(b - sb, cb)});
    }
    if (!tris.empty()) r.Triangles(tris.data(), tris.size(), nullptr, GlRenderer::Sampling::Colour);
}

}  // namespace

GlRenderer::GlRenderer() = default;

// Needs the GL context still current. The meshes are freed through shared_, which holds the GL
// names; the entries in meshes_ only point into it, so walking those would delete a shared mesh
// more than once.
GlRenderer::~GlRenderer() {
    for (auto& [content, m] : shared_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    if (white_) glDeleteTextures(1, &white_);
    if (atlasTex_) glDeleteTextures(1, &atlasTex_);
    if (batchVao_) glDeleteVertexArrays(1, &batchVao_);
    if (batchVbo_) glDeleteBuffers(1, &batchVbo_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (litProgram_) glDeleteProgram(litProgram_);
    if (shadowProgram_) glDeleteProgram(shadowProgram_);
    if (skyProgram_) glDeleteProgram(skyProgram_);
    if (shadowTex_) glDeleteTextures(1, &shadowTex_);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (batchProgram_) glDeleteProgram(batchProgram_);
    if (blitProgram_) glDeleteProgram(blitProgram_);
    if (blitVao_) glDeleteVertexArrays(1, &blitVao_);
}

// Call once with a current GL 3.3 context, before any drawing. Stops at the first program that
// fails and returns its error; programs linked by then are already in members and are released by
// the destructor.
engine::Result<void> GlRenderer::Init() {
    const std::string litFs = std::string(kLitFsHead) + kFogGlsl + kLitFsBody;
    const engine::Result<unsigned> lit = Link(std::string(kMeshInputs) + kLitVs, litFs);
    if (!lit) return lit.error();
    litProgram_ = *lit;
    // Linked with the same fragment text as the plain meshes, so skinned and instanced surfaces
    // are lit, shadowed and fogged alike. The program is handed to skinning_, and DrawMeshes
    // reaches it there to set its uniforms.
    const engine::Result<unsigned> skinned = Link(GlSkinning::VertexShader(), litFs);
    if (!skinned) return skinned.error();
    skinning_.Init(*skinned);
    const engine::Result<unsigned> batch = Link(kBatchVs, std::string(kBatchFsHead) + kFogGlsl + kBatchFsBody);
    if (!batch) return batch.error();
    batchProgram_ = *batch;
    const engine::Result<unsigned> blit = Link(kBlitVs, kBlitFs);
    if (!blit) return blit.error();
    blitProgram_ = *blit;
    const engine::Result<unsigned> shadow = Link(std::string(kMeshInputs) + kShadowVs, kShadowFs);
    if (!shadow) return shadow.error();
    shadowProgram_ = *shadow;
    const engine::Result<unsigned> sky = Link(kBlitVs, kSkyFs);
    if (!sky) return sky.error();
    skyProgram_ = *sky;
    // This vertex array stays empty. The blit and sky shaders build their triangle from
    // gl_VertexID, but a core profile refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &blitVao_);
    glGenVertexArrays(1, &batchVao_);
    glGenBuffers(1, &batchVbo_);
    glBindVertexArray(batchVao_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
    glEnableVertexAttribArray(0);
    // A batch vertex is ten floats: position at 0, uv at 3, colour at 5, coverage at 9. The
    // offsets must follow the field order of Vertex. The array remembers the buffer bound at each
    // of these calls, so Flush need not set the pointers again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(5 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(9 * sizeof(float)));
    glBindVertexArray(0);
    glGenBuffers(1, &instanceVbo_);
    // A single white pixel stands in where there is no texture. Multiplying by it changes nothing,
    // so the shaders need no untextured case.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The font comes last and is required: without it Init fails, with a hint about the package
    // added to the message.
    if (engine::Result<void> font = atlas_.Load(GlyphAtlas::kDefaultFont); !font) {
        engine::Error error = std::move(font).error();
        error.message += " (install fonts-dejavu-core)";
        return error;
    }
    return engine::Ok();
}

// Gives the GL texture for an engine texture, uploading when needed; null or empty ones get the
// white pixel. An upload leaves the texture bound on the active unit, so callers bind what they
// want after this call.
unsigned GlRenderer::TextureId(const Texture2D* texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
    // On first sight this creates an entry with id 0, which the test below reads as not uploaded.
    GpuTexture& t = textures_[texture->GetInstanceID()];
    // An upload is reused while the size and the address of the pixel data stay the same; a change
    // in either sends the whole image again under the same GL name, so ids held elsewhere remain
    // good.
    if (t.id && t.width == texture->width() && t.height == texture->height() && t.data == texture->pixels().data())
        return t.id;
    if (!t.id) glGenTextures(1, &t.id);
    t.width = texture->width();
    t.height = texture->height();
    t.data = texture->pixels().data();
    // Rows are stored top first; uv v = 0 is the bottom, so the bottom row goes first.
    const std::size_t row = static_cast<std::size_t>(t.width) * 4;
    // For a height of 4, source row 3 lands in row 0 and source row 0 in row 3. The pixels must be
    // tightly packed RGBA, four bytes each, which also satisfies GL's default row alignment.
    std::vector<std::uint8_t> flipped(texture->pixels().size());
    for (int y = 0; y < t.height; ++y)
        std::copy_n(texture->pixels().data() + static_cast<std::size_t>(t.height - 1 - y) * row, row,
                    flipped.data() + static_cast<std::size_t>(y) * row);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // No mipmaps are made, and GL's default minifying filter expects them; without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Tiling and scrolling push uv outside 0 to 1, so the image has to repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t.id;
}

// The glyph atlas texture, created on first use and sent again in full when glyphs have been added
// since. Flush calls this just before drawing, so glyphs added while text was being laid out are
// included.
unsigned GlRenderer::AtlasId() {
    if (!atlasTex_) {
        glGenTextures(1, &atlasTex_);
        glBindTexture(GL_TEXTURE_2D, atlasTex_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (atlas_.dirty) {
        glBindTexture(GL_TEXTURE_2D, atlasTex_);
        // The atlas has one byte a pixel, so its rows are read without padding. The default of 4
        // is put back afterwards because the other uploads count on it.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas_.pixels().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        atlas_.dirty = false;
    }
    return atlasTex_;
}

// Finds or makes the GPU copy of a mesh through two caches: meshes_ maps a mesh instance to its
// upload, shared_ maps a content hash to the buffers. Null means there is nothing to draw. The
// returned pointer goes into a map element, and those do not move as the map grows.
const GlRenderer::GpuMesh* GlRenderer::Upload(const Mesh& mesh) {
    const std::vector<int> indices = mesh.triangles();
    if (mesh.vertices.empty() || indices.empty()) return nullptr;
    // Vertex count in the high 32 bits, index count in the low ones: a cube of 24 vertices and 36
    // indices gives 24 × 2^32 + 36. While both counts hold, the mesh is taken as unchanged and its
    // content is not hashed again.
    const std::uint64_t shape = (static_cast<std::uint64_t>(mesh.vertices.size()) << 32) | indices.size();
    MeshUse& use = meshes_[mesh.GetInstanceID()];
    if (use.gpu && use.shape == shape) return use.gpu;
    // Meshes of the same content share one upload (objects often carry their own copy of a
    // primitive), so their renderers share one instanced call.
    Fnv1a64 content;
    auto bytes = [&](const auto& v) {
        // The length goes into the hash ahead of the data, so values cannot slide from one array
        // to the next and still hash the same.
        content.U64(v.size());
        if (!v.empty()) content.Bytes(v.data(), v.size() * sizeof(v[0]));
    };
    bytes(mesh.vertices);
    bytes(mesh.normals);
    bytes(mesh.uv);
    // Hashed one sub-mesh at a time: the same indices divided differently need different draw
    // ranges and so their own upload.
    for (int i = 0; i < mesh.subMeshCount(); ++i) bytes(mesh.GetTriangles(i));
    auto [found, fresh] = shared_.try_emplace(content.value());
    use = {shape, &found->second};
    if (!fresh) return use.gpu;
    GpuMesh& g = found->second;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    // Missing normals are made smooth here; missing uv read as (0, 0).
    std::vector<Vector3> normals = mesh.normals;
    // The normals are worked out on a copy, so the caller's mesh stays as it was. Any count other
    // than one a vertex is treated as missing.
    if (normals.size() != mesh.vertices.size()) {
        Mesh copy;
        copy.vertices = mesh.vertices;
        copy.setTriangles(indices);
        copy.RecalculateNormals();
        normals = copy.normals;
    }
    std::vector<float> data;
    data.reserve(mesh.vertices.size() * 8);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 p = mesh.vertices[i], n = normals[i];
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    std::vector<std::uint32_t> idx;
    idx.reserve(indices.size());
    // An index outside the vertex array is replaced by 0, so the GPU is not sent to read beyond
    // the buffer.
    for (int i : indices)
        idx.push_back(i >= 0 && i < static_cast<int>(mesh.vertices.size()) ? static_cast<std::uint32_t>(i) : 0u);
    // The vertex array must be bound before the index buffer, because that binding is stored in
    // it. It is unbound again below so that later buffer work cannot change it.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    for (int a = 0; a < 3; ++a) glEnableVertexAttribArray(static_cast<GLuint>(a));
    // Eight floats a vertex make the stride of 32 bytes: position at byte 0, normal at 12, uv at
    // 24.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, BufferOffset(0));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, BufferOffset(12));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, BufferOffset(24));
    // The per-instance attributes point into the instance buffer at each draw (DrawMeshes).
    for (GLuint a = 3; a <= 9; ++a) {
        glEnableVertexAttribArray(a);
        // A divisor of 1 moves these attributes on once an instance and not once a vertex.
        // Locations 3 to 6 are the four columns of the model matrix, 7 to 9 the colour, texture
        // transform and flags.
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    g.indexCount = static_cast<int>(idx.size());
    g.vertexCount = static_cast<int>(mesh.vertices.size());
    g.subMeshes.clear();
    // Each sub-mesh is kept as a first index and a count: 36 and 12 indices become (0, 36) and
    // (36, 12). This needs triangles() to list the sub-meshes one after another in order.
    int first = 0;
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        const int count = static_cast<int>(mesh.GetTriangles(i).size());
        g.subMeshes.emplace_back(first, count);
        first += count;
    }
    return &g;
}

// The program must already be in use, as glUniform writes to the current one. Mode 0 means no fog;
// otherwise the enum's own number is passed on, so it has to agree with the 1 and 2 that the
// shader's Fog tests for.
void GlRenderer::SetFogUniforms(unsigned program, const glm::vec3& eye) {
    const int mode = !RenderSettings::fog ? 0 : static_cast<int>(RenderSettings::fogMode);
    glUniform1i(glGetUniformLocation(program, "uFogMode"), mode);
    const Color fc = RenderSettings::fogColor;
    glUniform4f(glGetUniformLocation(program, "uFogColor"), fc.r, fc.g, fc.b, fc.a);
    glUniform3f(glGetUniformLocation(program, "uFogParams"), RenderSettings::fogStartDistance,
                RenderSettings::fogEndDistance, RenderSettings::fogDensity);
    glUniform3f(glGetUniformLocation(program, "uEye"), eye.x, eye.y, eye.z);
}

// Draws one whole frame into the default framebuffer, `width` by `height` pixels. The draw call
// counter starts again here, so it holds the last frame's total.
void GlRenderer::DrawFrame(int width, int height) {
    width_ = width;
    height_ = height;
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that a texture target collects proper coverage: a
    // half-transparent pixel over an empty one leaves 0.5, where the colour factors would leave
    // 0.5 × 0.5 = 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Cameras drawing into a texture go first, so a canvas shows their picture of this frame.
    const std::vector<Camera*> cameras = Camera::allCameras();
    for (Camera* camera : cameras) {
        const RenderTexture* texture = camera->targetTexture.get();
        if (!texture) continue;
        const GpuTarget& target = Target(*texture);
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        // DrawCamera sizes its viewport from these two members, so they hold the target's size
        // during the call and the window's again after the loop.
        width_ = target.width;
        height_ = target.height;
        toTarget_ = true;
        DrawCamera(*camera);
        toTarget_ = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    // Then the screen, in the order the cameras rendered this frame (a disabled one drawn from
    // another's post-render included); one that rendered into a texture it has let go of since
    // (a blur's source) shows only through that frame's blits.
    std::vector<Camera*> rendered;
    for (Camera* camera : Object::FindObjectsOfType<Camera>())
        if (camera->lastRender().frame == Time::frameCount()) rendered.push_back(camera);
    // The cameras are found in no useful order, so the recorded one is restored; a later camera
    // paints over an earlier one.
    std::sort(rendered.begin(), rendered.end(),
              [](const Camera* a, const Camera* b) { return a->lastRender().order < b->lastRender().order; });
    if (rendered.empty()) rendered = cameras;  // before the first rendered frame
    for (Camera* camera : rendered) {
        // A camera that still has its texture was drawn in the first loop and does not belong on
        // the screen.
        if (camera->targetTexture) continue;
        if (const RenderTexture* target = camera->lastRender().target;
            target != nullptr && camera->lastRender().frame == Time::frameCount()) {
            // The camera's picture has to be in the texture before the blits that read from it are
            // repeated.
            DrawCameraInto(*camera, *target);
            ReplayBlits(target);
        } else {
            DrawCamera(*camera);
        }
    }
    // The screen canvases over everything, in pixels with the origin at the bottom left.
    glViewport(0, 0, width, height);
    // glClear obeys the scissor rectangle, so one left on would limit the clear to part of the
    // window.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    // One unit is one pixel. Depth test and fog are off, so canvases cover each other purely in
    // the order they are drawn.
    SetBatchState(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1000.0f, 1000.0f),
                  false, false);
    CanvasDrawer(*this).DrawScreenCanvases();
    // What the canvases queued stays in the batch until this call; without it the last part of the
    // interface would be missing from the frame.
    Flush();
}

// Draws what one camera sees into the bound framebuffer. The order matters: clear, sky, meshes
// that fill the depth buffer, then blended things tested against it.
void GlRenderer::DrawCamera(Camera& camera) {
    const Rect r = camera.rect;
    // Both edges are rounded and the width is their difference, so cameras side by side leave no
    // gap. On 1001 pixels, two halves meet at 500.5, rounded to 501: one gets 501 pixels, the
    // other 500.
    const int x = static_cast<int>(std::lround(std::clamp(r.x, 0.0f, 1.0f) * static_cast<float>(width_)));
    const int y = static_cast<int>(std::lround(std::clamp(r.y, 0.0f, 1.0f) * static_cast<float>(height_)));
    const int w = static_cast<int>(std::lround(std::clamp(r.x + r.width, 0.0f, 1.0f) * static_cast<float>(width_))) - x;
    const int h =
        static_cast<int>(std::lround(std::clamp(r.y + r.height, 0.0f, 1.0f) * static_cast<float>(height_))) - y;
    // A rectangle wholly outside the target ends here, which also keeps the aspect below from
    // dividing by zero.
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport. Without the scissor a small inset camera would wipe the whole
    // target.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor;
            // A texture keeps the colour's alpha, so a preview stands on the window behind it.
            glClearColor(c.r, c.g, c.b, toTarget_ ? c.a : 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);  // the sky covers every pixel of the viewport
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const glm::mat4 viewProj = ProjectionOf(camera, aspect) * ViewOf(camera);
    const glm::vec3 eye = V(camera.transform()->position());
    // Kept for the batch: Flush measures fog from this point, and DrawWorldBatched turns its
    // ribbons towards it.
    eye_ = eye;
    if (camera.clearFlags == CameraClearFlags::Skybox) DrawSky(viewProj, eye);
    // Switched on only now because DrawSky turns depth testing off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes go first: the sprites, text and particles that follow test against their depth but
    // write none of their own.
    DrawMeshes(camera, viewProj, eye, aspect);
    DrawWorldBatched(camera, viewProj);
    glDisable(GL_DEPTH_TEST);
}

namespace {

// The light that shines and casts shadows: the first active directional one.
const Light* Sun() {
    for (Light* l : Object::FindObjectsOfType<Light>())
        if (l->isActiveAndEnabled() && l->type == LightType::Directional) return l;
    return nullptr;
}

int ShadowMapSize(const Light& l) {
    const int level = l.shadowResolution == LightShadowResolution::FromQualitySettings
                          ? static_cast<int>(QualitySettings::shadowResolution)
                          : static_cast<int>(l.shadowResolution);
    // Levels 0 to 3 give 512, 1024, 2048 and 4096 texels a side; numbers outside that range are
    // clamped to the nearest.
    return 512 << std::clamp(level, 0, 3);
}

// 0 opaque, 1 cut-out, 2 transparent: the material's mode; an opaque one whose colour is
// see-through blends as well, as the content's flat shadow discs rely on.
int PassOf(const Material* m, float alpha) {
    // No material counts as opaque. An opaque material with alpha 0.5 goes to pass 2, while a
    // cut-out one stays in pass 1 at any alpha. The numbers double as the sort order in
    // DrawMeshes.
    const BlendMode mode = m ? m->blendMode() : BlendMode::Opaque;
    if (mode == BlendMode::Transparent || (mode == BlendMode::Opaque && alpha < 0.999f)) return 2;
    return mode == BlendMode::Cutout ? 1 : 0;
}

}  // namespace

// Draws the camera's meshes in four steps: collect visible renderers, split them into one slot for
// each sub-mesh and material, sort the slots and merge equal ones into instanced groups, then make
// the shadow map and draw. Slots point into `items` and groups hold GpuMesh pointers, so `items`
// must not grow once slots exist.
void GlRenderer::DrawMeshes(Camera& camera, const glm::mat4& viewProj, const glm::vec3& eye, float aspect) {
    struct Item {
        Renderer* renderer;
        const GpuMesh* mesh;
        // The two are independent: a renderer set to ShadowsOnly casts without being drawn, one
        // set to Off is drawn without casting.
        bool drawn, casts;
        bool opaqueOnly = true;  // every slot opaque: it goes into the shadow map once, whole
    };
    std::vector<Item> items;
    std::unordered_map<const Mesh*, const GpuMesh*> uploaded;  // each mesh's indices read once a pass
    auto add = [&](Renderer* r, const Mesh* mesh) {
        if (!mesh || !r->isActiveAndEnabled() || Culled(camera, *r->gameObject())) return;
        // An empty mesh is remembered as null, so it too is tried only once in a pass.
        auto [at, fresh] = uploaded.try_emplace(mesh, nullptr);
        if (fresh) at->second = Upload(*mesh);
        if (!at->second) return;
        items.push_back({r, at->second, r->shadowCastingMode != ShadowCastingMode::ShadowsOnly,
                         r->shadowCastingMode != ShadowCastingMode::Off, true});
    };
    for (MeshRenderer* r : Object::FindObjectsOfType<MeshRenderer>()) {
        const MeshFilter* f = r->gameObject()->GetComponent<MeshFilter>();
        add(r, f ? f->sharedMesh.get() : nullptr);
    }
    // Skinned bodies are posed on the GPU (GlSkinning), opaque sub-meshes before the instanced
    // calls and transparent ones after them.
    std::vector<GlSkinning::Body> skinned;
    // Skinned bodies do not go into `items` and so are not among the shadow casters below; one set
    // to ShadowsOnly therefore has nothing to draw here.
    for (SkinnedMeshRenderer* r : Object::FindObjectsOfType<SkinnedMeshRenderer>()) {
        const Mesh* mesh = r->sharedMesh.get();
        if (!mesh || !r->isActiveAndEnabled() || Culled(camera, *r->gameObject())) continue;
        if (r->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        GlSkinning::Body& body = skinned.emplace_back();
        body.renderer = r;
        body.model = ModelOf(*r->transform());
        // As for plain meshes: a slot past the sub-meshes draws the last sub-mesh again.
        const int slots = std::max(mesh->subMeshCount(), static_cast<int>(r->sharedMaterials.size()));
        for (int slot = 0; slot < slots; ++slot) body.looks.push_back(SkinnedLook(*r, slot));
    }
    const Light* sun = Sun();
    // When this is false no casters are gathered, no map is drawn and the instances are marked as
    // not receiving shadows.
    const bool shadows =
        sun != nullptr && QualitySettings::shadows != ShadowQuality::Disable && QualitySettings::shadowDistance > 0;

    // One slot a draw: sub-mesh i with material i; past the sub-meshes a slot draws the last
    // sub-mesh again, past the materials a sub-mesh takes the last material.
    struct Slot {
        const Item* item;
        int subMesh, material, pass;
        float distance;
    };
    std::vector<Slot> slots;
    for (Item& it : items) {
        Renderer& r = *it.renderer;
        const int subs = static_cast<int>(it.mesh->subMeshes.size());
        const int mats = static_cast<int>(r.sharedMaterials.size());
        // Two sub-meshes with three materials give the (sub-mesh, material) pairs (0, 0), (1, 1),
        // (1, 2); three sub-meshes with one material give (0, 0), (1, 0), (2, 0).
        const int count = std::max({subs, mats, 1});
        // Negative means not measured yet. The bounds are asked for once a renderer, and only if
        // one of its slots is transparent.
        float distance = -1;
        for (int i = 0; i < count; ++i) {
            const int material = mats > 0 ? std::min(i, mats - 1) : -1;
            const Material* m = material >= 0 ? r.sharedMaterials[static_cast<std::size_t>(material)].get() : nullptr;
            const int pass = PassOf(m, r.EffectiveColor(material).a);
            if (pass == 2 && distance < 0) distance = glm::length(V(r.bounds().center) - eye);
            it.opaqueOnly = it.opaqueOnly && pass == 0;
            slots.push_back({&it, std::min(i, subs - 1), material, pass, distance});
        }
    }
    // Passes run opaque, cut-out, transparent. Stable, so slots that tie keep the order they were
    // found in and do not swap from frame to frame.
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        return a.pass == 2 && a.distance > b.distance;  // transparent ones far to near
    });

    // Builds the per-instance data of a slot and reports its texture through the second argument.
    // A value in the renderer's property block wins over the material's, so one object can differ
    // without a material of its own.
    auto instanceOf = [&](const Slot& s, unsigned& texture) {
        Renderer& r = *s.item->renderer;
        const Material* m = s.material >= 0 ? r.sharedMaterials[static_cast<std::size_t>(s.material)].get() : nullptr;
        const MaterialPropertyBlock& block = r.propertyBlock();
        const Color c = r.EffectiveColor(s.material);
        Object* tex =
            block.HasTexture("_MainTex") ? block.GetTexture("_MainTex") : (m ? m->GetTexture("_MainTex") : nullptr);
        Vector4 st{1, 1, 0, 0};
        if (block.HasVector("_MainTex_ST"))
            st = block.GetVector("_MainTex_ST");
        else if (m)
            st = {m->mainTextureScale().x, m->mainTextureScale().y, m->mainTextureOffset().x, m->mainTextureOffset().y};
        // A scrolling texture (the shield's) moves on top of the tiling.
        if (block.HasVector("_MainTexOffset")) {
            // The scroll is added, not swapped in: a material offset of 0.25 with a scroll of 0.5
            // samples from 0.75, and sums past 1 wrap as the texture repeats.
            const Vector4 scroll = block.GetVector("_MainTexOffset");
            st.z += scroll.x;
            st.w += scroll.y;
        }
        // The cast yields null when the object is not a Texture2D, and TextureId turns that into
        // the white pixel.
        texture = TextureId(dynamic_cast<Texture2D*>(tex));
        Instance in{};
        const glm::mat4 model = ModelOf(*r.transform());
        // glm stores matrices by column, which is the order in which attributes 3 to 6 read the
        // sixteen floats.
        std::copy_n(glm::value_ptr(model), 16, in.model);
        in.colour[0] = c.r;
        in.colour[1] = c.g;
        in.colour[2] = c.b;
        in.colour[3] = c.a;
        in.st[0] = st.x;
        in.st[1] = st.y;
        in.st[2] = st.z;
        in.st[3] = st.w;
        in.flags[0] = IsUnlit(m) ? 0.0f : 1.0f;
        // -1 switches the shader's alpha test off. Only cut-out slots carry a real threshold, 0.5
        // if the material does not set one.
        in.flags[1] = s.pass != 1 ? -1.0f : (m && m->HasProperty("_Cutoff") ? m->GetFloat("_Cutoff") : 0.5f);
        in.flags[2] = shadows && r.receiveShadows ? 1.0f : 0.0f;
        in.flags[3] = m && m->shader.find("ForceField") != std::string::npos ? 1.0f : 0.0f;
        return in;
    };
    // Opaque and cut-out slots join the first group of their kind (the depth test orders them),
    // transparent ones only the group just before them (their order is kept).
    auto place = [](std::vector<Group>& groups, Group key, const Instance& in) {
        // Everything that is fixed within one instanced call must match: the mesh, the index
        // range, the texture and the pass. Colour, tiling and flags travel with the instance and
        // may differ.
        auto same = [&](const Group& g) {
            return g.mesh == key.mesh && g.first == key.first && g.count == key.count && g.texture == key.texture &&
                   g.pass == key.pass;
        };
        // Transparent slots A, B, A sorted by distance make three groups, because merging the two
        // As would draw one of them out of order. The same three as opaque slots make two groups.
        auto group = key.pass == 2 ? (!groups.empty() && same(groups.back()) ? groups.end() - 1 : groups.end())
                                   : std::find_if(groups.begin(), groups.end(), same);
        if (group == groups.end()) {
            groups.push_back(std::move(key));
            group = groups.end() - 1;
        }
        group->instances.push_back(in);
    };
    std::vector<Group> groups, casters;
    std::unordered_map<const Item*, bool> cast;  // opaque-only casters already in the map
    for (const Slot& s : slots) {
        const Item& it = *s.item;
        unsigned texture = 0;
        const Instance in = instanceOf(s, texture);
        const auto [first, count] = it.mesh->subMeshes[static_cast<std::size_t>(s.subMesh)];
        if (it.drawn) place(groups, {it.mesh, first, count, texture, s.pass, {}}, in);
        // Transparent surfaces cast no shadow.
        if (!shadows || !it.casts || s.pass == 2) continue;
        // The light has a layer mask of its own, separate from the camera's, so an object may be
        // seen and still not cast.
        if (!((sun->cullingMask >> it.renderer->gameObject()->layer()) & 1)) continue;
        if (it.opaqueOnly) {
            // The item's first slot casts the whole mesh in one call and its other slots stop
            // here. The shadow program ignores materials of opaque casters, so splitting by
            // sub-mesh would only add draws.
            if (!cast.try_emplace(&it, true).second) continue;
            place(casters, {it.mesh, 0, it.mesh->indexCount, white_, 0, {}}, in);
        } else {
            // A caster with mixed slots goes in piece by piece. Cut-out pieces keep their texture,
            // as the shadow program tests its alpha; the others use white so that more of them
            // fall into one group.
            place(casters, {it.mesh, first, count, s.pass == 1 ? texture : white_, s.pass, {}}, in);
        }
    }
    if (groups.empty() && skinned.empty()) return;

    // Drawn before the uniforms below are set, because it switches to its own program and they
    // need the matrix it returns.
    const ShadowState shadow = shadows ? DrawShadowMap(camera, *sun, casters, aspect) : ShadowState{};
    // Without a sun the light's colour is black, so surfaces show the ambient light alone and this
    // direction serves only to keep the shader's input valid.
    glm::vec3 lightDir(0.3f, -1.0f, 0.4f), lightColour(0.0f);
    if (sun) {
        lightDir = glm::normalize(V(sun->transform()->forward()));
        lightColour = glm::vec3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
    }
    const Color amb = RenderSettings::ambientLight;
    // Skinned bodies share the lit fragment program, so both take the light, fog and shadow map.
    for (unsigned program : {skinning_.program(), litProgram_}) {  // the lit program stays in use
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        SetFogUniforms(program, eye);
        glUniform3f(glGetUniformLocation(program, "uLightDir"), lightDir.x, lightDir.y, lightDir.z);
        glUniform3f(glGetUniformLocation(program, "uLightColor"), lightColour.x, lightColour.y, lightColour.z);
        glUniform3f(glGetUniformLocation(program, "uAmbient"), amb.r, amb.g, amb.b);
        // The colour texture reads unit 0 and the shadow map unit 1. GL rejects a draw in which
        // samplers of different types share a unit, so these are set even when there are no
        // shadows.
        glUniform1i(glGetUniformLocation(program, "uTex"), 0);
        glUniform1i(glGetUniformLocation(program, "uShadowMap"), 1);
        glUniform1i(glGetUniformLocation(program, "uShadowMode"), shadow.mode);
        glUniformMatrix4fv(glGetUniformLocation(program, "uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadow.matrix));
        glUniform1f(glGetUniformLocation(program, "uShadowStrength"), shadow.strength);
        glUniform1f(glGetUniformLocation(program, "uShadowNormalBias"), shadow.normalBias);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow.mode != 0 ? shadowTex_ : 0);
    // TextureId, DrawGroups and others bind on whichever unit is active and expect 0.
    glActiveTexture(GL_TEXTURE0);
    if (!skinned.empty()) {
        drawCalls_ += skinning_.Draw(skinned, viewProj, false);
        // DrawGroups leaves the choice of program to its caller, so the lit one is selected again
        // after the skinned bodies.
        glUseProgram(litProgram_);
    }
    DrawGroups(groups);
    // Transparent parts of skinned bodies come after all instanced groups, the transparent ones
    // included; the two kinds are not sorted against each other.
    if (!skinned.empty()) drawCalls_ += skinning_.Draw(skinned, viewProj, true);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

// Renders the casters' depth as seen from the light, over the part of the camera's view that lies
// within the shadow distance, and returns what the lit shader needs to look it up. The framebuffer
// and viewport in use are saved and put back, since the camera may be drawing into a texture.
GlRenderer::ShadowState GlRenderer::DrawShadowMap(Camera& camera, const Light& light, std::vector<Group>& casters,
                                                  float aspect) {
    ShadowState state;
    // With nothing to cast, the untouched state goes back and the map keeps its old content.
    if (casters.empty()) return state;
    const int size = ShadowMapSize(light);
    // Storage is allocated again only when the resolution changes; the texture and framebuffer
    // names are kept.
    if (size != shadowSize_) {
        if (!shadowTex_) {
            glGenTextures(1, &shadowTex_);
            glGenFramebuffers(1, &shadowFbo_);
        }
        shadowSize_ = size;
        glBindTexture(GL_TEXTURE_2D, shadowTex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        // Together with the compare mode below, linear filtering makes one lookup blend four depth
        // comparisons, which is what the soft shadow loop builds on.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The shader reads the map through a sampler2DShadow, which needs this mode: a lookup then
        // returns how far the point passes the depth test, not a stored depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
        // The framebuffer has no colour attachment, so GL must be told that none is written or
        // read for it to count as complete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    }

    // The camera's view out to the shadow distance, as eight corners in the world.
    const Transform& t = *camera.transform();
    const glm::vec3 eye = V(t.position()), forward = V(t.forward()), right = V(t.right()), up = V(t.up());
    const float nearest = camera.nearClipPlane;
    // With near 0.3, far 1000 and a shadow distance of 50 the covered range is 0.3 to 50. It is
    // kept at least 0.1 deep so that the volume does not collapse when the shadow distance lies
    // before the near plane.
    const float farthest = std::max(nearest + 0.1f, std::min(camera.farClipPlane, QualitySettings::shadowDistance));
    glm::vec3 corners[8];
    glm::vec3 centre(0.0f);
    // The bits of i choose the corner: 1 right, 2 up, 4 far. So i = 5 is the far, right, bottom
    // one.
    for (int i = 0; i < 8; ++i) {
        const float d = (i & 4) ? farthest : nearest;
        const float h =
            camera.orthographic ? camera.orthographicSize : d * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        const float w = h * aspect;
        corners[i] = eye + forward * d + right * ((i & 1) ? w : -w) + up * ((i & 2) ? h : -h);
        centre += corners[i] / 8.0f;
    }
    float radius = 0;
    // The sphere round the corners has the same size whichever way the camera turns, which a tight
    // box would not.
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    radius = std::ceil(radius);       // whole metres: the map keeps its size as the camera turns
    constexpr float kBehind = 60.0f;  // casters between the light and the view still cast
    const glm::vec3 dir = glm::normalize(V(light.transform()->forward()));
    // lookAt cannot use an up vector parallel to the view direction, so a light shining almost
    // straight down or up takes z.
    const glm::vec3 lightUp = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The light's eye sits radius + 60 before the centre. With a radius of 40 that is 100 away:
    // the sphere fills depths 60 to 140, and the far plane below, 2 × 40 + 60 = 140, just holds
    // it.
    const glm::mat4 view = glm::lookAt(centre - dir * (radius + kBehind), centre, lightUp);
    float left = -radius, rightEdge = radius, bottom = -radius, top = radius;
    if (QualitySettings::shadowProjection == ShadowProjection::CloseFit) {
        // The box starts inside out so that the first corner sets the edges. The corners lie
        // within the radius, so the result is never larger than the stable box, but it changes as
        // the camera turns.
        left = bottom = radius;
        rightEdge = top = -radius;
        for (const glm::vec3& c : corners) {
            const glm::vec4 p = view * glm::vec4(c, 1.0f);
            left = std::min(left, p.x);
            rightEdge = std::max(rightEdge, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    }
    glm::mat4 projection = glm::ortho(left, rightEdge, bottom, top, 0.0f, 2.0f * radius + kBehind);
    if (QualitySettings::shadowProjection == ShadowProjection::StableFit) {
        // Whole texels: the map's grid stays put in the world as the camera moves, so edges do not crawl.
        const glm::vec4 origin = projection * view * glm::vec4(0, 0, 0, 1);
        // The world origin is measured in texels and moved to the nearest whole one. On a 2048 map
        // half is 1024: an origin at 307.25 texels is shifted by -0.25 / 1024 in clip units.
        const float half = static_cast<float>(size) * 0.5f;
        const glm::vec2 texels(origin.x * half, origin.y * half);
        const glm::vec2 shift = (glm::round(texels) - texels) / half;
        // The shift goes into the translation column; the projection is orthographic with w = 1,
        // so it moves all points by the same amount.
        projection[3][0] += shift.x;
        projection[3][1] += shift.y;
    }
    state.matrix = projection * view;

    GLint bound = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, size, size);
    glEnable(GL_DEPTH_TEST);
    // glClear leaves depth alone while the depth mask is off, so the mask has to be on before the
    // map is cleared.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Slope-scaled: a face steep to the light is pushed back further than flat ground.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, so that a lit surface does not shadow itself
    // through the map's limited precision. It is global state and is switched off again straight
    // after the casters.
    glPolygonOffset(2.0f, 2.0f);
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(glGetUniformLocation(shadowProgram_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(state.matrix));
    glUniform1i(glGetUniformLocation(shadowProgram_, "uTex"), 0);
    // Uses the same groups, buffers and attribute layout as the visible pass; only the program and
    // the matrix differ.
    DrawGroups(casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

    const float texelMetres = (rightEdge - left) / static_cast<float>(size);
    // The bias scales with the ground a texel covers: 80 metres over 2048 texels is about 0.039,
    // and a light bias of 0.4 makes that 0.039 × 0.4 × 2 ≈ 0.031 metres. A coarser map therefore
    // moves its lookups further out. Negative settings count as zero.
    state.normalBias = texelMetres * std::max(light.shadowNormalBias, 0.0f) * 2.0f;
    state.strength = std::clamp(light.shadowStrength, 0.0f, 1.0f);
    state.mode = QualitySettings::shadows == ShadowQuality::HardOnly || light.shadows == LightShadows::Hard ? 1 : 2;
    return state;
}

// Draws groups with the program its caller has selected, for both the shadow map and the visible
// pass. The instances of all groups go up in one buffer, and each group is then drawn from its own
// stretch of it. Depth writes are on again when it returns.
void GlRenderer::DrawGroups(const std::vector<Group>& groups) {
    if (groups.empty()) return;
    // The vector is a member so that its memory is reused from call to call.
    instances_.clear();
    for (const Group& g : groups) instances_.insert(instances_.end(), g.instances.begin(), g.instances.end());
    glActiveTexture(GL_TEXTURE0);
    // This binding stays in force through the loop, as switching vertex arrays does not affect it.
    // The attribute pointers set there take their buffer from it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                 GL_STREAM_DRAW);
    std::size_t first = 0;
    for (const Group& g : groups) {
        glBindTexture(GL_TEXTURE_2D, g.texture);
        // Transparent surfaces are tested against depth but do not write it, so they cannot hide
        // one another.
        glDepthMask(g.pass == 2 ? GL_FALSE : GL_TRUE);
        glBindVertexArray(g.mesh->vao);
        // GL 3.3 has no draw call that starts at a given instance, so the pointers are moved for
        // each group. After a first group of 3 instances the second starts at 3 ×
        // sizeof(Instance).
        const std::size_t base = first * sizeof(Instance);
        auto at = [&](std::size_t offset) { return BufferOffset(base + offset); };
        constexpr GLsizei stride = sizeof(Instance);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  at(offsetof(Instance, model) + column * 4 * sizeof(float)));
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, colour)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, st)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, flags)));
        // The start of the index range is given in bytes: a sub-mesh from index 36 begins at byte
        // 144.
        glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT,
                                BufferOffset(static_cast<std::size_t>(g.first) * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(g.instances.size()));
        ++drawCalls_;
        first += g.instances.size();
    }
    // The last group may have been transparent; with the mask left off, the next camera's clear
    // would not touch the depth buffer.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// The counterpart of instanceOf for a skinned slot: property block before material for the
// texture, tiling from the material. A slot past the materials has none, which makes it lit and
// leaves the look's own default tiling.
GlSkinning::Look GlRenderer::SkinnedLook(Renderer& r, int slot) {
    const Material* m = slot < static_cast<int>(r.sharedMaterials.size())
                            ? r.sharedMaterials[static_cast<std::size_t>(slot)].get()
                            : nullptr;
    const MaterialPropertyBlock& block = r.propertyBlock();
    GlSkinning::Look look;
    const Color c = r.EffectiveColor(slot);
    look.colour[0] = c.r;
    look.colour[1] = c.g;
    look.colour[2] = c.b;
    look.colour[3] = c.a;
    Object* tex =
        block.HasTexture("_MainTex") ? block.GetTexture("_MainTex") : (m ? m->GetTexture("_MainTex") : nullptr);
    look.texture = TextureId(dynamic_cast<Texture2D*>(tex));
    if (m) {
        look.st[0] = m->mainTextureScale().x;
        look.st[1] = m->mainTextureScale().y;
        look.st[2] = m->mainTextureOffset().x;
        look.st[3] = m->mainTextureOffset().y;
    }
    look.lit = IsUnlit(m) ? 0.0f : 1.0f;
    // Decides which of the two skinning draws in DrawMeshes takes this slot; cut-out ones go with
    // the opaque.
    look.transparent = PassOf(m, c.a) == 2;
    return look;
}

// Fills the viewport with the sky before any mesh. Colours come from the skybox material where it
// sets them and are otherwise derived from the ambient light, so a scene without a skybox material
// still gets a sky.
void GlRenderer::DrawSky(const glm::mat4& viewProj, const glm::vec3& eye) {
    const Material* m = RenderSettings::skybox.get();
    auto colour = [m](const char* name, glm::vec3 otherwise) {
        if (!m || !m->values().HasColor(name)) return otherwise;
        const Color c = m->GetColor(name);
        return glm::vec3(c.r, c.g, c.b);
    };
    // The default horizon is the colour a skybox camera cleared to before there was a sky.
    const Color a = RenderSettings::ambientLight;
    // A grey ambient light of 0.2 gives a horizon of (0.65, 0.75, 0.9). Each channel is capped at
    // 1.
    const glm::vec3 horizon = colour("_HorizonColor", {std::min(1.0f, a.r * 2 + 0.25f), std::min(1.0f, a.g * 2 + 0.35f),
                                                       std::min(1.0f, a.b * 2 + 0.5f)});
    // The overhead colour follows the horizon, the material's own included: (0.65, 0.75, 0.9)
    // becomes about (0.29, 0.49, 0.86).
    const glm::vec3 sky = colour("_SkyColor", horizon * glm::vec3(0.45f, 0.65f, 0.95f));
    const glm::vec3 ground = colour("_GroundColor", {0.37f, 0.35f, 0.32f});
    const float sunSize =
        m && m->values().HasFloat("_SunSize") ? std::clamp(m->GetFloat("_SunSize"), 0.0f, 1.0f) : 0.04f;
    // Without a sun its colour stays black, so the shader adds neither disc nor glow.
    glm::vec3 sunDir(0, 1, 0), sunColour(0.0f);
    if (const Light* sun = Sun()) {
        // The light's forward is the way its rays travel; the shader wants the opposite, towards
        // the sun.
        sunDir = -glm::normalize(V(sun->transform()->forward()));
        sunColour = glm::vec3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
    }
    // The sky neither tests nor writes depth, so whatever is drawn next covers it at any distance.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUseProgram(skyProgram_);
    const glm::mat4 inverse = glm::inverse(viewProj);
    glUniformMatrix4fv(glGetUniformLocation(skyProgram_, "uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(glGetUniformLocation(skyProgram_, "uEye"), eye.x, eye.y, eye.z);
    glUniform3f(glGetUniformLocation(skyProgram_, "uSky"), sky.x, sky.y, sky.z);
    glUniform3f(glGetUniformLocation(skyProgram_, "uHorizon"), horizon.x, horizon.y, horizon.z);
    glUniform3f(glGetUniformLocation(skyProgram_, "uGround"), ground.x, ground.y, ground.z);
    glUniform3f(glGetUniformLocation(skyProgram_, "uSunDir"), sunDir.x, sunDir.y, sunDir.z);
    glUniform3f(glGetUniformLocation(skyProgram_, "uSunColor"), sunColour.x, sunColour.y, sunColour.z);
    glUniform1f(glGetUniformLocation(skyProgram_, "uSunSize"), sunSize);
    glBindVertexArray(blitVao_);
    // The vertex ids 0, 1, 2 become the clip points (-1, -1), (3, -1), (-1, 3): one triangle that
    // contains the whole viewport, with uv running from 0 to 1 across the visible part.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Queues the camera's blended things in a fixed order: sprites, world text, particles, trails,
// lines, then world canvases. They are not sorted by distance, so a later kind paints over an
// earlier one wherever the meshes do not hide it.
void GlRenderer::DrawWorldBatched(Camera& camera, const glm::mat4& viewProj) {
    SetBatchState(viewProj, true, true);
    // Must follow SetBatchState, whose flush still belongs to the state before. With depth writes
    // off, the transparent edges of one quad cannot cut holes into the next.
    glDepthMask(GL_FALSE);
    const glm::vec3 eye = eye_;
    const Transform& ct = *camera.transform();
    const glm::vec3 camRight = V(ct.right()), camUp = V(ct.up());

    for (SpriteRenderer* s : Object::FindObjectsOfType<SpriteRenderer>()) {
        if (!s->isActiveAndEnabled() || Culled(camera, *s->gameObject())) continue;
        const Sprite* sp = s->sprite.get();
        const glm::mat4 model = ModelOf(*s->transform());
        // Without a sprite these values draw a unit square centred on the object, in the plain
        // tint.
        float w = 1, h = 1, px = 0.5f, py = 0.5f, u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        const Texture2D* tex = sp ? sp->texture.get() : nullptr;
        if (sp) {
            // 256 pixels at 100 a unit are 2.56 units wide. A value of zero or less falls back to
            // 100, which also avoids the division by zero.
            const float ppu = sp->pixelsPerUnit > 0 ? sp->pixelsPerUnit : 100.0f;
            w = sp->rect.width / ppu;
            h = sp->rect.height / ppu;
            px = sp->pivot.x;
            py = sp->pivot.y;
            if (tex && tex->width() > 0 && tex->height() > 0) {
                u0 = sp->rect.x / static_cast<float>(tex->width());
                v0 = sp->rect.y / static_cast<float>(tex->height());
                u1 = (sp->rect.x + sp->rect.width) / static_cast<float>(tex->width());
                v1 = (sp->rect.y + sp->rect.height) / static_cast<float>(tex->height());
            }
        }
        // Flipping swaps texture coordinates and leaves the corners alone, so the sprite keeps its
        // place about the pivot.
        if (s->flipX) std::swap(u0, u1);
        if (s->flipY) std::swap(v0, v1);
        // The pivot is a fraction of the size: 0.5 on a width of 2.56 spans -1.28 to 1.28, and 0
        // puts the left edge on the object.
        const float x0 = -px * w, y0 = -py * h, x1 = x0 + w, y1 = y0 + h;
        // Bottom left, top left, top right, bottom right. The uv list follows the same order, and
        // Quad relies on the corners going round the outline.
        const glm::vec3 corners[4] = {
            glm::vec3(model * glm::vec4(x0, y0, 0, 1)), glm::vec3(model * glm::vec4(x0, y1, 0, 1)),
            glm::vec3(model * glm::vec4(x1, y1, 0, 1)), glm::vec3(model * glm::vec4(x1, y0, 0, 1))};
        const glm::vec2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        const Color tint = s->EffectiveColor(0);
        Quad(corners, uv, {s->color.r * tint.r, s->color.g * tint.g, s->color.b * tint.b, s->color.a * tint.a}, tex,
             Sampling::Colour);
    }

    // World text: one em is characterSize × fontSize / 10 metres, laid along the object's right and up.
    for (TextMesh* t : Object::FindObjectsOfType<TextMesh>()) {
        if (!t->isActiveAndEnabled() || Culled(camera, *t->gameObject()) || t->text.empty()) continue;
        // Size 1 with font size 20 gives an em of 2 metres. An unset font size counts as 13, so
        // size 0.1 then gives 0.13.
        const float em = t->characterSize * static_cast<float>(t->fontSize > 0 ? t->fontSize : 13) / 10.0f;
        const float k = em / GlyphAtlas::kRasterPx;
        const glm::mat4 model = ModelOf(*t->transform());
        // Starts with one line, and each newline opens another, so a newline at the end adds an
        // empty line that still counts in the height.
        std::vector<std::string> lines(1);
        for (char ch : t->text) {
            if (ch == '\n')
                lines.emplace_back();
            else
                lines.back().push_back(ch);
        }
        const float lineH = (atlas_.ascent() + atlas_.descent()) * k;
        const float total = lineH * static_cast<float>(lines.size());
        // The anchor number holds a row (a / 3: top, middle, bottom) and a column (a % 3: left,
        // centre, right). Number 4 is row 1, column 1: the block starts half its height above the
        // object and each line half its own width to the left.
        const int a = static_cast<int>(t->anchor);
        const float top = total * (static_cast<float>(a / 3) * 0.5f);
        for (std::size_t li = 0; li < lines.size(); ++li) {
            const float width = atlas_.Measure(lines[li]) * k;
            float pen = -width * (static_cast<float>(a % 3) * 0.5f);
            const float baseline = top - static_cast<float>(li) * lineH - atlas_.ascent() * k;
            // There is no increment here: NextCodePoint moves i past the bytes of the character it
            // reads, so a multi-byte character counts as one glyph.
            for (std::size_t i = 0; i < lines[li].size();) {
                const GlyphAtlas::Glyph& g = atlas_.Get(GlyphAtlas::NextCodePoint(lines[li], i));
                // A glyph without width, such as a space, draws nothing but still moves the pen.
                if (g.x1 > g.x0) {
                    const float gx0 = pen + g.x0 * k, gx1 = pen + g.x1 * k;
                    // Glyph boxes count y downwards from the baseline while the world's y goes up,
                    // hence the subtraction and the swap of y0 and y1. The uv rows below are
                    // swapped to match, as the atlas is uploaded top row first.
                    const float gy0 = baseline - g.y1 * k, gy1 = baseline - g.y0 * k;
                    const glm::vec3 c[4] = {
                        glm::vec3(model * glm::vec4(gx0, gy0, 0, 1)), glm::vec3(model * glm::vec4(gx0, gy1, 0, 1)),
                        glm::vec3(model * glm::vec4(gx1, gy1, 0, 1)), glm::vec3(model * glm::vec4(gx1, gy0, 0, 1))};
                    const glm::vec2 uv[4] = {{g.u0, g.v1}, {g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}};
                    Quad(c, uv, t->color, nullptr, Sampling::Coverage);
                }
                pen += g.advance * k;
            }
        }
    }

    // Particles: camera-facing squares of their start size, fading out over their life.
    for (ParticleSystem* ps : Object::FindObjectsOfType<ParticleSystem>()) {
        if (!ps->isActiveAndEnabled() || Culled(camera, *ps->gameObject())) continue;
        for (const Particle& p : ps->particles()) {
            const glm::vec3 at = V(ps->SimulationToWorld(p.position));
            const glm::vec3 rx = camRight * (p.startSize * 0.5f), uy = camUp * (p.startSize * 0.5f);
            const glm::vec3 c[4] = {at - rx - uy, at - rx + uy, at + rx + uy, at + rx - uy};
            const glm::vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            Color col = p.startColor;
            // A particle with 2 of its 5 seconds left keeps 0.4 of its alpha. One with no lifetime
            // set is not faded, which avoids dividing by zero.
            if (p.startLifetime > 0) col.a *= std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
            Quad(c, uv, col, nullptr, Sampling::Colour);
        }
    }

    for (TrailRenderer* t : Object::FindObjectsOfType<TrailRenderer>()) {
        if (!t->isActiveAndEnabled() || Culled(camera, *t->gameObject()) || t->positionCount() < 2) continue;
        std::vector<glm::vec3> pts;
        std::vector<float> widths;
        std::vector<Color> cols;
        const int n = t->positionCount();
        for (int i = n - 1; i >= 0; --i) {  // newest (0 along the curves) first
            // With five points, index 4 is at 0 along the curves and index 0 at 1, so the width
            // and colour curves run from the moving object to the tail.
            const float along = n > 1 ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 0.0f;
            pts.push_back(V(t->GetPosition(i)));
            widths.push_back(t->widthCurve.Evaluate(along) * t->widthMultiplier);
            cols.push_back(t->colorGradient.Evaluate(along));
        }
        Ribbon(*this, pts, widths, cols, eye);
    }
    for (LineRenderer* l : Object::FindObjectsOfType<LineRenderer>()) {
        if (!l->isActiveAndEnabled() || Culled(camera, *l->gameObject()) || l->positionCount() < 2) continue;
        std::vector<glm::vec3> pts;
        std::vector<float> widths;
        std::vector<Color> cols;
        const int n = l->positionCount();
        // A closed line repeats its first point at the end: four points make five, and i % n turns
        // the index 4 back into 0. The curves then run over the closing segment as well.
        const int count = l->loop ? n + 1 : n;
        const Color tint = l->EffectiveColor(0);
        for (int i = 0; i < count; ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(count - 1);
            pts.push_back(V(l->WorldPosition(i % n)));
            widths.push_back(l->WidthAt(along));
            const Color c = l->colorGradient.Evaluate(along);
            cols.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
        Ribbon(*this, pts, widths, cols, eye);
    }
    // The ribbons and quads go out before the canvases, which may change the batch state on their
    // own.
    Flush();
    CanvasDrawer(*this).DrawWorldCanvases(camera.cullingMask);
    // Has to come before the depth mask is put back, or the queued canvas quads would be drawn
    // writing depth.
    Flush();
    glDepthMask(GL_TRUE);
}

// Sets the matrix, depth test and fog for the triangles that follow. Those already queued were
// meant for the old state, so they are drawn first.
void GlRenderer::SetBatchState(const glm::mat4& matrix, bool depthTest, bool fog) {
    Flush();
    batchMatrix_ = matrix;
    batchFog_ = fog;
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    // The scissor was just switched off; the remembered clip must say the same, or SetClip would
    // take a repeated rectangle as already in force and skip it.
    clip_ = {};
}

// Limits drawing to a rectangle in framebuffer pixels from the bottom left, as glScissor counts
// them. Asking again for the current clip costs nothing and keeps the batch whole. A zero size
// hides everything, and negative sizes become zero because GL refuses them.
void GlRenderer::SetClip(bool on, int x, int y, int w, int h) {
    const ClipRect next = on ? ClipRect{true, x, y, std::max(0, w), std::max(0, h)} : ClipRect{};
    if (next == clip_) return;
    // Queued triangles belong to the old clip and have to be drawn before the rectangle changes.
    Flush();
    clip_ = next;
    if (!on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(next.x, next.y, next.w, next.h);
}

// The framebuffer, colour texture and depth buffer behind a render texture, created on first use
// and given new storage when its size changes. The framebuffer binding is restored, because this
// can be called while something else is being drawn.
GlRenderer::GpuTarget& GlRenderer::Target(const RenderTexture& texture) {
    GpuTarget& t = targets_[texture.GetInstanceID()];
    if (t.fbo && t.width == texture.width() && t.height == texture.height()) return t;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // The GL names are made once; a new size only replaces the storage behind them, so batches
    // that hold the colour texture's id stay valid.
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenTextures(1, &t.colour);
        glGenRenderbuffers(1, &t.depth);
    }
    t.width = texture.width();
    t.height = texture.height();
    glBindTexture(GL_TEXTURE_2D, t.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // Until a camera draws into it, the texture shows nothing.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return t;
}

// Draws a camera into a texture it no longer has as its target, swapping in that texture's size
// for the call. It leaves the default framebuffer bound but not the viewport, which ReplayBlits
// sets next.
void GlRenderer::DrawCameraInto(Camera& camera, const RenderTexture& target) {
    const GpuTarget& t = Target(target);
    const int screenW = width_, screenH = height_;
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    width_ = t.width;
    height_ = t.height;
    toTarget_ = true;
    DrawCamera(camera);
    // Anything still queued has to land in the texture, so it is drawn before the framebuffer
    // changes.
    Flush();
    toTarget_ = false;
    width_ = screenW;
    height_ = screenH;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Follows the frame's recorded blits as a chain from the given texture: each record that reads the
// current source is drawn, and its destination becomes the next source. With A to B and B to the
// screen recorded in that order, both run and the loop ends at the screen.
void GlRenderer::ReplayBlits(const RenderTexture* from) {
    const RenderTexture* source = from;
    glDisable(GL_DEPTH_TEST);
    // A blit replaces what was there; it must not mix with the old content of its target.
    glDisable(GL_BLEND);
    glUseProgram(blitProgram_);
    glBindVertexArray(blitVao_);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(glGetUniformLocation(blitProgram_, "uSource"), 0);
    for (const BlitRecord& b : Graphics::FrameBlits()) {
        // Skips records of other frames and those that do not continue the chain. The records must
        // be in the order they were made, since the list is walked only once.
        if (b.frame != Time::frameCount() || b.source != source || source == nullptr) continue;
        glBindTexture(GL_TEXTURE_2D, Target(*source).colour);
        if (b.destination != nullptr) {
            const GpuTarget& d = Target(*b.destination);
            glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
            glViewport(0, 0, d.width, d.height);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width_, height_);
        }
        // The blur size is rounded to whole texels: 2.6 becomes 3, a box of 7 × 7 = 49 samples.
        // The limit of 12 bounds the cost at 625 a pixel.
        const int radius = std::clamp(static_cast<int>(std::lround(b.blurSize)), 0, 12);
        glUniform1i(glGetUniformLocation(blitProgram_, "uRadius"), radius);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++drawCalls_;
        if (b.destination == nullptr) break;
        source = b.destination;
    }
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glEnable(GL_BLEND);
}

// A batch has room for one colour texture, so a different one sends out what is queued. While the
// batch holds only glyphs no colour texture is claimed yet, and the first one can join without a
// flush.
void GlRenderer::BatchTexture(unsigned id) {
    if (batchHasColour_ && id != batchTexture_) Flush();
    batchTexture_ = id;
    batchHasColour_ = true;
}

// Queues triangles that show a render texture, as a canvas does with a camera's picture. Count
// must be a multiple of three, as the batch is drawn as a plain triangle list.
void GlRenderer::Triangles(const Vertex* vertices, std::size_t count, const RenderTexture& target) {
    // Comes before the insertion, because it may flush and empty the batch; the starting index
    // below would be wrong otherwise.
    BatchTexture(Target(target).colour);
    const std::size_t from = batch_.size();
    batch_.insert(batch_.end(), vertices, vertices + count);
    for (std::size_t i = from; i < batch_.size(); ++i) batch_[i].coverage = 0.0f;
}

// Glyphs read the atlas from a unit of their own, so text does not change the batch's colour
// texture and can be mixed with images in one call, in the order queued. `texture` is ignored for
// them.
void GlRenderer::Triangles(const Vertex* vertices, std::size_t count, const Texture2D* texture, Sampling sampling) {
    const bool coverage = sampling == Sampling::Coverage;
    if (!coverage)
        BatchTexture(TextureId(texture));
    else
        batchHasCoverage_ = true;
    const std::size_t from = batch_.size();
    batch_.insert(batch_.end(), vertices, vertices + count);
    // The coverage flag is overwritten for each vertex added, so callers may leave it unset.
    for (std::size_t i = from; i < batch_.size(); ++i) batch_[i].coverage = coverage ? 1.0f : 0.0f;
}

void GlRenderer::Quad(const glm::vec3 c[4], const glm::vec2 uv[4], Color k, const Texture2D* texture,
                      Sampling sampling) {
    auto vx = [&](int i) { return Vertex{c[i].x, c[i].y, c[i].z, uv[i].x, uv[i].y, k.r, k.g, k.b, k.a}; };
    // Corners 0, 1, 2 and 0, 2, 3: two triangles along the diagonal from the first corner to the
    // third, which is why the corners must follow the outline.
    const Vertex v[6] = {vx(0), vx(1), vx(2), vx(0), vx(2), vx(3)};
    Triangles(v, 6, texture, sampling);
}

// Draws the queued triangles in one call, in the order they were added, with the batch's matrix
// and the current GL depth, scissor and blend state. Whoever changes any of these must call it
// first. An empty batch costs nothing.
void GlRenderer::Flush() {
    if (batch_.empty()) return;
    // Glyphs rasterised while batching reach the atlas texture before it is sampled.
    const unsigned atlas = batchHasCoverage_ ? AtlasId() : white_;
    glUseProgram(batchProgram_);
    glUniformMatrix4fv(glGetUniformLocation(batchProgram_, "uMatrix"), 1, GL_FALSE, glm::value_ptr(batchMatrix_));
    glUniform1i(glGetUniformLocation(batchProgram_, "uTex"), 0);
    glUniform1i(glGetUniformLocation(batchProgram_, "uAtlas"), 1);
    SetFogUniforms(batchProgram_, eye_);
    // Overrides the mode that SetFogUniforms has just set, so it has to stay after it. Canvas
    // positions are pixels, for which a distance to the eye means nothing.
    if (!batchFog_) glUniform1i(glGetUniformLocation(batchProgram_, "uFogMode"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glActiveTexture(GL_TEXTURE0);
    // A batch of glyphs alone has no colour texture; white is bound so that the sampler still has
    // something valid to read.
    glBindTexture(GL_TEXTURE_2D, batchHasColour_ ? batchTexture_ : white_);
    glBindVertexArray(batchVao_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
    // The whole buffer is specified anew each time, so the driver can give fresh storage and need
    // not wait for an earlier draw that still reads the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    batch_.clear();
    // With both flags cleared the next batch can take any texture without flushing, and the atlas
    // is not asked for unless glyphs are queued again.
    batchHasColour_ = batchHasCoverage_ = false;
}

}  // namespace sniper
