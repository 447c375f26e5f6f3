#include "game/UI/HoleShot.h"

ENGINE_REGISTER_CLASS(HoleShot)

void HoleShot::Awake() { Instance = this; }
void HoleShot::SetHole(engine::Vector3) {}
void HoleShot::AnumEnd() {}

void HoleShot::Bind(engine::ClassInfo<HoleShot>& c) {
    c.Field("_tr", &HoleShot::_tr);
    c.Field("_animator", &HoleShot::_animator);
    c.Method("AnumEnd", &HoleShot::AnumEnd);
}
