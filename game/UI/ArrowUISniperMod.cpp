#include "game/UI/ArrowUISniperMod.h"

ENGINE_REGISTER_CLASS(ArrowUISniperMod)

#include "game/campaign/newEnemy/Human.h"

void ArrowUISniperMod::Awake() {}
void ArrowUISniperMod::Update() {}
void ArrowUISniperMod::AddEnemy(Human*) {}
void ArrowUISniperMod::RemoveEnemy(Human*) {}
void ArrowUISniperMod::HideArrows() {}
engine::Quaternion ArrowUISniperMod::PointingRotation(const engine::Camera&, engine::Vector3) { return {}; }
engine::Quaternion ArrowUISniperMod::ZOnly(engine::Quaternion q) { return q; }

void ArrowUISniperMod::Bind(engine::ClassInfo<ArrowUISniperMod>& c) {
    c.Method("HideArrows", &ArrowUISniperMod::HideArrows);
}
