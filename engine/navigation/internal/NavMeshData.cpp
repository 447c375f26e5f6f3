/*
 * Turns triangles into a Detour navmesh with Recast and answers position and path queries on it.
 * Bake runs a chain in which each stage reads the result of the one before: voxels, open space,
 * regions, outlines, polygons, surface detail and finally packed tile data. A failing stage sets
 * `error` and returns null. The finished object owns the mesh, the query and a crowd made on first
 * use, and its path queries share the polys_ and straight_ buffers, so they must not overlap.
 */
#include "engine/navigation/internal/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/internal/Crowd.h"

namespace engine::detail {
namespace {

// Recast's objects are C allocations with their own free functions.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* poly = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(poly);
        rcFreePolyMeshDetail(detail);
    }
};

// Set on walkable polygons by Bake and required by the query filter, so both places must use the
// same bit.
constexpr unsigned short kWalkFlag = 1;

}  // namespace

NavMeshData::~NavMeshData() {
    // The crowd and the query both point into the mesh, so they go before it.
    crowd_.reset();
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMeshData> NavMeshData::Bake(const NavMeshSourceGeometry& g, const NavMeshBakeSettings& s,
                                               std::string& error) {
    if (g.triangles.empty()) {
        error = "no geometry under the surface (box or mesh colliders on its object or its children)";
        return nullptr;
    }
    // Recast wants a flat float array, so this relies on Vector3 being three packed floats in x,
    // y, z order.
    const float* verts = &g.vertices.data()->x;
    const int nv = static_cast<int>(g.vertices.size());
    const int nt = static_cast<int>(g.triangles.size() / 3);

    rcConfig cfg{};
    // The lower bounds keep the divisions below from dividing by zero.
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = std::max(s.cellHeight, 0.01f);
    cfg.walkableSlopeAngle = std::clamp(s.maxSlope, 0.0f, 89.0f);
    // Height and radius round up so the clearance is never less than asked, while the climb rounds
    // down so no higher step is allowed. With the surface's defaults this gives 20 cells of
    // height, 4 of climb and 3 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are in cells: isolated regions under 64 cells are dropped, about 1.8 square
    // metres at a cell size of 1/6 m, and those under 400 are merged into neighbours where
    // possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
    // Room above the highest surface for the agent to stand.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RecastParts r;
    r.solid = rcAllocHeightfield();
    if (!r.solid || !rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "the level is too large for the cell size; raise cellSize";
        return nullptr;
    }
    // Zero means not walkable, and the marking call changes only triangles within the slope limit.
    // The others are still rasterised, so walls and steep faces block the space they fill.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, g.triangles.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, g.triangles.data(), areas.data(), nt, *r.solid, cfg.walkableClimb)) {
        error = "rasterising the geometry failed";
        return nullptr;
    }
    // This filter makes low obstacles such as kerbs walkable again and would undo the ledge
    // filter's work, so it has to run first.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);

    r.compact = rcAllocCompactHeightfield();
    // Shrinking the area by the agent's radius lets later queries treat the agent as a point. The
    // distance field must follow the shrinking, as the regions are grown from it.
    if (!r.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) || !rcBuildDistanceField(&ctx, *r.compact) ||
        !rcBuildRegions(&ctx, *r.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "building walkable regions failed";
        return nullptr;
    }
    r.contours = rcAllocContourSet();
    if (!r.contours || !rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours)) {
        error = "tracing region outlines failed";
        return nullptr;
    }
    r.poly = rcAllocPolyMesh();
    if (!r.poly || !rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.poly)) {
        error = "building polygons failed";
        return nullptr;
    }
    r.detail = rcAllocPolyMeshDetail();
    if (!r.detail ||
        !rcBuildPolyMeshDetail(&ctx, *r.poly, *r.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *r.detail)) {
        error = "building surface detail failed";
        return nullptr;
    }
    // Recast can succeed with no polygons at all, for example when every floor is too steep or is
    // eroded away.
    if (r.poly->npolys == 0) {
        error = "no walkable surface: floors must face up, be wider than the agent and flatter than maxSlope";
        return nullptr;
    }
    // Detour stores vertex indices in 16 bits, so a tile cannot hold more.
    if (r.poly->nverts >= 0xffff) {
        error = "too many navmesh vertices for one tile; raise cellSize";
        return nullptr;
    }
    for (int i = 0; i < r.poly->npolys; ++i) {
        // The flag has to be derived before the next line overwrites the area. Polygons of other
        // areas get no flag, and the filter then rejects them.
        r.poly->flags[i] = r.poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
        if (r.poly->areas[i] == RC_WALKABLE_AREA) r.poly->areas[i] = 0;
    }

    dtNavMeshCreateParams p{};
    p.verts = r.poly->verts;
    p.vertCount = r.poly->nverts;
    p.polys = r.poly->polys;
    p.polyAreas = r.poly->areas;
    p.polyFlags = r.poly->flags;
    p.polyCount = r.poly->npolys;
    p.nvp = r.poly->nvp;
    p.detailMeshes = r.detail->meshes;
    p.detailVerts = r.detail->verts;
    p.detailVertsCount = r.detail->nverts;
    p.detailTris = r.detail->tris;
    p.detailTriCount = r.detail->ntris;
    // These three are in metres, unlike the cell counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.stepHeight;
    std::copy(r.poly->bmin, r.poly->bmin + 3, p.bmin);
    std::copy(r.poly->bmax, r.poly->bmax + 3, p.bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        error = "packing the navmesh failed";
        return nullptr;
    }
    std::unique_ptr<NavMeshData> out(new NavMeshData());
    out->mesh_ = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh takes over `data` once init succeeds; until then it has to
    // be freed here.
    if (!out->mesh_ || dtStatusFailed(out->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "loading the navmesh failed";
        return nullptr;
    }
    out->query_ = dtAllocNavMeshQuery();
    // The query may open up to 4096 search nodes; a path search that runs out of them is reported
    // as partial by CalculatePath.
    if (!out->query_ || dtStatusFailed(out->query_->init(out->mesh_, 4096))) {
        error = "preparing navmesh queries failed";
        return nullptr;
    }
    out->filter_.setIncludeFlags(kWalkFlag);
    out->filter_.setExcludeFlags(0);
    out->polyCount_ = r.poly->npolys;
    static std::uint64_t bakes = 0;
    // Counted only for bakes that succeed, starting at 1, so each navmesh made in this run has its
    // own number.
    out->serial_ = ++bakes;
    return out;
}

