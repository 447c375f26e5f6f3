#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

/// Triangles handed to the navmesh baker, in world space. A triangle is walkable when
/// cross(b - a, c - a) points up within the surface's slope limit.
struct NavMeshSourceGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  ///< Index triples.
    /// Appends a triangle.
    void Add(Vector3 a, Vector3 b, Vector3 c);
};

/// Bakes the navmesh at run time from the static geometry under its object (the object itself
/// and every descendant active in the hierarchy). What counts: enabled, non-trigger BoxColliders
/// and MeshColliders on objects in `layerMask` that are static (no Rigidbody, or a kinematic one),
/// plus what registered geometry providers add (renderer meshes, once rendering registers one).
/// Spheres, capsules and dynamic bodies are actors, not level geometry, and are left out. The
/// latest bake is the navmesh that NavMesh queries and agents use; bake again after moving
/// geometry (one bake per room load).
class NavMeshSurface : public Component {
public:
    float agentRadius = 0.5f;     ///< Metres kept clear of walls.
    float agentHeight = 2.0f;     ///< Metres of headroom needed.
    float maxSlope = 45.0f;       ///< Steepest walkable slope, degrees.
    float stepHeight = 0.4f;      ///< Highest ledge an agent steps up, metres.
    float cellSize = 0.1666667f;  ///< Horizontal voxel size, metres (smaller: finer and slower).
    float cellHeight = 0.1f;      ///< Vertical voxel size, metres.
    std::int32_t layerMask = -1;  ///< Layers whose geometry is collected (bit i: layer i).
    bool bakeOnStart = false;     ///< Bake in Start.

    /// Collects the geometry and bakes; false (logged, the previous mesh kept) when there is no
    /// walkable geometry or the bake fails.
    bool BuildNavMesh();
    /// The geometry a bake would use now.
    NavMeshSourceGeometry CollectGeometry() const;

    /// A provider adds geometry found under `root` (for example renderer meshes). Kept for the
    /// program's life; called in registration order.
    using GeometryProvider = std::function<void(const GameObject& root, LayerMask mask, NavMeshSourceGeometry& out)>;
    static void AddGeometryProvider(GeometryProvider provider);

    void Start() override;
    void OnDestroy() override;

    static void Bind(ClassInfo<NavMeshSurface>& c);
};

}  // namespace engine
