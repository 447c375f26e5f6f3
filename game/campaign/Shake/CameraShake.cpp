/*
 * Jitters the component's own transform with fresh random noise each frame. Shake stores the
 * current pose as the origin and sets the intensity; Update offsets the pose from that origin and
 * lowers the intensity until it reaches zero, then restores the origin. While a jitter runs,
 * changes that other code makes to the local pose are overwritten.
 */
#include "game/campaign/Shake/CameraShake.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(CameraShake)

void CameraShake::OnEnable() { transformAtOrigin = transform(); }

void CameraShake::Update() {
    engine::Transform* t = transformAtOrigin.get();
    if (!shaking || t == nullptr) return;
    // The pose is restored in the frame after the intensity has run out, so the last noisy pose is
    // shown for one frame first.
    if (shakeIntensity <= 0) {
        shaking = false;
        t->SetLocalPositionAndRotation(originPosition, originRotation);
        return;
    }
    // The offset is added to the stored origin, not to the current position, so the noise does not
    // pile up into drift.
    t->setLocalPosition(originPosition + engine::Random::insideUnitSphere() * shakeIntensity);
    engine::Quaternion q = originRotation;
    q.x += engine::Random::Range(-shakeIntensity, shakeIntensity) * 0.2f;
    q.y += engine::Random::Range(-shakeIntensity, shakeIntensity) * 0.2f;
    q.z += engine::Random::Range(-shakeIntensity, shakeIntensity) * 0.2f;
    q.w += engine::Random::Range(-shakeIntensity, shakeIntensity) * 0.2f;
    // The noise leaves a quaternion that is no rotation; scale it back to unit length.
    const float length = std::sqrt(engine::Quaternion::Dot(q, q));
    // A length near zero cannot be divided by, so that frame falls back to the origin rotation.
    t->setLocalRotation(length > 1e-6f ? engine::Quaternion(q.x / length, q.y / length, q.z / length, q.w / length)
                                       : originRotation);
    shakeIntensity -= shakeDecay;
}

void CameraShake::Shake() {
    engine::Transform* t = transformAtOrigin ? transformAtOrigin.get() : transform();
    transformAtOrigin = t;
    // A shake that restarts a running one keeps the old origin; otherwise a jittered pose would be
    // stored and restored as the resting one.
    if (!shaking) {
        originPosition = t->localPosition();
        originRotation = t->localRotation();
    }
    shaking = true;
    shakeDecay = shakeDecayStart;
    shakeIntensity = shakeIntensityStart;
}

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
