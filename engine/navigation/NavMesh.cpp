#include "engine/navigation/NavMesh.h"

#include "engine/navigation/internal/NavigationState.h"

namespace engine {

bool NavMesh::SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int) {
    hit = {};
    const auto& data = NavigationState::Get().data;
    if (!data) return false;
    Vector3 p;
    if (!data->SamplePosition(point, maxDistance, p)) return false;
    hit.position = p;
    hit.distance = Vector3::Distance(p, point);
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int, NavMeshPath& path) {
    auto& data = NavigationState::Get().data;
    if (!data) {
        path.ClearCorners();
        return false;
    }
    return data->CalculatePath(from, to, path);
}

bool NavMesh::hasData() { return NavigationState::Get().data != nullptr; }

void NavMesh::RemoveAllNavMeshData() { NavigationState::Get().data.reset(); }

void NavMesh::Install() { NavigationState::Install(); }

}  // namespace engine
