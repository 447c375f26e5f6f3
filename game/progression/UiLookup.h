#pragma once
// Small lookups the progression windows share: children by path, labels plain or rich.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace progression {

/// The object at `path` under `parent` ('/'-separated names), or null.
engine::GameObject* Child(const engine::GameObject* parent, std::string_view path);
inline engine::GameObject* Child(const engine::Ref<engine::GameObject>& parent, std::string_view path) {
    return Child(parent.get(), path);
}
/// Activates or deactivates `object` when it exists.
void SetActive(engine::GameObject* object, bool active);
/// True when `object` exists and is active in the hierarchy.
bool Shown(const engine::GameObject* object);
/// Writes the text of the plain or rich label on `object`.
void SetLabel(engine::GameObject* object, const std::string& text);
/// The text of the plain or rich label on `object`, or empty.
std::string Label(const engine::GameObject* object);
/// `text` as a whole decimal number (sign allowed, nothing else), or none.
std::optional<int> ParseWholeNumber(std::string_view text);
/// Puts `object` and, with `children`, its direct children on render layer `layer`.
void SetLayer(engine::GameObject* object, int layer, bool children);

}  // namespace progression
