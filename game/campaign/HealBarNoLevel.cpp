#include "game/campaign/HealBarNoLevel.h"

ENGINE_REGISTER_CLASS(HealBarNoLevel)

void HealBarNoLevel::Init(engine::Camera*, engine::Transform*, int, bool hideOnNoDamage) {
    _hideOnNoDamage = hideOnNoDamage;
}
void HealBarNoLevel::SetHealthAmount(float v, bool withAnim) { HealthBarBase::SetHealthAmount(v, withAnim); }
engine::Routine HealBarNoLevel::AutoHide() { co_return; }

void HealBarNoLevel::Bind(engine::ClassInfo<HealBarNoLevel>& c) {
    c.Base<HealthBarBase>();
    c.Field("timeHide", &HealBarNoLevel::timeHide);
}
