#include "game/Arcade/Shooter/Scripts/Hero/TargetMarkerBeh.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(TargetMarkerBeh)

void TargetMarkerBeh::OnEnable() { OnSelectionChanged(); }
void TargetMarkerBeh::Update() {}
void TargetMarkerBeh::OnSelectionChanged() { additionalSpeed = 225; }

void TargetMarkerBeh::Bind(engine::ClassInfo<TargetMarkerBeh>& c) {
    c.Field("idleRotSpeed", &TargetMarkerBeh::idleRotSpeed);
    c.Field("markerBody", &TargetMarkerBeh::markerBody);
    c.Field("additionalSpeed", &TargetMarkerBeh::additionalSpeed);
    c.Method("OnSelectionChanged", &TargetMarkerBeh::OnSelectionChanged);
}
