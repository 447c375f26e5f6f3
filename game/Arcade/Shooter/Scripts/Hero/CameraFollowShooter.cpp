#include "game/Arcade/Shooter/Scripts/Hero/CameraFollowShooter.h"

#include "engine/render/Camera.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"

ENGINE_REGISTER_CLASS(CameraFollowShooter)

void CameraFollowShooter::Awake() { Instance = this; }
void CameraFollowShooter::Start() {}
void CameraFollowShooter::FixedUpdate() {}
void CameraFollowShooter::SetCameraFollow(bool state) { isCameraFollow = state; }
void CameraFollowShooter::SetCameraPosition() {}
engine::Camera* CameraFollowShooter::GetCamera() const { return camera.get(); }

void CameraFollowShooter::Bind(engine::ClassInfo<CameraFollowShooter>& c) {
    c.Field("_heroCont", &CameraFollowShooter::_heroCont);
    c.Field("_speedFollow", &CameraFollowShooter::_speedFollow);
    c.Field("_startPos", &CameraFollowShooter::_startPos);
    c.Field("camera", &CameraFollowShooter::camera);
    c.Field("isCameraFollow", &CameraFollowShooter::isCameraFollow);
    c.Field("gatesZPos", &CameraFollowShooter::gatesZPos);
    c.Field("camClosePos", &CameraFollowShooter::camClosePos);
    c.Field("camFarPos", &CameraFollowShooter::camFarPos);
    c.Field("camFar", &CameraFollowShooter::camFar);
    c.Method("SetCameraFollow", &CameraFollowShooter::SetCameraFollow);
    c.Method("SetCameraPosition", &CameraFollowShooter::SetCameraPosition);
}
