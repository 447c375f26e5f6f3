// A skinned model posed on the GPU in a real OpenGL 3.3 context (run under Xvfb with Mesa's
// software renderer by CTest): the fixture rig at a keyed time, its CPU-skinned vertices
// projected to the screen, and the window's frame read back at those points.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "desktop/GlRenderer.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ClipPose.h"
#include "engine/content/ModelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ModelTemplate.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

constexpr int kW = 320, kH = 240;
constexpr float kPxPerMetre = kH / 10.0f;  // an orthographic camera 10 m tall
constexpr float kScale = 2.0f;             // the rig drawn twice its size

struct Rgb {
    int r, g, b;
};

class SkinnedWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("skin", 0, 0, kW, kH, SDL_WINDOW_OPENGL);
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
        Engine::Init();
        World::Reset();
        renderer_ = std::make_unique<sniper::GlRenderer>();
        const Result<void> ready = renderer_->Init();
        ASSERT_TRUE(ready) << ready.message();
        Screen::SetResolution(kW, kH);
    }
    void TearDown() override {
        renderer_.reset();
        World::Reset();
    }

    void Draw() {
        renderer_->DrawFrame(kW, kH);
        glFinish();
        pixels_.assign(static_cast<std::size_t>(kW) * kH * 4, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    }
    [[nodiscard]] Rgb At(int x, int y) const {
        const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * kW + x) * 4;
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<sniper::GlRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
    static inline SDL_Window* window_ = nullptr;
    static inline SDL_GLContext context_ = nullptr;
};

// A triangle in window pixels.
struct Tri {
    float x[3], y[3];
    int slot;
};

// Distance in pixels from (px, py) inside the triangle to its nearest edge; negative outside.
float Inside(const Tri& t, float px, float py) {
    const float area = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.x[2] - t.x[0]) * (t.y[1] - t.y[0]);
    float nearest = 1e9f;
    for (int e = 0; e < 3; ++e) {
        const int a = e, b = (e + 1) % 3;
        const float ex = t.x[b] - t.x[a], ey = t.y[b] - t.y[a];
        const float len = std::sqrt(ex * ex + ey * ey);
        if (len == 0) return -1;
        const float side = (ex * (py - t.y[a]) - ey * (px - t.x[a])) / len;
        nearest = std::min(nearest, area > 0 ? side : -side);
    }
    return nearest;
}

// Slot 0 (the legs, all on Hip) red, slot 1 (the chest, shared with Spine) green. Posed at three
// keyed times, a grid of pixels over the whole window shows what the CPU reference's triangles
// say: the later slot where both cover a pixel (drawn after, at the same depth), background
// where none does; pixels within 1.5 px of an edge are left out as either may hold them.
TEST_F(SkinnedWindowTest, GpuSkinnedFrameMatchesTheCpuReferenceAtKeyedTimes) {
    const std::filesystem::path file = std::filesystem::path(SNIPER_SOURCE_DIR) / "tests/data/models/rig.glb";
    Result<ModelData> model = ReadModelFile(file.string(), {"rig.glb", "", file.parent_path().string()});
    ASSERT_TRUE(model) << model.message();
    model->materials[1].texture.clear();  // no content root here: the colour alone is checked
    GameObject* rig = Object::Instantiate(ModelTemplate::Build(*model, "rig", World::templates()));
    rig->transform()->setLocalScale({kScale, kScale, kScale});
    rig->transform()->setPosition({-1.5f, -2.0f, 0});

    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->setPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};

    auto* body = rig->transform()->Find("Armature/Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    const Rgb colours[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 0}};  // slot 0, slot 1, background
    for (int slot = 0; slot < 2; ++slot) {
        Material* m = Material::Create("Unlit/Color");
        m->setColor({colours[slot].r / 255.0f, colours[slot].g / 255.0f, 0, 1});
        body->sharedMaterials[static_cast<std::size_t>(slot)] = Ref<Material>(m);
    }
    AnimationClip* bend = rig->GetComponent<Animation>()->GetClip("Bend");
    ASSERT_TRUE(bend);
    const Mesh& mesh = *body->sharedMesh;
    ClipPose pose;
    for (float seconds : {0.0f, 0.5f, 1.0f}) {
        pose.Begin();
        pose.SampleOver(*rig, bend->curves, seconds, bend->length, bend->loop);
        pose.Apply();
        Draw();
        const std::vector<Vector3> posed = body->SkinVertices();
        std::vector<Tri> tris;
        for (int slot = 0; slot < 2; ++slot) {
            const std::vector<int>& index = mesh.GetTriangles(slot);
            for (std::size_t t = 0; t + 2 < index.size(); t += 3) {
                Tri& tri = tris.emplace_back();
                tri.slot = slot;
                for (std::size_t k = 0; k < 3; ++k) {
                    const Vector3 w = body->transform()->TransformPoint(posed[static_cast<std::size_t>(index[t + k])]);
                    tri.x[k] = kW / 2.0f + w.x * kPxPerMetre;
                    tri.y[k] = kH / 2.0f + w.y * kPxPerMetre;
                }
            }
        }
        int checked[3] = {0, 0, 0}, wrong = 0;
        for (int y = 1; y < kH; y += 3) {
            for (int x = 1; x < kW; x += 3) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                int want = 2;
                bool unsure = false;
                for (const Tri& t : tris) {
                    const float d = Inside(t, px, py);
                    if (std::fabs(d) < 1.5f) unsure = true;
                    if (d > 0 && (want == 2 || t.slot > want)) want = t.slot;
                }
                if (unsure) continue;
                ++checked[want];
                const Rgb got = At(x, y);
                const Rgb& w = colours[want];
                if (std::abs(got.r - w.r) > 2 || std::abs(got.g - w.g) > 2 || std::abs(got.b - w.b) > 2) {
                    if (++wrong <= 5)
                        ADD_FAILURE() << "t=" << seconds << " pixel " << x << "," << y << ": " << got.r << " " << got.g
                                      << " " << got.b << ", expected " << (want == 2 ? "background" : "slot ")
                                      << (want == 2 ? "" : std::to_string(want));
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "t=" << seconds;
        // Both slots and the background were each seen at many pixels.
        EXPECT_GT(checked[0], 50) << "t=" << seconds;
        EXPECT_GT(checked[1], 50) << "t=" << seconds;
        EXPECT_GT(checked[2], 50) << "t=" << seconds;
    }
}

}  // namespace
