#include "game/Arcade/Shooter/Scripts/Enemy/NavMeshPathUpdater.h"

ENGINE_REGISTER_CLASS(NavMeshPathUpdater)

void NavMeshPathUpdater::Init() {}
void NavMeshPathUpdater::CalculatePath(engine::Vector3) {}
bool NavMeshPathUpdater::SamplePosition(engine::Vector3 pos, engine::NavMeshHit& hit, float maxDist) {
    return engine::NavMesh::SamplePosition(pos, hit, maxDist, engine::NavMesh::AllAreas);
}
void NavMeshPathUpdater::Update() {}

void NavMeshPathUpdater::Bind(engine::ClassInfo<NavMeshPathUpdater>& c) {
    c.Field("prevTargetPoint", &NavMeshPathUpdater::prevTargetPoint);
    c.Field("lastUpdateTime", &NavMeshPathUpdater::lastUpdateTime);
    c.Field("nextWaypoint", &NavMeshPathUpdater::nextWaypoint);
    c.Field("nextWaypointId", &NavMeshPathUpdater::nextWaypointId);
}
