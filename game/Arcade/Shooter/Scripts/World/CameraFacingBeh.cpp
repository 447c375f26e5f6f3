/*
 * Copies the camera's rotation in LateUpdate, after the frame's ordinary updates, so the object
 * lies parallel to the view plane instead of pointing at the camera.
 */
#include "game/Arcade/Shooter/Scripts/World/CameraFacingBeh.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_CLASS(CameraFacingBeh)

void CameraFacingBeh::SetCamera(engine::Camera* cam) { camera = cam; }

void CameraFacingBeh::LateUpdate() {
    if (const engine::Camera* cam = camera.get()) transform()->setRotation(cam->transform()->rotation());
}

void CameraFacingBeh::Bind(engine::ClassInfo<CameraFacingBeh>& c) { c.Field("camera", &CameraFacingBeh::camera); }
