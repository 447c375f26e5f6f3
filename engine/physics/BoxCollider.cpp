/*
 * Turns a box's size and scale into a Bullet box shape, and marks the shape for rebuilding when a
 * setter changes it.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

void BoxCollider::setSize(Vector3 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider::setCenter(Vector3 center) {
    center_ = center;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
    // Bullet takes half extents, and a mirrored scale must not make them negative: size 2 at scale
    // -3 gives 3. The floor keeps a flat box from having zero thickness.
    const Vector3 half =
        Vector3::Max(Vector3::Scale(size_, Vector3::Max(scale, -scale)) * 0.5f, Vector3::one() * 1e-4f);
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // Bullet keeps its margin inside the box; thin boxes need a smaller one.
    const float smallest = std::min({half.x, half.y, half.z});
    // A half extent of 0.01 gets a margin of 0.005.
    if (smallest < 0.04f) box->setMargin(smallest * 0.5f);
    return box;
}

void BoxCollider::Bind(ClassInfo<BoxCollider>& c) {
    c.Base<Collider>();
    c.Field("size", &BoxCollider::size_);
    c.Field("center", &BoxCollider::center_);
}

ENGINE_REGISTER_CLASS(BoxCollider)

}  // namespace engine
