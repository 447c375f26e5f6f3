/*
 * Adds speed times the frame's duration to the local Euler angles in each Update, so 90 degrees
 * per second adds 1.8 in a 0.02 s frame.
 */
#include "game/UI/RotationBehaviour.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(RotationBehaviour)

void RotationBehaviour::Update() {
    transform()->setLocalEulerAngles(transform()->localEulerAngles() + speed * engine::Time::deltaTime());
}

void RotationBehaviour::Bind(engine::ClassInfo<RotationBehaviour>& c) { c.Field("speed", &RotationBehaviour::speed); }
