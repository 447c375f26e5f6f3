#include "game/campaign/Shake/CameraShake.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(CameraShake)

void CameraShake::OnEnable() { transformAtOrigin = transform(); }

void CameraShake::Update() {}

void CameraShake::Shake() {}

void CameraShake::Bind(engine::ClassInfo<CameraShake>& c) {
    c.Field("shakeDecayStart", &CameraShake::shakeDecayStart);
    c.Field("shakeIntensityStart", &CameraShake::shakeIntensityStart);
    c.Field("shakeDecay", &CameraShake::shakeDecay);
    c.Field("shakeIntensity", &CameraShake::shakeIntensity);
    c.Field("originPosition", &CameraShake::originPosition);
    c.Field("originRotation", &CameraShake::originRotation);
    c.Field("shaking", &CameraShake::shaking);
    c.Method("Shake", &CameraShake::Shake);
}
