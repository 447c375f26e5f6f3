// The desktop window's frame under Mesa's software renderer beside the headless step of the same
// scene, in the same run: 200 mesh renderers (boxes and spheres, lit, each with its own colour)
// and a full canvas (a 6 x 8 grid of filled images, each with a text, under a masked panel).
//   DesktopFrame_HeadlessStep   World::Step alone
//   DesktopFrame_WindowFrame    World::Step, drawing the cameras and the canvas, and the swap;
//                               counters: the frame's draw calls and the CPU time of every thread
//                               per frame (Mesa's rasteriser threads included, which the CPU
//                               column, the calling thread's alone, leaves out)
// The window needs a display (run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1); without one the
// window benchmark is skipped with a message.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <ctime>
#include <string>

#include "GlWindow.h"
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
#include "tests/harness/PixelRect.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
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
    RectTransform* panel = harness::PixelRect("Panel", canvas->transform(), {10, 10}, {520, 940});
    panel->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0.3f};
    panel->gameObject()->AddComponent<Mask>();
    for (int i = 0; i < 48; ++i) {
        RectTransform* cell = harness::PixelRect(
            "Cell", panel, {static_cast<float>(i % 6) * 85 + 5, static_cast<float>(i / 6) * 115 + 5}, {80, 110});
        auto* img = cell->gameObject()->AddComponent<Image>();
        img->type = Image::Type::Filled;
        img->fillMethod = static_cast<Image::FillMethod>(i % 5);
        img->setFillAmount(0.3f + 0.014f * static_cast<float>(i));
        RectTransform* label = harness::PixelRect("Label", cell, {0, 0}, {80, 30});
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
    const bench::GlWindow window;
    if (window.error) return state.SkipWithError(window.error);
    sniper::GlRenderer renderer;
    if (const engine::Result<void> ready = renderer.Init(); !ready) return state.SkipWithError(ready.message().c_str());
    Engine::Init({});
    BuildScene();
    World::Step(kFrame);
    renderer.DrawFrame(540, 960);
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        World::Step(kFrame);
        renderer.DrawFrame(540, 960);
        SDL_GL_SwapWindow(window.window);
        glFinish();
    }
    state.counters["all_threads_cpu_us"] =
        benchmark::Counter((ProcessCpuSeconds() - cpuBefore) * 1e6 / static_cast<double>(state.iterations()));
    state.counters["draw_calls"] = renderer.drawCalls();
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    World::Reset();
}
BENCHMARK(DesktopFrame_WindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
