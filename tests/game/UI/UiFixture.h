#pragma once
// A fresh world with a 540x960 overlay canvas "Canvas" (the real content folder), and helpers
// that make rectangles, labels and buttons under it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/harness/Harness.h"

class UiShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960);
        canvasObject = h.Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        h.Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    /// A rectangle at `pos` (anchored to the parent's centre) under `parent` (the canvas when null).
    engine::RectTransform* Rect(const std::string& name, engine::Vector2 pos, engine::GameObject* parent = nullptr,
                                engine::Vector2 size = {100, 100}) {
        engine::GameObject* go = h.Create(name, parent ? parent : canvasObject);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return rt;
    }
    engine::Text* Label(const std::string& name, engine::Vector2 pos, engine::GameObject* parent = nullptr) {
        return Rect(name, pos, parent)->gameObject()->AddComponent<engine::Text>();
    }
    engine::Button* ButtonAt(const std::string& name, engine::Vector2 pos, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = Rect(name, pos, parent)->gameObject();
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }

    harness::Harness h;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};