Crowd& NavMeshData::crowd() {
    if (!crowd_) crowd_ = std::make_unique<Crowd>(*this);
    return *crowd_;
}

bool NavMeshData::SamplePosition(Vector3 point, float maxDistance, Vector3& out) const {
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0)) return false;
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(&point.x, ext, &filter_, &ref, nearest)) || ref == 0) return false;
    const Vector3 p{nearest[0], nearest[1], nearest[2]};
    // The search covers a box, which reaches further at its corners than maxDistance. With a limit
    // of 1, a point 0.9 off in both x and z is in the box but about 1.27 away, so it is refused.
    if (Vector3::Distance(p, point) > maxDistance) return false;
    out = p;
    return true;
}

bool NavMeshData::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    // Cleared before anything can fail, so a failed search leaves an empty, invalid path instead
    // of the caller's old one.
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    const float ext[3] = {NavMesh::kPathSnapHorizontal, NavMesh::kPathSnapVertical, NavMesh::kPathSnapHorizontal};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(query_->findNearestPoly(&from.x, ext, &filter_, &startRef, start)) || startRef == 0)
        return false;
    if (dtStatusFailed(query_->findNearestPoly(&to.x, ext, &filter_, &endRef, end)) || endRef == 0) return false;
    int count = 0;
    const dtStatus st = query_->findPath(startRef, endRef, start, end, &filter_, polys_.data(), &count, kMaxPolys);
    if (dtStatusFailed(st) || count == 0) return false;
    // findPath also succeeds when the goal cannot be reached, and its last polygon is then the one
    // it found closest to the goal.
    bool partial = polys_[static_cast<std::size_t>(count - 1)] != endRef;
    if (partial) {
        // Stop at the reachable point nearest the goal.
        float clamped[3];
        query_->closestPointOnPoly(polys_[static_cast<std::size_t>(count - 1)], end, clamped, nullptr);
        std::copy(clamped, clamped + 3, end);
    }
    int corners = 0;
    // Pulls the polygon corridor into straight legs. The first corner is the snapped start, which
    // is why walkers begin at index 1.
    if (dtStatusFailed(query_->findStraightPath(start, end, polys_.data(), count, straight_.data(), nullptr, nullptr,
                                                &corners, kMaxCorners))) {
        return false;
    }
    // These detail bits come with a successful status when the polygon buffer or the node pool ran
    // out, so the path may not be the full answer.
    if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL) || dtStatusDetail(st, DT_OUT_OF_NODES)) partial = true;
    for (int i = 0; i < corners; ++i) {
        const float* c = &straight_[static_cast<std::size_t>(i) * 3];
        path.corners.push_back({c[0], c[1], c[2]});
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine::detail
