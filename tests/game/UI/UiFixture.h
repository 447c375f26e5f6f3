#pragma once
// The engine's UI fixture (a 540x960 overlay canvas "Canvas" and an event system, the real
// content folder) with the helpers the shell's tests share.
#include <string>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

class UiShellTest : public uitest::UiTest {
protected:
    /// A rectangle at `pos` (anchored to the parent's centre) under `parent` (the canvas when null).
    engine::RectTransform* Rect(const std::string& name, engine::Vector2 pos, engine::GameObject* parent = nullptr,
                                engine::Vector2 size = {100, 100}) {
        return MakeRect(name, pos, size, parent);
    }
    engine::Text* Label(const std::string& name, engine::Vector2 pos, engine::GameObject* parent = nullptr) {
        return Rect(name, pos, parent)->gameObject()->AddComponent<engine::Text>();
    }
};
