/*
 * Gathers world-space triangles from the static colliders under an object and bakes them into the
 * navmesh that all queries share. BuildNavMesh copies the surface's settings, calls
 * CollectGeometry and hands both to the baker; only a successful result is moved into
 * NavigationState. Registered providers can append further geometry to each collection. The data
 * remembers which surface baked it, and OnDestroy relies on that.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/internal/NavigationState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// One list serves every surface. Being a function-local static, it is built on first use, so a
// provider can be added even during static initialisation.
std::vector<NavMeshSurface::GeometryProvider>& Providers() {
    static std::vector<NavMeshSurface::GeometryProvider> p;
    return p;
}

// A box's six faces, two triangles each, wound so cross(b - a, c - a) points out of the box.
void AddBox(const BoxCollider& box, NavMeshSourceGeometry& out) {
    const Transform* t = box.transform();
    const Vector3 c = box.center(), h = box.size() * 0.5f;
    const Vector3 axes[3] = {{h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z}};
    for (int a = 0; a < 3; ++a) {
        for (int sign = -1; sign <= 1; sign += 2) {
            const Vector3 n = axes[a] * static_cast<float>(sign);
            // cross(axis a+1, axis a+2) is axis a; swapping them faces the other way.
            const Vector3 u = sign > 0 ? axes[(a + 1) % 3] : axes[(a + 2) % 3];
            const Vector3 v = sign > 0 ? axes[(a + 2) % 3] : axes[(a + 1) % 3];
            // Corners are transformed one by one, so the object's rotation and scale carry into
            // the baked faces.
            const Vector3 p00 = t->TransformPoint(c + n - u - v), p10 = t->TransformPoint(c + n + u - v);
            const Vector3 p11 = t->TransformPoint(c + n + u + v), p01 = t->TransformPoint(c + n - u + v);
            // Both triangles share the diagonal p00 to p11 and run in the same direction, so they
            // face the same way.
            out.Add(p00, p10, p11);
            out.Add(p00, p11, p01);
        }
    }
}

void AddMesh(const MeshCollider& mesh, NavMeshSourceGeometry& out) {
    const Transform* t = mesh.transform();
    // Taken before the vertices are appended, because the mesh's indices count from its own first
    // vertex. After one box, which adds 36 vertices, mesh index 2 becomes 38.
    const int base = static_cast<int>(out.vertices.size());
    for (const Vector3& v : mesh.vertices()) out.vertices.push_back(t->TransformPoint(v));
    for (int i : mesh.triangles()) out.triangles.push_back(base + i);
}

// Colliders under a non-kinematic Rigidbody are left out, since physics could move them away from
// the shape that was baked.
bool IsStatic(const Collider& c) {
    const Rigidbody* b = c.GetComponentInParent<Rigidbody>();
    return b == nullptr || b->isKinematic();
}

}  // namespace

void NavMeshSourceGeometry::Add(Vector3 a, Vector3 b, Vector3 c) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    triangles.push_back(base);
    triangles.push_back(base + 1);
    triangles.push_back(base + 2);
}

void NavMeshSurface::AddGeometryProvider(GeometryProvider provider) { Providers().push_back(std::move(provider)); }

NavMeshSourceGeometry NavMeshSurface::CollectGeometry() const {
    NavMeshSourceGeometry out;
    gameObject()->VisitHierarchy(false, [this, &out](GameObject& go) {
        // A layer miss skips this object's colliders but returns the same value as a normal visit,
        // so the walk treats both alike.
        if (!LayerMask(layerMask).Contains(go.layer())) return true;
        for (int i = 1; i < go.componentCount(); ++i) {
            auto* c = dynamic_cast<Collider*>(go.componentAt(i));
            if (c == nullptr || !c->enabled() || c->isTrigger() || !IsStatic(*c)) continue;
            // Boxes and meshes are the shapes converted here; another collider type contributes no
            // triangles.
            if (auto* box = dynamic_cast<BoxCollider*>(c))
                AddBox(*box, out);
            else if (auto* mesh = dynamic_cast<MeshCollider*>(c))
                AddMesh(*mesh, out);
        }
        return true;
    });
    // Providers write straight into the same output, and nothing filters what they add, so
    // applying layerMask is up to them.
    for (const auto& p : Providers()) p(*gameObject(), layerMask, out);
    return out;
}

bool NavMeshSurface::BuildNavMesh() {
    detail::NavMeshBakeSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.maxSlope = maxSlope;
    s.stepHeight = stepHeight;
    s.cellSize = cellSize;
    s.cellHeight = cellHeight;
    std::string error;
    auto data = detail::NavMeshData::Bake(CollectGeometry(), s, error);
    if (!data) {
        Log::Error("NavMeshSurface on '" + name() + "': bake failed: " + error + "; the previous navmesh stays");
        return false;
    }
    // The owner must be set before the move below, which leaves the local pointer empty.
    data->owner = this;
    NavigationState::Get().data = std::move(data);
    return true;
}

void NavMeshSurface::Start() {
    if (bakeOnStart) (void)BuildNavMesh();
}

void NavMeshSurface::OnDestroy() {
    auto& data = NavigationState::Get().data;
    // If surface A bakes and then B does, the loaded mesh belongs to B, so destroying A must leave
    // it in place.
    if (data && data->owner == this) data.reset();
}

void NavMeshSurface::Bind(ClassInfo<NavMeshSurface>& c) {
    c.Field("agentRadius", &NavMeshSurface::agentRadius);
    c.Field("agentHeight", &NavMeshSurface::agentHeight);
    c.Field("maxSlope", &NavMeshSurface::maxSlope);
    c.Field("stepHeight", &NavMeshSurface::stepHeight);
    c.Field("cellSize", &NavMeshSurface::cellSize);
    c.Field("cellHeight", &NavMeshSurface::cellHeight);
    c.Field("layerMask", &NavMeshSurface::layerMask);
    c.Field("bakeOnStart", &NavMeshSurface::bakeOnStart);
    c.Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

ENGINE_REGISTER_CLASS(NavMeshSurface)

}  // namespace engine
