#include "game/campaign/CameraControll.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(CameraControll)

void CameraControll::Awake() {
    EntitiesLocator::Instance()->cameraControll = this;
    _camMain = GetComponentInChildren<engine::Camera>(true);
}
void CameraControll::Update() {}
void CameraControll::Initialize() {}
void CameraControll::gunGoToShot() {}
void CameraControll::gunGoToPlace() {}
void CameraControll::GoToCoverDelay() {}
void CameraControll::reloadEnd() {}
void CameraControll::levelLose() {}
void CameraControll::levelWin(int, int) {}
void CameraControll::levelResuraction() {}
void CameraControll::HitHeroShakeDir(engine::Vector3) {}
void CameraControll::PlayAimExitSound() {}
void CameraControll::shot() {}
bool CameraControll::CheckCanShotToCivil() { return false; }
bool CameraControll::CanShowSlowMoCinema() const { return false; }
void CameraControll::ShotSlowBUller() {}
void CameraControll::ShotSlowBullet() {}
void CameraControll::ShowSlowBulletEnd() {}
void CameraControll::CameraMoveToShootPos() {}
void CameraControll::CameraMoveToCover() {}
void CameraControll::AddToLerpOperator(engine::Vector3) {}
std::vector<engine::RaycastHit> CameraControll::ShotRay() const { return {}; }
void CameraControll::MoveStep() {}
void CameraControll::ApplyLimits() {}
void CameraControll::EdgeTurning() {}
void CameraControll::Smooth() {}
void CameraControll::AfterShot() {}
engine::Routine CameraControll::AfterShotWait() { co_return; }
engine::Routine CameraControll::ReArm() { co_return; }
engine::Routine CameraControll::SlowBulletWindUp() { co_return; }
void CameraControll::Recoil() {}
void CameraControll::MoveRigTo(const engine::Ref<engine::GameObject>&) {}
engine::Transform* CameraControll::Pivot() const { return _operator ? _operator->transform() : nullptr; }

void CameraControll::Bind(engine::ClassInfo<CameraControll>& c) {
    c.Field("FovIn", &CameraControll::FovIn);
    c.Field("cameraSpeed", &CameraControll::cameraSpeed);
    c.Field("_limitAngleXPlus", &CameraControll::_limitAngleXPlus);
    c.Field("_limitAngleXMinus", &CameraControll::_limitAngleXMinus);
    c.Field("_limitAngleYPlus", &CameraControll::_limitAngleYPlus);
    c.Field("_limitAngleYMinus", &CameraControll::_limitAngleYMinus);
    c.Field("startPoint", &CameraControll::startPoint);
    c.Field("endPoint", &CameraControll::endPoint);
    c.Field("camMoveTime", &CameraControll::camMoveTime);
    c.Field("slowmoBulletPref", &CameraControll::slowmoBulletPref);
    c.Field("slowBulletModPref", &CameraControll::slowBulletModPref);
    c.Field("_readyToAttack", &CameraControll::_readyToAttack);
    c.Field("_busy", &CameraControll::_busy);
    c.Field("_startToShot", &CameraControll::_startToShot);
    c.Field("_isReloadAmo", &CameraControll::_isReloadAmo);
    c.Field("_isFirstPricel", &CameraControll::_isFirstPricel);
    c.Field("_isFirstShoot", &CameraControll::_isFirstShoot);
    c.Field("_levelEnd", &CameraControll::_levelEnd);
    c.Field("_fovOut", &CameraControll::_fovOut);
    c.Field("goToPlayStarted", &CameraControll::goToPlayStarted);
    c.Field("_headShotCinemaFirebase", &CameraControll::_headShotCinemaFirebase);
    c.Field("touch", &CameraControll::touch);
    c.Field("cameraStartRot", &CameraControll::cameraStartRot);
    c.Field("lerpOperator", &CameraControll::lerpOperator);
    c.Field("addAngle", &CameraControll::addAngle);
    c.Field("_slowBulletShooting", &CameraControll::_slowBulletShooting);
    c.Field("_killEnemy", &CameraControll::_killEnemy);
    c.Field("_operState", &CameraControll::_operState);
    c.Field("_aimInertiaSpeed", &CameraControll::_aimInertiaSpeed);
    c.Method("Initialize", &CameraControll::Initialize);
    c.Method("gunGoToShot", &CameraControll::gunGoToShot);
    c.Method("gunGoToPlace", &CameraControll::gunGoToPlace);
    c.Method("GoToCoverDelay", &CameraControll::GoToCoverDelay);
    c.Method("reloadEnd", &CameraControll::reloadEnd);
    c.Method("levelLose", &CameraControll::levelLose);
    c.Method("levelResuraction", &CameraControll::levelResuraction);
    c.Method("PlayAimExitSound", &CameraControll::PlayAimExitSound);
    c.Method("shot", &CameraControll::shot);
    c.Method("ShotSlowBUller", &CameraControll::ShotSlowBUller);
    c.Method("ShotSlowBullet", &CameraControll::ShotSlowBullet);
    c.Method("ShowSlowBulletEnd", &CameraControll::ShowSlowBulletEnd);
    c.Method("CameraMoveToShootPos", &CameraControll::CameraMoveToShootPos);
    c.Method("CameraMoveToCover", &CameraControll::CameraMoveToCover);
}
