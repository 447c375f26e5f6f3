/*
 * Keeps a ring turning at a base speed every frame, while enabling it or picking a new target adds
 * a burst of spin that Update wears down again.
 */
#include "game/Arcade/Shooter/Scripts/Hero/TargetMarkerBeh.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_CLASS(TargetMarkerBeh)

void TargetMarkerBeh::OnEnable() { OnSelectionChanged(); }

void TargetMarkerBeh::Update() {
    const float dt = engine::Time::deltaTime();
    transform()->Rotate(engine::Vector3::up(), (idleRotSpeed + additionalSpeed) * dt, engine::Space::Self);
    // Clamping at zero stops a long frame from pushing the spin below idleRotSpeed; a burst of 225
    // lasts 225 / 360 = 0.625 s.
    if (additionalSpeed > 0) additionalSpeed = std::max(0.0f, additionalSpeed - 360 * dt);
}

void TargetMarkerBeh::OnSelectionChanged() {
    if (engine::Transform* body = markerBody.get()) {
        // Back to the rest pose first, so punches never stack; the rewound ones are done with.
        engine::Tweens::Rewind(body, true);
        engine::Tweens::Kill(body);
        engine::Tweens::PunchScale(body, {0.3f, 0.3f, 0.3f}, 0.3f, 10, 1);
    }
    // Set rather than added, so rapid target changes restart the burst without building up speed.
    additionalSpeed = 225;
}

void TargetMarkerBeh::Bind(engine::ClassInfo<TargetMarkerBeh>& c) {
    c.Field("idleRotSpeed", &TargetMarkerBeh::idleRotSpeed);
    c.Field("markerBody", &TargetMarkerBeh::markerBody);
    c.Field("additionalSpeed", &TargetMarkerBeh::additionalSpeed);
    c.Method("OnSelectionChanged", &TargetMarkerBeh::OnSelectionChanged);
}
