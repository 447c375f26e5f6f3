#include "game/scripts/arcade/camera/CameraFollow.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(CameraFollow)

void CameraFollow::Start() { _gc = ArcadeGameController::Instance; }
void CameraFollow::LateUpdate() {}
void CameraFollow::ShowArraw(engine::GameObject&) {}
void CameraFollow::HideArrow() {}
void CameraFollow::FolowToArraw(engine::GameObject&) {}

engine::Vector3 CameraFollow::FlightPoint(engine::Vector3 target) const {
    return {target.x + _offsetToArrow.x, transform()->localPosition().y, target.z + _offsetToArrow.z};
}

void CameraFollow::Bind(engine::ClassInfo<CameraFollow>& c) {
    c.Field("_heroCont", &CameraFollow::_heroCont);
    c.Field("_speedFollow", &CameraFollow::_speedFollow);
    c.Field("_timeWaitFollowToArrow", &CameraFollow::_timeWaitFollowToArrow);
    c.Field("_easeFlyResursPart", &CameraFollow::_easeFlyResursPart);
    c.Field("_useSpeedBase", &CameraFollow::_useSpeedBase);
    c.Field("_timeToArrowMove", &CameraFollow::_timeToArrowMove);
    c.Field("_offsetToArrow", &CameraFollow::_offsetToArrow);
}
