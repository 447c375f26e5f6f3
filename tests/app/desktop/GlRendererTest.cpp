// The desktop renderer in a real OpenGL 3.3 context (run under Xvfb with Mesa's software
// renderer by CTest): how many draw calls small scenes take, and that batching keeps the picture
// (per-renderer colours, texture changes, draw order and masks) read back from the framebuffer.
// SNIPER_DRAW_PICTURES=DIR writes each frame to DIR/<test>-<n>.png for a look or a diff.
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "desktop/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/harness/PixelRect.h"

using namespace engine;
using sniper::GlRenderer;

namespace {

constexpr int kW = 320, kH = 240;
// An orthographic camera 5 m tall over 240 px: 24 px per metre, the origin at the centre.
constexpr float kPxPerMetre = kH / 10.0f;

struct Rgb {
    int r, g, b;
};

class GlRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("draw", 0, 0, kW, kH, SDL_WINDOW_OPENGL);
        if (window_) context_ = SDL_GL_CreateContext(window_);
    }
    static void TearDownTestSuite() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        SDL_Quit();
    }
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: CTest runs this under xvfb-run";
        ASSERT_NE(context_, nullptr) << "no OpenGL 3.3 context: " << SDL_GetError();
        renderer_ = std::make_unique<GlRenderer>();
        const engine::Result<void> ready = renderer_->Init();
        ASSERT_TRUE(ready) << ready.message();
        Screen::SetResolution(kW, kH);
    }
    void TearDown() override { renderer_.reset(); }

    // One frame; the draw calls it took. Its pixels stay readable until the next frame.
    int Draw() {
        renderer_->DrawFrame(kW, kH);
        glFinish();
        pixels_.assign(static_cast<std::size_t>(kW) * kH * 4, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        if (const char* dir = std::getenv("SNIPER_DRAW_PICTURES")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name =
                std::string(info->test_suite_name()) + "." + info->name() + "-" + std::to_string(frame_++);
            for (char& c : name)
                if (c == '/') c = '_';
            std::filesystem::create_directories(dir);
            // Rows were read bottom first; a PNG stores the top first.
            stbi_flip_vertically_on_write(1);
            stbi_write_png((std::filesystem::path(dir) / (name + ".png")).c_str(), kW, kH, 4, pixels_.data(), kW * 4);
        }
        return renderer_->drawCalls();
    }
    // A pixel of the last frame, origin at the bottom left.
    [[nodiscard]] Rgb At(int x, int y) const {
        const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * kW + x) * 4;
        return {p[0], p[1], p[2]};
    }
    static void ExpectNear(Rgb got, Color want, const std::string& where) {
        const int r = static_cast<int>(std::lround(want.r * 255)), g = static_cast<int>(std::lround(want.g * 255)),
                  b = static_cast<int>(std::lround(want.b * 255));
        EXPECT_TRUE(std::abs(got.r - r) <= 2 && std::abs(got.g - g) <= 2 && std::abs(got.b - b) <= 2)
            << where << ": " << got.r << " " << got.g << " " << got.b << ", expected " << r << " " << g << " " << b;
    }

    static Camera* OrthoCamera() {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->setPosition({0, 0, -10});
        auto* c = go->AddComponent<Camera>();
        c->orthographic = true;
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = {0, 0, 0, 1};
        return c;
    }
    static MeshRenderer* Body(Mesh* mesh, Material* material, Vector3 at, float size = 0.8f) {
        GameObject* go = GameObject::Create("Body");
        go->transform()->setPosition(at);
        go->transform()->setLocalScale({size, size, size});
        go->AddComponent<MeshFilter>()->sharedMesh = Ref<Mesh>(mesh);
        auto* r = go->AddComponent<MeshRenderer>();
        r->setSharedMaterial(material);
        return r;
    }
    static Transform* ScreenCanvas() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        return canvas->transform();
    }
    // A one-colour texture and the sprite covering it.
    Sprite* Solid(Color c) {
        auto& tex = textures_.emplace_back(std::make_unique<Texture2D>("solid", 2, 2));
        for (std::size_t i = 0; i < tex->pixels().size(); i += 4) {
            tex->pixels()[i] = static_cast<std::uint8_t>(std::lround(c.r * 255));
            tex->pixels()[i + 1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
            tex->pixels()[i + 2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
            tex->pixels()[i + 3] = 255;
        }
        return Sprite::WholeTexture(tex.get());
    }

    static inline SDL_Window* window_ = nullptr;
    static inline SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
    int frame_ = 0;
    std::vector<std::unique_ptr<Texture2D>> textures_;
};

// 50 boxes of one mesh and one unlit material, each coloured by its own property block (the
// last five by the material alone), in a 10 x 5 grid.
TEST_F(GlRendererTest, RenderersSharingAMeshAndAMaterialTakeOneCallAndKeepTheirBlocks) {
    OrthoCamera();
    Mesh* box = Mesh::CreatePrimitive(PrimitiveType::Cube);
    Material* shared = Material::Create("Unlit/Color");
    shared->setColor({0.2f, 0.4f, 0.6f, 1});
    auto colourOf = [](int i) {
        return Color{static_cast<float>(i % 10) / 10.0f, static_cast<float>(i / 10) / 5.0f, 0.9f, 1};
    };
    for (int i = 0; i < 50; ++i) {
        MeshRenderer* r = Body(box, shared, {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 2.0f, 0});
        if (i >= 45) continue;
        MaterialPropertyBlock block;
        block.SetColor("_Color", colourOf(i));
        r->SetPropertyBlock(block);
    }
    EXPECT_EQ(Draw(), 1);
    for (int i : {0, 9, 23, 44, 45, 49}) {
        const int x = static_cast<int>(kW / 2 + (static_cast<float>(i % 10) - 4.5f) * kPxPerMetre);
        const int y = static_cast<int>(kH / 2 + (static_cast<float>(i / 10) - 2.0f) * kPxPerMetre);
        ExpectNear(At(x, y), i >= 45 ? shared->color() : colourOf(i), "box " + std::to_string(i));
    }
    ExpectNear(At(kW / 2, kH / 2 + 12), {0, 0, 0, 1}, "between the boxes");
}

// What splits the instanced calls: the mesh and the texture (a property block's too); opaque
// bodies group across the list, transparent ones only while the far-to-near order allows.
TEST_F(GlRendererTest, InstancedCallsSplitByMeshTextureAndTransparentOrder) {
    struct Case {
        const char* name;
        int calls;
        void (*build)(Mesh* box, Mesh* ball, Object* texture);
    };
    const Case cases[] = {
        {"alternating meshes", 2,
         [](Mesh* box, Mesh* ball, Object*) {
             Material* m = Material::Create("Standard");
             for (int i = 0; i < 20; ++i) Body(i % 2 ? ball : box, m, {static_cast<float>(i % 10) - 4.5f, 0, 0});
         }},
        {"own materials differing in colour", 1,
         [](Mesh* box, Mesh*, Object*) {
             for (int i = 0; i < 30; ++i) {
                 Material* m = Material::Create(i % 2 ? "Standard" : "Unlit/Color");
                 m->setColor({static_cast<float>(i) / 30.0f, 0.5f, 0.5f, 1});
                 Body(box, m, {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10), 0});
             }
         }},
        {"a block's texture", 2,
         [](Mesh* box, Mesh*, Object* texture) {
             Material* m = Material::Create("Standard");
             for (int i = 0; i < 10; ++i) {
                 MeshRenderer* r = Body(box, m, {static_cast<float>(i) - 4.5f, 0, 0});
                 if (i % 2) continue;
                 MaterialPropertyBlock block;
                 block.SetTexture("_MainTex", texture);
                 r->SetPropertyBlock(block);
             }
         }},
        {"transparent in one run", 2,
         [](Mesh* box, Mesh*, Object*) {
             Material* opaque = Material::Create("Standard");
             Material* glass = Material::Create("Standard");
             glass->setColor({1, 1, 1, 0.5f});
             for (int i = 0; i < 6; ++i) Body(box, i % 2 ? glass : opaque, {static_cast<float>(i) - 2.5f, 0, 0});
         }},
        {"transparent interleaved by distance", 4,
         [](Mesh* box, Mesh* ball, Object*) {
             Material* glass = Material::Create("Standard");
             glass->setColor({1, 1, 1, 0.5f});
             for (int i = 0; i < 4; ++i) Body(i % 2 ? ball : box, glass, {0, 0, static_cast<float>(i)});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Screen::SetResolution(kW, kH);
        OrthoCamera();
        Texture2D texture("t", 2, 2);
        c.build(Mesh::CreatePrimitive(PrimitiveType::Cube), Mesh::CreatePrimitive(PrimitiveType::Sphere), &texture);
        EXPECT_EQ(Draw(), c.calls);
    }
}

// Canvas quads join the draw before them while the texture and the clip stay; a text joins
// any of them (its glyphs come from the atlas). Later quads cover earlier ones.
TEST_F(GlRendererTest, CanvasQuadsMergeOnlyWhileTheTextureAndClipStay) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        const char* name;
        std::vector<int> textures;  // per image: 0 none (white), 1 red, 2 blue
        bool texts;                 // a text over each image
        int calls;
    };
    const Case cases[] = {
        {"alternating textures", {1, 2, 1, 2}, false, 4},
        {"runs of one texture", {1, 1, 2, 2, 2, 1}, false, 3},
        {"plain images with texts", {0, 0, 0, 0, 0, 0}, true, 1},
        {"textured images with texts", {1, 1, 2}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Screen::SetResolution(kW, kH);
        Transform* canvas = ScreenCanvas();
        Sprite* sprites[3] = {nullptr, Solid(red), Solid(blue)};
        for (std::size_t i = 0; i < c.textures.size(); ++i) {
            RectTransform* cell = harness::PixelRect("Cell", canvas, {static_cast<float>(i) * 50 + 5, 100}, {40, 40});
            cell->gameObject()->AddComponent<Image>()->sprite = Ref<Sprite>(sprites[c.textures[i]]);
            if (!c.texts) continue;
            auto* text = harness::PixelRect("Label", cell, {0, 0}, {40, 20})->gameObject()->AddComponent<Text>();
            text->text = "ab";
            text->color = Color::black();
        }
        EXPECT_EQ(Draw(), c.calls);
        const Color expect[3] = {Color::white(), red, blue};
        for (std::size_t i = 0; i < c.textures.size(); ++i)
            ExpectNear(At(static_cast<int>(i) * 50 + 25, 135), expect[c.textures[i]], "cell " + std::to_string(i));
    }
}

// A masked panel: its own graphic is unclipped, its children clip to it (one more draw), and a
// later sibling of the panel draws unclipped again over it.
TEST_F(GlRendererTest, MasksClipInDrawOrder) {
    Transform* canvas = ScreenCanvas();
    RectTransform* panel = harness::PixelRect("Panel", canvas, {20, 20}, {100, 100});
    panel->gameObject()->AddComponent<Image>()->color = {0, 1, 0, 1};
    panel->gameObject()->AddComponent<Mask>();
    // Half inside the panel, half to its right.
    harness::PixelRect("Wide", panel, {50, 10}, {100, 30})->gameObject()->AddComponent<Image>()->color = {1, 0, 0, 1};
    // After the panel: over its top-left corner and unclipped.
    harness::PixelRect("Over", canvas, {10, 100}, {40, 40})->gameObject()->AddComponent<Image>()->color = {0, 0, 1, 1};
    EXPECT_EQ(Draw(), 3);
    ExpectNear(At(60, 60), {0, 1, 0, 1}, "the panel");
    ExpectNear(At(100, 45), {1, 0, 0, 1}, "the child inside the mask");
    ExpectNear(At(140, 45), {0, 0, 0, 1}, "the child outside the mask");
    ExpectNear(At(30, 110), {0, 0, 1, 1}, "the later sibling over the panel");
    ExpectNear(At(15, 130), {0, 0, 1, 1}, "the later sibling outside the mask");
}

}  // namespace

