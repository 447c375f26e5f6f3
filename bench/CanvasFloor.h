#pragma once
// The floor a HUD benchmark is read against: frames of a scene holding one canvas (scaler,
// raycaster) and an event system with nothing on them, the engine's own cost of a canvas scene.
#include <chrono>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"

namespace bench {

/// A 1080 x 1920 screen canvas and its event system.
inline engine::GameObject* MakeCanvas() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    return canvas;
}

/// Seconds `frames` frames of `dt` take on an empty canvas in a fresh world (reset before and after).
inline double EmptyCanvasSeconds(std::int64_t frames, float dt) {
    engine::World::Reset();
    MakeCanvas();
    engine::World::Step(dt);
    double total = 0;
    for (std::int64_t i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        engine::World::Step(dt);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    engine::World::Reset();
    return total;
}

}  // namespace bench
