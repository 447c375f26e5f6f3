/*
 * Runs a path search on request and records its outcome, unless the component is disabled.
 */
#include "engine/navigation/Seeker.h"

#include "engine/navigation/NavMesh.h"

namespace engine {

bool Seeker::StartPath(Vector3 from, Vector3 to, NavMeshPath& path) {
    if (!isActiveAndEnabled()) return false;
    // Counts failed searches too, but not refused ones.
    ++searchCount_;
    const bool found = NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
    lastStatus_ = path.status;
    return found;
}

void Seeker::Bind(ClassInfo<Seeker>&) {}

ENGINE_REGISTER_CLASS(Seeker)

}  // namespace engine
