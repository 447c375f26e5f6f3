#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// An axis-aligned box in the transform's local space.
class BoxCollider : public Collider {
public:
    /// Full size in local units (default 1 m cube).
    Vector3 size() const { return size_; }
    void setSize(Vector3 size);
    /// Offset of the box's middle from the transform, local units.
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);

    static void Bind(ClassInfo<BoxCollider>& c);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }
    Bounds localBounds() const override { return Bounds(center_, size_); }

private:
    Vector3 size_{1, 1, 1};
    Vector3 center_{};
};

}  // namespace engine
