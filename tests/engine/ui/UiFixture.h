#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/harness/Harness.h"

namespace uitest {

/// A fresh world with a 540x960 screen, an event system and an overlay canvas "Canvas" that takes
/// pointer events; helpers make rectangles and buttons under it.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960);
        canvasObject = h.Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        h.Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override { engine::Screen::SetResolution(540, 960); }

    /// A centred rectangle at `pos` (anchored) of `size` under `parent` (the canvas when null).
    engine::RectTransform* MakeRect(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                                    engine::GameObject* parent = nullptr) {
        engine::GameObject* go = h.Create(name, parent ? parent : canvasObject);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return rt;
    }
    /// A button with an image that counts its clicks into `clicks`.
    engine::Button* MakeButton(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                               engine::GameObject* parent = nullptr) {
        engine::RectTransform* rt = MakeRect(name, pos, size, parent);
        rt->gameObject()->AddComponent<engine::Image>();
        auto* b = rt->gameObject()->AddComponent<engine::Button>();
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    harness::Harness h;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace uitest
