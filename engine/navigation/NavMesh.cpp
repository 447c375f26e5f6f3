/*
 * Answers navmesh queries from the single data object held in NavigationState, which a successful
 * NavMeshSurface bake replaces. With no data loaded, both queries fail without touching the mesh
 * code. Install registers the navigation components and then the shared state.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/navigation/internal/NavigationState.h"

namespace engine {

bool NavMesh::SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int) {
    // Cleared before the early returns, so a reused hit never keeps an earlier result after a
    // failure.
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
        // The caller may reuse the path, and its old corners would otherwise survive this failure.
        path.ClearCorners();
        return false;
    }
    return data->CalculatePath(from, to, path);
}

bool NavMesh::hasData() { return NavigationState::Get().data != nullptr; }

void NavMesh::RemoveAllNavMeshData() { NavigationState::Get().data.reset(); }

void NavMesh::Install() {
    // Content names these classes without code referencing them: register them all.
    EnsureRegistered<NavMeshSurface>("NavMeshSurface");
    EnsureRegistered<NavMeshAgent>("NavMeshAgent");
    EnsureRegistered<DestinationSetter>("DestinationSetter");
    EnsureRegistered<Seeker>("Seeker");
    EnsureRegistered<PathFollower>("PathFollower");
    NavigationState::Install();
}

}  // namespace engine
