/*
 * Relays animation events to a component two levels up the hierarchy, which is looked up once in
 * Start.
 */
#include "game/UI/FillBoxUI.h"

#include "engine/core/Transform.h"
#include "game/UI/VictoryUI.h"

ENGINE_REGISTER_CLASS(FillBoxUI)

void FillBoxUI::Start() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
    // If the grandparent or its VictoryUI is missing, the reference stays empty and both events do
    // nothing.
    if (grand != nullptr) _victUI = grand->gameObject()->GetComponent<VictoryUI>();
}

void FillBoxUI::FilledAnimEnd() {
    if (VictoryUI* v = _victUI.get()) v->FilledAnimEnd();
}

void FillBoxUI::ExplosivAnimEnd() {
    if (VictoryUI* v = _victUI.get()) v->ExplosivAnimEnd();
}

void FillBoxUI::Bind(engine::ClassInfo<FillBoxUI>& c) {
    c.Method("FilledAnimEnd", &FillBoxUI::FilledAnimEnd);
    c.Method("ExplosivAnimEnd", &FillBoxUI::ExplosivAnimEnd);
}
