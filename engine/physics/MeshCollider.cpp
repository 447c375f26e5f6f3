/*
 * Collides with a triangle mesh, or with the convex hull of its vertices. The mesh arrives through
 * SetMesh or through the bound fields, and both ways are checked by Valid before a shape uses it.
 * A triangle shape reads this component's arrays in place, so they may not be changed or freed
 * while such a shape is still in use.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/core/Log.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

MeshCollider::MeshCollider() = default;
// Defined here because destroying meshData_ needs the complete Bullet type, which the header only
// declares.
MeshCollider::~MeshCollider() = default;

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // The swap leaves the old mesh in the parameters. A refused mesh can thus be swapped back
    // without copying, and the old arrays stay alive until the function returns.
    std::swap(vertices_, vertices);
    std::swap(triangles_, triangles);
    if (!Valid()) {
        Log::Error("MeshCollider on '" + name() +
                   "': triangle indices must come in threes and name existing vertices; mesh left unchanged");
        std::swap(vertices_, vertices);
        std::swap(triangles_, triangles);
        return false;
    }
    MarkShapeChanged();
    // Bullet reads the old arrays in place, and they go away with the locals: rebuild now.
    if (isActiveAndEnabled()) detail::PhysicsWorld::Get().Prepare();
    return true;
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    MarkShapeChanged();
}

// An empty mesh passes. With 4 vertices the indices 0 to 3 are accepted, while -1 and 4 are
// refused.
bool MeshCollider::Valid() const {
    if (triangles_.size() % 3 != 0) return false;
    for (int i : triangles_) {
        if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size()) return false;
    }
    return true;
}

// Bound fields are filled without going through SetMesh, so the indices are checked here as well.
// Both arrays are cleared, which leaves a valid empty mesh.
void MeshCollider::Awake() {
    if (!Valid()) {
        Log::Error("MeshCollider on '" + name() +
                   "': triangle indices must come in threes and name existing vertices; the mesh is ignored");
        vertices_.clear();
        triangles_.clear();
    }
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    const btVector3 s(scale.x, scale.y, scale.z);
    // Vertices without triangles also become a hull, since there is no surface to build a triangle
    // shape from.
    if (convex_ || triangles_.empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false skips updating the bounding box for each point; it is computed once after
        // the loop.
        for (const Vector3& v : vertices_) hull->addPoint(btVector3(v.x, v.y, v.z), false);
        // With no vertices at all, a single point at the origin keeps the hull from being empty.
        if (vertices_.empty()) hull->addPoint(btVector3(0, 0, 0), false);
        hull->recalcLocalAabb();
        hull->setLocalScaling(s);
        return hull;
    }
    // Bullet reads the vertex and index arrays in place: they stay owned by this component.
    meshData_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(triangles_.size() / 3), const_cast<int*>(triangles_.data()), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(vertices_.size()), const_cast<float*>(&vertices_.data()->x),
        static_cast<int>(sizeof(Vector3)));
    // The shape keeps only a raw pointer to meshData_, which therefore must outlive it.
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(meshData_.get(), true);
    mesh->setLocalScaling(s);
    return mesh;
}

Bounds MeshCollider::localBounds() const {
    if (vertices_.empty()) return {};
    // Starting from the first vertex keeps the origin out of the box when the mesh lies away from
    // it.
    Bounds b(vertices_.front(), {});
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    return b;
}

void MeshCollider::Bind(ClassInfo<MeshCollider>& c) {
    c.Base<Collider>();
    c.Field("vertices", &MeshCollider::vertices_);
    c.Field("triangles", &MeshCollider::triangles_);
    c.Field("convex", &MeshCollider::convex_);
}

ENGINE_REGISTER_CLASS(MeshCollider)

}  // namespace engine
