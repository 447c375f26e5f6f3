#include "game/UI/GrenadeWaitBar.h"

ENGINE_REGISTER_CLASS(GrenadeWaitBar)

void GrenadeWaitBar::Awake() {}
void GrenadeWaitBar::Start() {}
void GrenadeWaitBar::Init() {}
void GrenadeWaitBar::Show(float, float) {}
void GrenadeWaitBar::UpdateParams(float, float) {}
void GrenadeWaitBar::Hide() {}
void GrenadeWaitBar::FaceCamera(engine::Transform&, const engine::Camera&) {}

void GrenadeWaitBar::Bind(engine::ClassInfo<GrenadeWaitBar>& c) {
    c.Field("meshRenderer", &GrenadeWaitBar::meshRenderer);
    c.Method("Hide", &GrenadeWaitBar::Hide);
}
