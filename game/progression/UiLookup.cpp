/*
 * Null-tolerant helpers for finding UI objects by path and for reading or writing their labels, so
 * callers can chain a lookup into a write without testing each step.
 */
#include "game/progression/UiLookup.h"

#include <charconv>

#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace progression {

engine::GameObject* Child(const engine::GameObject* parent, std::string_view path) {
    if (parent == nullptr) return nullptr;
    engine::Transform* t = parent->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// A plain label wins when the object carries both kinds; an object with neither is left untouched.
void SetLabel(engine::GameObject* object, const std::string& text) {
    if (object == nullptr) return;
    if (auto* plain = object->GetComponent<engine::Text>())
        plain->text = text;
    else if (auto* rich = object->GetComponent<engine::RichText>())
        rich->text = text;
}

std::string Label(const engine::GameObject* object) {
    if (object == nullptr) return {};
    if (auto* plain = object->GetComponent<engine::Text>()) return plain->text;
    if (auto* rich = object->GetComponent<engine::RichText>()) return rich->text;
    return {};
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars accepts a minus but not a plus, so a leading plus is skipped by hand: "+5"
    // gives 5 and "-3" gives -3. "12a" stops before the end and a number too large for int reports
    // an error, so both give none.
    if (begin != end && *begin == '+') ++begin;
    const auto [last, error] = std::from_chars(begin, end, value);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

void SetLayer(engine::GameObject* object, int layer, bool children) {
    if (object == nullptr) return;
    object->setLayer(layer);
    if (!children) return;
    engine::Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->setLayer(layer);
}

}  // namespace progression