namespace {

// Two unit quads facing the camera side by side (left at x = -1, right at x = +1), one sub-mesh each.
Mesh* TwoQuads() {
    auto* mesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
    mesh->vertices.clear();
    mesh->normals.clear();
    mesh->uv.clear();
    for (float cx : {-1.0f, 1.0f}) {
        for (auto [x, y] : {std::pair{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}) {
            mesh->vertices.push_back({cx + x, y, 0});
            mesh->normals.push_back({0, 0, -1});
            mesh->uv.push_back({x + 0.5f, y + 0.5f});
        }
    }
    mesh->setSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
    return mesh;
}

Material* Flat(const char* shader, Color c) {
    Material* m = Material::Create(shader);
    m->setColor(c);
    return m;
}

}  // namespace

// Slot i draws sub-mesh i; more sub-meshes than slots take the last material, more slots than
// sub-meshes draw the last sub-mesh again (a second material over the first).
TEST_F(GlRendererTest, EveryMaterialSlotDrawsItsSubMesh) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        const char* name;
        bool twoQuads;
        std::vector<Color> slots;
        Color left, right;
    };
    const Case cases[] = {
        {"one slot a sub-mesh", true, {red, green}, red, green},
        {"fewer slots than sub-meshes", true, {blue}, blue, blue},
        {"more slots than sub-meshes", false, {red, blue}, blue, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Screen::SetResolution(kW, kH);
        OrthoCamera();
        Mesh* mesh = c.twoQuads ? TwoQuads() : Mesh::CreatePrimitive(PrimitiveType::Cube);
        MeshRenderer* r = Body(mesh, nullptr, {0, 0, 0}, c.twoQuads ? 1.0f : 3.0f);
        r->sharedMaterials.clear();
        for (Color k : c.slots) r->sharedMaterials.emplace_back(Flat("Unlit/Color", k));
        Draw();
        ExpectNear(At(static_cast<int>(kW / 2 - kPxPerMetre), kH / 2), c.left, "left");
        ExpectNear(At(static_cast<int>(kW / 2 + kPxPerMetre), kH / 2), c.right, "right");
    }
}

