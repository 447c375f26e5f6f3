#pragma once
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

/// Where a sample landed on the navmesh.
struct NavMeshHit {
    Vector3 position;    ///< Nearest point on the mesh.
    float distance = 0;  ///< Metres from the sampled point.
    bool hit = false;    ///< A point was found within the distance asked.
};

/// Queries on the scene's navmesh (Detour inside): the one most recently baked by a
/// NavMeshSurface. Main thread only.
class NavMesh {
public:
    /// Every area (the game uses one walkable area).
    static constexpr int AllAreas = -1;
    /// How far (metres, horizontally and vertically) CalculatePath looks for the mesh around its
    /// start and goal before calling the path invalid.
    static constexpr float kPathSnapHorizontal = 2.0f;
    static constexpr float kPathSnapVertical = 2.0f;

    /// Nearest point of the mesh to `point` within `maxDistance` metres. False (hit.hit false)
    /// when there is no mesh or none within the distance.
    static bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
    /// Path from `from` to `to` into `path` (its storage is reused). True for complete and partial
    /// paths; false, with status PathInvalid and no corners, when either end is off the mesh.
    static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
    /// True while a baked navmesh is loaded.
    static bool hasData();
    /// Drops the loaded navmesh.
    static void RemoveAllNavMeshData();

    /// Registers the module's reset (no navmesh, no agents) and the "navigation" state hash once
    /// per process. Engine::Init calls it in the module order.
    static void Install();
};

}  // namespace engine
