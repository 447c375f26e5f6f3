#include "game/campaign/MovementScripts/WaypointMovementInertia.h"

ENGINE_REGISTER_CLASS(WaypointMovementInertia)

void WaypointMovementInertia::Init() { WaypointMovementBase::Init(); }
void WaypointMovementInertia::MoveAlongWaypoints() {}
void WaypointMovementInertia::IncreaseWaypointIndex(bool muteEvent) {
    WaypointMovementBase::IncreaseWaypointIndex(muteEvent);
}
void WaypointMovementInertia::ReinitVirtualTargetPos() {}

void WaypointMovementInertia::Bind(engine::ClassInfo<WaypointMovementInertia>& c) {
    c.Base<WaypointMovementBase>();
    c.Field("followDistance", &WaypointMovementInertia::followDistance);
}
