// The desktop window's frame under Mesa's software renderer beside the headless step of the same
// scene, in the same run: 200 mesh renderers (boxes and spheres, lit, each with its own colour)
// and a full canvas (a 6 x 8 grid of filled images, each with a text, under a masked panel).
//   DesktopFrame_HeadlessStep   World::Step alone
//   DesktopFrame_WindowFrame    World::Step, drawing the cameras and the canvas, and the swap
// The window needs a display (run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1); without one the
// window benchmark is skipped with a message.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <string>

#include "desktop/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

RectTransform* Element(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0, 0});
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return rt;
}

void BuildScene() {
    World::Reset();
    Screen::SetResolution(540, 960);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 6, -22});
    cam->transform()->setEulerAngles({15, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->setEulerAngles({50, 30, 0});
    Mesh* box = Mesh::CreatePrimitive(PrimitiveType::Cube);
    Mesh* ball = Mesh::CreatePrimitive(PrimitiveType::Sphere);
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("R" + std::to_string(i));
        go->transform()->setPosition(
            {static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) * 1.2f, static_cast<float>(i % 7)});
        go->AddComponent<MeshFilter>()->sharedMesh = Ref<Mesh>(i % 2 ? ball : box);
        auto* r = go->AddComponent<MeshRenderer>();
        Material* m = Material::Create("Standard");
        m->setColor({static_cast<float>(i % 5) / 5, static_cast<float>(i % 3) / 3, 0.6f, 1});
        r->setSharedMaterial(m);
    }
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    RectTransform* panel = Element("Panel", canvas->transform(), {10, 10}, {520, 940});
    panel->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0.3f};
    panel->gameObject()->AddComponent<Mask>();
    for (int i = 0; i < 48; ++i) {
        RectTransform* cell = Element(
            "Cell", panel, {static_cast<float>(i % 6) * 85 + 5, static_cast<float>(i / 6) * 115 + 5}, {80, 110});
        auto* img = cell->gameObject()->AddComponent<Image>();
        img->type = Image::Type::Filled;
        img->fillMethod = static_cast<Image::FillMethod>(i % 5);
        img->setFillAmount(0.3f + 0.014f * static_cast<float>(i));
        RectTransform* label = Element("Label", cell, {0, 0}, {80, 30});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->text = "Item " + std::to_string(i);
        text->fontSize = 16;
        text->color = Color::black();
    }
}

void DesktopFrame_HeadlessStep(benchmark::State& state) {
    Engine::Init({});
    BuildScene();
    World::Step(kFrame);
    for (auto _ : state) World::Step(kFrame);
    World::Reset();
}
BENCHMARK(DesktopFrame_HeadlessStep)->Unit(benchmark::kMicrosecond);

void DesktopFrame_WindowFrame(benchmark::State& state) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no display: run under xvfb-run");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        SDL_Quit();
        return state.SkipWithError("no OpenGL 3.3 context");
    }
    SDL_GL_SetSwapInterval(0);
    {
        sniper::GlRenderer renderer;
        std::string error;
        if (!renderer.Init(error)) {
            state.SkipWithError(error.c_str());
        } else {
            Engine::Init({});
            BuildScene();
            World::Step(kFrame);
            renderer.DrawFrame(540, 960);
            for (auto _ : state) {
                World::Step(kFrame);
                renderer.DrawFrame(540, 960);
                SDL_GL_SwapWindow(window);
                glFinish();
            }
            state.counters["draw_calls"] = renderer.drawCalls();
            state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
            World::Reset();
        }
    }
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(DesktopFrame_WindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
