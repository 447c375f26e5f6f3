#include "game/campaign/CameraFacingBarBeh.h"

#include "engine/render/Camera.h"

ENGINE_REGISTER_CLASS(CameraFacingBarBeh)

void CameraFacingBarBeh::Start() {}
void CameraFacingBarBeh::Update() {}

void CameraFacingBarBeh::Bind(engine::ClassInfo<CameraFacingBarBeh>& c) {
    c.Field("camera", &CameraFacingBarBeh::camera);
}
