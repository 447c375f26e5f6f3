#include "game/campaign/CameraController.h"

#include "engine/render/Camera.h"

ENGINE_REGISTER_CLASS(CameraController)

void CameraController::Start() {}
void CameraController::Update() {}

void CameraController::Bind(engine::ClassInfo<CameraController>& c) {
    c.Field("mainCamera", &CameraController::mainCamera);
    c.Field("cameraSpeed", &CameraController::cameraSpeed);
    c.Field("_limitAngleXPlus", &CameraController::_limitAngleXPlus);
    c.Field("_limitAngleXMinus", &CameraController::_limitAngleXMinus);
    c.Field("_limitAngleYPlus", &CameraController::_limitAngleYPlus);
    c.Field("_limitAngleYMinus", &CameraController::_limitAngleYMinus);
    c.Field("touchStartPosition", &CameraController::touchStartPosition);
    c.Field("touchEndPosition", &CameraController::touchEndPosition);
    c.Field("touch", &CameraController::touch);
    c.Field("cameraStartRot", &CameraController::cameraStartRot);
    c.Field("cameraLerp", &CameraController::cameraLerp);
    c.Field("fingerId", &CameraController::fingerId);
    c.Field("_moveX", &CameraController::_moveX);
    c.Field("_moveY", &CameraController::_moveY);
    c.Field("cameraStartAngles", &CameraController::cameraStartAngles);
}