// Transparent slots blend over what is behind them, far to near whatever their list order, and
// write no depth; a cut-out one drops its clear texels and hides what is behind the rest.
TEST_F(GlRendererTest, TransparentSlotsBlendFarToNearAndCutoutsDropClearTexels) {
    OrthoCamera();
    Mesh* quad = Mesh::CreatePrimitive(PrimitiveType::Quad);
    // Near first in the list: a red half-transparent quad in front of a blue one, both over a
    // grey opaque one at the back.
    Body(quad, Flat("Unlit/Transparent", {1, 0, 0, 0.5f}), {-2, 0, 1}, 2);
    Body(quad, Flat("Unlit/Transparent", {0, 0, 1, 0.5f}), {-2, 0, 2}, 2);
    Body(quad, Flat("Unlit/Color", {0.4f, 0.4f, 0.4f, 1}), {-2, 0, 3}, 2);
    // A cut-out quad whose left half is clear, before a green quad behind it.
    auto& tex = textures_.emplace_back(std::make_unique<Texture2D>("half", 4, 1));
    for (std::size_t i = 0; i < 16; ++i) tex->pixels()[i] = i < 8 ? 0 : 255;
    Material* cut = Flat("Unlit/Texture", {1, 1, 1, 1});
    cut->renderQueue = Material::kCutoutQueue;
    cut->setMainTexture(tex.get());
    Body(quad, cut, {2, 0, 1}, 2);
    Body(quad, Flat("Unlit/Color", {0, 1, 0, 1}), {2, 0, 2}, 2);
    Draw();
    // grey, then blue over it, then red over that
    ExpectNear(At(static_cast<int>(kW / 2 - 2 * kPxPerMetre), kH / 2), {0.6f, 0.1f, 0.35f, 1}, "the blended stack");
    ExpectNear(At(static_cast<int>(kW / 2 + 1.5f * kPxPerMetre), kH / 2), {0, 1, 0, 1}, "through the clear half");
    ExpectNear(At(static_cast<int>(kW / 2 + 2.5f * kPxPerMetre), kH / 2), {1, 1, 1, 1}, "the cut-out's solid half");
}

