#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {
struct NavMeshSourceGeometry;
}

namespace engine::detail {

class Crowd;

/// Bake settings, from NavMeshSurface.
struct NavMeshBakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxSlope = 45.0f;
    float stepHeight = 0.4f;
    float cellSize = 0.1666667f;
    float cellHeight = 0.1f;
};

/// One baked navmesh (a single Detour tile) with its query object and reusable buffers.
class NavMeshData {
public:
    ~NavMeshData();
    /// Bakes `geometry`; null with `error` set when nothing walkable comes out.
    static std::unique_ptr<NavMeshData> Bake(const NavMeshSourceGeometry& geometry, const NavMeshBakeSettings& s,
                                             std::string& error);

    bool SamplePosition(Vector3 point, float maxDistance, Vector3& out) const;
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
    [[nodiscard]] int polyCount() const { return polyCount_; }
    const void* owner = nullptr;  ///< The surface that baked it.

    [[nodiscard]] dtNavMesh* mesh() const { return mesh_; }
    [[nodiscard]] dtNavMeshQuery* query() const { return query_; }
    [[nodiscard]] const dtQueryFilter& filter() const { return filter_; }
    /// The crowd of the agents on this mesh, made on first use.
    Crowd& crowd();
    /// Tells bakes apart (an address may be reused by the next one).
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

private:
    NavMeshData() = default;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    int polyCount_ = 0;
    std::uint64_t serial_ = 0;
    std::unique_ptr<Crowd> crowd_;
    static constexpr int kMaxPolys = 4096;
    static constexpr int kMaxCorners = 512;
    std::vector<dtPolyRef> polys_ = std::vector<dtPolyRef>(kMaxPolys);
    std::vector<float> straight_ = std::vector<float>(kMaxCorners * 3);
};

}  // namespace engine::detail
