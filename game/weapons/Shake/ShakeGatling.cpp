/*
 * Shakes the camera rig for one shot: Shake widens and restores the field of view with tweens,
 * writes a sine roll every frame, then tweens the rig back to rest. Start stores the rest rotation
 * that all shakes roll around, so it has to run before the first Shake.
 */
#include "game/weapons/Shake/ShakeGatling.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_CLASS(ShakeGatling)

void ShakeGatling::Awake() { instance = this; }

void ShakeGatling::Start() {
    if (engine::Transform* t = transf.get()) initialRotation = t->localEulerAngles();
}

engine::Routine ShakeGatling::Shake() {
    if (engine::Camera* camera = mainCamera.get()) {
        // With a rest view of 60 and `fov` 5, a shot fired while the view is at 63 still aims at
        // 65, not 68.
        if (startFov == 0) startFov = camera->fieldOfView;
        const float rest = startFov;
        const engine::Ref<engine::Camera> cam(camera);
        // Widening and returning take half each, so the whole punch lasts one `shakeTime`.
        const float half = shakeTime * 0.5f;
        engine::Tweens::FieldOfView(camera, rest + fov, half)
            ->SetEase(engine::Ease::Linear)
            ->OnComplete([cam, rest, half] {
                // The second half starts from a callback, by which time the camera may be gone, so
                // it is reached through the captured reference.
                if (engine::Camera* c = cam.get())
                    engine::Tweens::FieldOfView(c, rest, half)->SetEase(engine::Ease::Linear);
            });
    }
    engine::Transform* t = transf.get();
    if (t == nullptr) co_return;
    initialPosition = t->localPosition();
    const float t0 = engine::Time::time();
    while (engine::Time::time() < t0 + shakeTime) {
        // Tested on each pass because the rig can be destroyed while the routine waits for the
        // next frame.
        if (!transf) co_return;
        // The sine runs on the absolute game time, so overlapping shakes write the same roll.
        transf->setLocalEulerAngles(
            {initialRotation.x, initialRotation.y,
             initialRotation.z + shakeMagnitude * std::sin(engine::Time::time() * shakeFrequency)});
        co_await engine::NextFrame();
    }
    // The sine breaks off at whatever roll it has reached, so the rig is eased back instead of
    // snapping. This tween runs on for another `shakeTime` after the routine has ended.
    if (transf)
        engine::Tweens::LocalRotateQuaternion(transf.get(), engine::Quaternion::Euler(initialRotation), shakeTime);
    co_await engine::NextFrame();
}

void ShakeGatling::Bind(engine::ClassInfo<ShakeGatling>& c) {
    c.Field("shakeMagnitude", &ShakeGatling::shakeMagnitude);
    c.Field("shakeFrequency", &ShakeGatling::shakeFrequency);
    c.Field("shakeTime", &ShakeGatling::shakeTime);
    c.Field("fov", &ShakeGatling::fov);
    c.Field("transf", &ShakeGatling::transf);
    c.Field("mainCamera", &ShakeGatling::mainCamera);
    c.Field("startFov", &ShakeGatling::startFov);
    c.Field("initialPosition", &ShakeGatling::initialPosition);
    c.Field("initialRotation", &ShakeGatling::initialRotation);
}
