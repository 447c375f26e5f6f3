/*
 * Plans a path over the navmesh and steps through its corners. CalculatePath() decides whether a
 * new query is worth making and, when one succeeds, aims at the first corner to walk to and
 * switches Update() on. Update() then moves nextWaypoint along the path as the object comes near,
 * and switches itself off after the last corner. Init() has to come first, as it gives both their
 * starting values.
 */
#include "game/Arcade/Shooter/Scripts/Enemy/NavMeshPathUpdater.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(NavMeshPathUpdater)

void NavMeshPathUpdater::Init() {
    Path = engine::NavMeshPath{};
    prevTargetPoint = transform()->position();
    lastUpdateTime = -1;
    nextWaypoint = transform()->position();
}

void NavMeshPathUpdater::CalculatePath(engine::Vector3 target) {
    const engine::Vector3 own = transform()->position();
    const bool moved = engine::Vector3::Distance(prevTargetPoint, target) > 0.25f;
    // Nearer targets are re-planned more often: at 10 units the interval is 10 / 20 = 0.5 s, below
    // 4 units it stays at 0.2 s and beyond 20 at 1 s.
    const float interval = std::clamp(engine::Vector3::Distance(own, target) / 20.0f, 0.2f, 1.0f);
    const bool due = engine::Time::time() - lastUpdateTime > interval;
    if (Path.status == engine::NavMeshPathStatus::PathComplete && !moved && !due) return;
    // A failed query leaves prevTargetPoint and lastUpdateTime alone, so it does not count as an
    // update.
    if (!engine::NavMesh::CalculatePath(own, target, engine::NavMesh::AllAreas, Path)) return;
    prevTargetPoint = target;
    lastUpdateTime = engine::Time::time();
    // A path is at least start and end; should one come back with a single corner, walk to it.
    nextWaypointId = Path.corners.size() >= 2 ? 1 : 0;
    nextWaypoint = Path.corners.empty() ? own : Path.corners[static_cast<std::size_t>(nextWaypointId)];
    // Update() may have disabled the component at the end of the former path; the new corners need
    // it running again.
    setEnabled(true);
}

bool NavMeshPathUpdater::SamplePosition(engine::Vector3 pos, engine::NavMeshHit& hit, float maxDist) {
    return engine::NavMesh::SamplePosition(pos, hit, maxDist, engine::NavMesh::AllAreas);
}

void NavMeshPathUpdater::Update() {
    if (engine::Vector3::Distance(nextWaypoint, transform()->position()) >= 0.25f) return;
    const int next = nextWaypointId + 1;
    if (next >= static_cast<int>(Path.corners.size())) {
        setEnabled(false);
        return;
    }
    nextWaypointId = next;
    nextWaypoint = Path.corners[static_cast<std::size_t>(next)];
}

void NavMeshPathUpdater::Bind(engine::ClassInfo<NavMeshPathUpdater>& c) {
    c.Field("prevTargetPoint", &NavMeshPathUpdater::prevTargetPoint);
    c.Field("lastUpdateTime", &NavMeshPathUpdater::lastUpdateTime);
    c.Field("nextWaypoint", &NavMeshPathUpdater::nextWaypoint);
    c.Field("nextWaypointId", &NavMeshPathUpdater::nextWaypointId);
}
