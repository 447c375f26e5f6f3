#pragma once
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace engine {

/// A triangle mesh in the transform's local space. Triangles face the side from which their
/// corners run clockwise (cross(v1 - v0, v2 - v0) is the outward normal). Non-convex meshes
/// belong on static or kinematic objects; on a dynamic body set `convex` (its hull collides).
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    /// Vertices in local units and triangles as index triples into them.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    /// Replaces the mesh; indices out of range or a count not a multiple of 3 are refused (logged).
    bool SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    /// Collide with the convex hull of the vertices instead of the triangles.
    bool convex() const { return convex_; }
    void setConvex(bool convex);

    void Awake() override;
    static void Bind(ClassInfo<MeshCollider>& c);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Bounds localBounds() const override;

private:
    bool Valid() const;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
    mutable std::unique_ptr<btTriangleIndexVertexArray> meshData_;
};

}  // namespace engine
