#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_CLASS(HealthBarGr)

void HealthBarGr::Awake() {}
void HealthBarGr::LateUpdate() {}
void HealthBarGr::Show() {}
void HealthBarGr::UpdateHealthBar(float, float, float) {}
void HealthBarGr::HideNow() {}
void HealthBarGr::SetHideTimer(float) {}

void HealthBarGr::Bind(engine::ClassInfo<HealthBarGr>& c) {
    c.Field("_red", &HealthBarGr::_red);
    c.Field("_orange", &HealthBarGr::_orange);
    c.Field("container", &HealthBarGr::container);
    c.Field("isHealthBarOn", &HealthBarGr::isHealthBarOn);
    c.Field("mainCamera", &HealthBarGr::mainCamera);
    c.Field("hideTimer", &HealthBarGr::hideTimer);
    c.Field("isTimerSet", &HealthBarGr::isTimerSet);
    c.Method("Show", &HealthBarGr::Show);
    c.Method("HideNow", &HealthBarGr::HideNow);
    c.Method("SetHideTimer", &HealthBarGr::SetHideTimer);
}
