/*
 * Copies the camera's world rotation onto its object in each update, keeping it parallel to the
 * view; an unset camera is filled in at start.
 */
#include "game/campaign/CameraFacingBarBeh.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_CLASS(CameraFacingBarBeh)

void CameraFacingBarBeh::Start() {
    if (!camera) camera = engine::Camera::main();
}

void CameraFacingBarBeh::Update() {
    if (camera) transform()->setRotation(camera->transform()->rotation());
}

void CameraFacingBarBeh::Bind(engine::ClassInfo<CameraFacingBarBeh>& c) {
    c.Field("camera", &CameraFacingBarBeh::camera);
}
