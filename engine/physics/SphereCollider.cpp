/*
 * Turns a radius and centre into a Bullet sphere; both setters flag the shape as changed so that
 * it gets rebuilt.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void SphereCollider::setCenter(Vector3 center) {
    center_ = center;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
    const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // Radius 0.5 at scale (1, -3, 2) gives 1.5. The floor keeps a zero radius or scale from making
    // a sphere of no size.
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * s, 1e-4f));
}

void SphereCollider::Bind(ClassInfo<SphereCollider>& c) {
    c.Base<Collider>();
    c.Field("radius", &SphereCollider::radius_);
    c.Field("center", &SphereCollider::center_);
}

ENGINE_REGISTER_CLASS(SphereCollider)

}  // namespace engine