// A sun over a lit floor and two boxes: the floor beside a box is in shade where the box hides
// the sun; with QualitySettings.shadows off it is lit. The shadow map's calls count with the
// frame's (the two boxes, one mesh, in one).
TEST_F(GlRendererTest, TheSunsShadowDarkensTheFloorUnderACaster) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->setPosition({0, 10, 0});
    cam->transform()->setEulerAngles({90, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->fieldOfView = 60;
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->setEulerAngles({60, 0, 0});
    Body(Mesh::CreatePrimitive(PrimitiveType::Plane), Flat("Standard", {1, 1, 1, 1}), {0, 0, 0}, 1);
    Body(Mesh::CreatePrimitive(PrimitiveType::Cube), Flat("Unlit/Color", {1, 0, 0, 1}), {0, 3, 0}, 1);
    Body(Mesh::CreatePrimitive(PrimitiveType::Cube), Flat("Standard", {1, 1, 1, 1}), {2, 3, 0}, 1);
    const int calls = Draw();
    const Rgb lit = At(kW / 2 - 60, kH / 2 + 60);
    EXPECT_GT(lit.r, 200) << "the lit floor";
    QualitySettings::shadows = ShadowQuality::Disable;
    const int plainCalls = Draw();
    const std::vector<std::uint8_t> plain = pixels_;
    QualitySettings::shadows = ShadowQuality::All;
    Draw();
    int darker = 0;
    for (std::size_t i = 0; i < plain.size(); i += 4) darker += pixels_[i] + 40 < plain[i];
    EXPECT_GT(darker, 200) << "the boxes' shadows";
    EXPECT_EQ(calls, plainCalls + 2) << "the map's calls: the floor, and the boxes in one";
    QualitySettings::ResetToDefaults();
}

// A skybox camera shows the skybox material's gradient: the horizon colour level with the eye,
// towards the sky colour above and the ground colour below.
TEST_F(GlRendererTest, ASkyboxCameraShowsTheSkysGradient) {
    GameObject* cam = GameObject::Create("Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->fieldOfView = 90;
    Material* sky = Material::Create("Skybox/Gradient");
    sky->SetColor("_SkyColor", {0, 0, 1, 1});
    sky->SetColor("_HorizonColor", {1, 0, 0, 1});
    sky->SetColor("_GroundColor", {0, 1, 0, 1});
    RenderSettings::skybox = sky;
    EXPECT_EQ(Draw(), 1);
    const Rgb horizon = At(kW / 2, kH / 2), top = At(kW / 2, kH - 1), bottom = At(kW / 2, 0);
    EXPECT_GT(horizon.r, 240);
    EXPECT_GT(top.b, 100);
    EXPECT_LT(top.r, horizon.r);
    EXPECT_GT(bottom.g, 100);
    EXPECT_EQ(bottom.b, 0);
    RenderSettings::ResetToDefaults();
}
