#include "game/campaign/HealthBarBase.h"

#include "engine/render/Camera.h"

ENGINE_REGISTER_CLASS(HealthBarBase)

void HealthBarBase::SetHealthAmount(float, bool) {}
void HealthBarBase::SetActive(bool, bool) {}
void HealthBarBase::LateUpdate() {}
void HealthBarBase::InitPlacement(engine::Camera*, engine::Transform*) {}
void HealthBarBase::SetBarProgress(engine::Transform*, float) {}
engine::Routine HealthBarBase::Drain(bool) { co_return; }

void HealthBarBase::Bind(engine::ClassInfo<HealthBarBase>& c) {
    c.Field("barMain", &HealthBarBase::barMain);
    c.Field("barShadow", &HealthBarBase::barShadow);
    c.Field("body", &HealthBarBase::body);
    c.Field("progressBarBody", &HealthBarBase::progressBarBody);
    c.Field("addZOffset", &HealthBarBase::addZOffset);
    c.Field("forceActive", &HealthBarBase::forceActive);
    c.Field("minScreenSize", &HealthBarBase::minScreenSize);
    c.Field("maxScreenSize", &HealthBarBase::maxScreenSize);
}
