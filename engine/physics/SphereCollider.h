#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere in the transform's local space; its radius scales with the largest scale axis.
class SphereCollider : public Collider {
public:
    /// Radius in local units (default 0.5).
    float radius() const { return radius_; }
    void setRadius(float radius);
    /// Offset of the sphere's middle from the transform, local units.
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);

    static void Bind(ClassInfo<SphereCollider>& c);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }
    Bounds localBounds() const override { return Bounds(center_, Vector3::one() * (2 * radius_)); }

private:
    float radius_ = 0.5f;
    Vector3 center_{};
};

}  // namespace engine
