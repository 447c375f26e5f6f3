/*
 * Builds a Bullet capsule along the chosen local axis from radius, full height and scale, and
 * gives the matching unscaled local box. Setters only store the value and mark the shape, so the
 * numbers are corrected when they are read, in BuildShape and localBounds.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace engine {

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

void CapsuleCollider::setDirection(Direction d) {
    direction_ = d;
    MarkShapeChanged();
}

void CapsuleCollider::setCenter(Vector3 center) {
    center_ = center;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // The direction is also a bound field and may hold a number outside the enum, which would
    // index past s.
    const int axis = std::clamp(static_cast<int>(direction_), 0, 2);
    // The radius scales with the larger of the two cross axes, the length with the capsule's axis.
    const float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::max(std::fabs(radius_) * radial, 1e-4f);
    // With radius 0.5, height 2, direction Y and scale (1, 3, 2), r is 1 and length is 6. A height
    // below two radii is raised to a sphere.
    const float length = std::max(std::fabs(height_) * s[axis], 2 * r);
    // Bullet wants the distance between the cap centres, not the full length: 4 in that example.
    const float cylinder = length - 2 * r;
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

// Scale is left out here because bounds() applies the whole transform to this box.
Bounds CapsuleCollider::localBounds() const {
    const float r = std::fabs(radius_);
    const float h = std::max(std::fabs(height_), 2 * r);
    Vector3 size{2 * r, 2 * r, 2 * r};
    if (direction_ == Direction::X)
        size.x = h;
    else if (direction_ == Direction::Z)
        size.z = h;
    else
        size.y = h;
    return Bounds(center_, size);
}

void CapsuleCollider::Bind(ClassInfo<CapsuleCollider>& c) {
    c.Base<Collider>();
    c.Field("radius", &CapsuleCollider::radius_);
    c.Field("height", &CapsuleCollider::height_);
    c.Field("direction", &CapsuleCollider::direction_);
    c.Field("center", &CapsuleCollider::center_);
}

ENGINE_REGISTER_CLASS(CapsuleCollider)

}  // namespace engine
