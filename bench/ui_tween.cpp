// The canvas and the tween library under a window's worth of load: a frame with many running
// tweens, compared with the same interpolation written as a plain loop (the ratio is the library's
// overhead), and a frame of pointer routing over a canvas full of buttons beside a plain loop of
// the same rectangle tests.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Easing.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Tweens_LibraryFrame(benchmark::State& state) {
    Engine::Init();
    World::Reset();
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1e6f)->SetEase(Ease::OutQuad);
    }
    for (auto _ : state) Tweens::Update(UpdateType::Normal, kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * n);
    World::Reset();
}

void Tweens_PlainLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(n), 0.0f), elapsed(static_cast<std::size_t>(n), 0.0f);
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            elapsed[i] += kFrame;
            values[i] = Easing::Evaluate(Ease::OutQuad, elapsed[i] / 1e6f);
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A frame with `fingers` fingers moving over a canvas of buttons (the routing ranks the targets
// once a frame, so more fingers add only their rectangle tests).
void PointerFrame(benchmark::State& state, int fingers) {
    Engine::Init();
    World::Reset();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("B", canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->setSizeDelta({60, 60});
        rt->setAnchoredPosition({static_cast<float>(i % 8) * 60 - 240, static_cast<float>(i / 8) * 60 - 400});
        go->AddComponent<Image>();
        go->AddComponent<Button>();
    }
    auto rowOf = [](int finger) { return 480.0f - 60.0f * static_cast<float>(finger); };
    for (int f = 0; f < fingers; ++f) Input::FeedTouch(f, Input::FingerEvent::Down, {270, rowOf(f)});
    World::Step(kFrame);
    float x = 270;
    for (auto _ : state) {
        x = x > 400 ? 100 : x + 3;
        for (int f = 0; f < fingers; ++f) Input::FeedTouch(f, Input::FingerEvent::Move, {x, rowOf(f)});
        World::Step(kFrame);
    }
    World::Reset();
}

void Ui_PointerFrame(benchmark::State& state) { PointerFrame(state, 1); }
void Ui_PointerFrameFiveFingers(benchmark::State& state) { PointerFrame(state, 5); }

// The same finger over the same 120 rectangles as Ui_PointerFrame, as a plain loop of rectangle
// tests that keeps the last (topmost) hit: the floor the routing's frame is measured against.
void Ui_PointerPlainLoop(benchmark::State& state) {
    struct Box {
        float x0, y0, x1, y1;
    };
    const int n = static_cast<int>(state.range(0));
    std::vector<Box> boxes;
    for (int i = 0; i < n; ++i) {
        // Centred on the 540 x 960 canvas, as the buttons' anchored positions are.
        const float cx = 270 + static_cast<float>(i % 8) * 60 - 240, cy = 480 + static_cast<float>(i / 8) * 60 - 400;
        boxes.push_back({cx - 30, cy - 30, cx + 30, cy + 30});
    }
    float x = 270;
    for (auto _ : state) {
        x = x > 400 ? 100 : x + 3;
        benchmark::DoNotOptimize(x);
        int top = -1;
        for (int i = 0; i < n; ++i) {
            const Box& b = boxes[static_cast<std::size_t>(i)];
            if (x >= b.x0 && x <= b.x1 && 480 >= b.y0 && 480 <= b.y1) top = i;
        }
        benchmark::DoNotOptimize(top);
    }
}

}  // namespace

BENCHMARK(Tweens_LibraryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tweens_PlainLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ui_PointerFrame)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ui_PointerFrameFiveFingers)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ui_PointerPlainLoop)->Arg(120)->Unit(benchmark::kMicrosecond);
