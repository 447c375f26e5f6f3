#include "game/campaign/MovementScripts/WaypointMovementBase.h"

#include "game/campaign/MovementScripts/WaypointsContainer.h"

ENGINE_REGISTER_CLASS(WaypointMovementBase)

void WaypointMovementBase::Start() {}
void WaypointMovementBase::Init() {}
void WaypointMovementBase::Update() {}
void WaypointMovementBase::OnEnable() {}
void WaypointMovementBase::ContinueMoving() {}
float WaypointMovementBase::GetCurrentSpeed() { return currentSpeed; }
void WaypointMovementBase::MoveAlongWaypoints() {}
void WaypointMovementBase::IncreaseWaypointIndex(bool) {}
void WaypointMovementBase::SetRotationEnabled(bool v) { isRotationEnabled = v; }
void WaypointMovementBase::ChangeWaypointsContainer(WaypointsContainer*, int, bool) {}
void WaypointMovementBase::SetTargetWaypointIndex(int i, bool softFinish) {
    targetIndex = i;
    softFinishOnTarget = softFinish;
}
void WaypointMovementBase::SetTargetWaypoint(engine::GameObject*, bool) {}
void WaypointMovementBase::SetTargetShortestPath(engine::GameObject*, bool) {}
void WaypointMovementBase::SetTargetShortestPath(int, bool) {}
void WaypointMovementBase::StopImmediate() { isImmediateStopping = true; }
void WaypointMovementBase::InvokeOnStopOnTargetPoint(engine::GameObject* wp) {
    OnStopOnTargetPoint.Invoke(wp);
    OnStopOnTargetPoint.Clear();
}
void WaypointMovementBase::InvokeOnWaypointPassed(engine::GameObject* wp) { OnWaypointPassed.Invoke(wp); }

void WaypointMovementBase::Bind(engine::ClassInfo<WaypointMovementBase>& c) {
    c.Field("initOnStart", &WaypointMovementBase::initOnStart);
    c.Field("speed", &WaypointMovementBase::speed);
    c.Field("loop", &WaypointMovementBase::loop);
    c.Field("softStartAndFinishTime", &WaypointMovementBase::softStartAndFinishTime);
    c.Field("teleportOnStart", &WaypointMovementBase::teleportOnStart);
    c.Field("rotationHardness", &WaypointMovementBase::rotationHardness);
    c.Field("rotationAxis", &WaypointMovementBase::rotationAxis);
    c.Field("waypoints", &WaypointMovementBase::waypoints);
    c.Field("waypointsContainer", &WaypointMovementBase::waypointsContainer);
    c.Method("ContinueMoving", &WaypointMovementBase::ContinueMoving);
    c.Method("StopImmediate", &WaypointMovementBase::StopImmediate);
}
