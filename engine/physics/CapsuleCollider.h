#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one local axis: `height` is the full length including both caps.
class CapsuleCollider : public Collider {
public:
    enum class Direction : int { X = 0, Y = 1, Z = 2 };

    /// Cap radius in local units (default 0.5).
    float radius() const { return radius_; }
    void setRadius(float radius);
    /// Full length, caps included, local units (default 2); never shorter than two radii.
    float height() const { return height_; }
    void setHeight(float height);
    /// The local axis the capsule runs along (default Y).
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);

    static void Bind(ClassInfo<CapsuleCollider>& c);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }
    Bounds localBounds() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
    Vector3 center_{};
};

}  // namespace engine
