#include "game/campaign/HealthBar2.h"

#include "engine/core/MathFields.h"

#include "engine/render/TextMesh.h"

ENGINE_REGISTER_CLASS(HealthBar2)

void HealthBar2::Init(engine::Camera*, engine::Transform*, int, bool, int) {}

void HealthBar2::Bind(engine::ClassInfo<HealthBar2>& c) {
    c.Base<HealthBarBase>();
    c.Field("levelLabelColors", &HealthBar2::levelLabelColors);
    c.Field("maxLvlLabel", &HealthBar2::maxLvlLabel);
    c.Field("levelLabel", &HealthBar2::levelLabel);
    c.Field("levelLabelText", &HealthBar2::levelLabelText);
}
