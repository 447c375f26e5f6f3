/*
 * Looks up a VictoryUI two levels up the hierarchy at creation, leaving the reference empty when
 * an ancestor or the window is absent, and exposes an empty callback by name.
 */
#include "game/UI/BirdCompliteUI.h"

#include "engine/core/Transform.h"
#include "game/UI/VictoryUI.h"

ENGINE_REGISTER_CLASS(BirdCompliteUI)

void BirdCompliteUI::Awake() {
    const engine::Transform* parent = transform()->parent();
    const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent == nullptr) return;
    if (engine::Transform* victory = grandparent->Find("VICTORY_window"))
        _victUI = victory->gameObject()->GetComponent<VictoryUI>();
}

void BirdCompliteUI::birComplite() {}

void BirdCompliteUI::Bind(engine::ClassInfo<BirdCompliteUI>& c) {
    c.Method("birComplite", &BirdCompliteUI::birComplite);
}
