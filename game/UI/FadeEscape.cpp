/*
 * Exposes two handlers by name for clip events, one of which removes the object carrying the
 * component.
 */
#include "game/UI/FadeEscape.h"

ENGINE_REGISTER_CLASS(FadeEscape)

#include "engine/core/Object.h"

void FadeEscape::FadeBlack() {}
void FadeEscape::Delete() { engine::Object::Destroy(gameObject()); }

void FadeEscape::Bind(engine::ClassInfo<FadeEscape>& c) {
    c.Method("FadeBlack", &FadeEscape::FadeBlack);
    c.Method("Delete", &FadeEscape::Delete);
}
