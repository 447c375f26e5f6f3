#include "game/campaign/MovementScripts/WaypointMovementSoft.h"

ENGINE_REGISTER_CLASS(WaypointMovementSoft)

void WaypointMovementSoft::Init() { WaypointMovementBase::Init(); }
void WaypointMovementSoft::MoveAlongWaypoints() {}
void WaypointMovementSoft::IncreaseWaypointIndex(bool muteEvent) {
    WaypointMovementBase::IncreaseWaypointIndex(muteEvent);
}
void WaypointMovementSoft::ReinitVirtualTargetPos() {}

void WaypointMovementSoft::Bind(engine::ClassInfo<WaypointMovementSoft>& c) {
    c.Base<WaypointMovementBase>();
    c.Field("followDistance", &WaypointMovementSoft::followDistance);
}
