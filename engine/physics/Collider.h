#pragma once
#include <memory>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
namespace detail {
class PhysicsWorld;
}

/// Base of the collision shapes. A collider belongs to the nearest Rigidbody on its object or
/// an ancestor (it then moves with that body), else it is static and follows its transform.
/// Disabling the component (or its object) takes it out of the physics scene; trigger colliders
/// report overlaps (OnTriggerEnter/Stay/Exit) instead of colliding. Shapes scale with the
/// transform's lossy scale.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Trigger flag: overlaps are reported, nothing bounces off it. Settable at run time.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    /// The body this collider moves with, or null when static.
    Rigidbody* attachedRigidbody() const;

    /// World-space box around the shape at its transform's current pose.
    Bounds bounds() const;
    /// Nearest point of the shape's world bounds to `position`.
    Vector3 ClosestPointOnBounds(Vector3 position) const { return bounds().ClosestPoint(position); }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    static void Bind(ClassInfo<Collider>& c);

protected:
    /// Builds the Bullet shape for the current size and `scale` (the transform's lossy scale),
    /// centred on the shape's own origin (the centre offset is applied separately).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
    /// Local-space offset of the shape from the transform (scaled by the transform).
    virtual Vector3 shapeCenter() const { return {}; }
    /// Local-space box of the shape around its transform (before the transform applies).
    virtual Bounds localBounds() const = 0;
    /// Size, centre or mesh changed: the shape is rebuilt before the next step or query.
    void MarkShapeChanged();

private:
    friend class detail::PhysicsWorld;
    friend class Rigidbody;

    bool isTrigger_ = false;
    bool registered_ = false;
    // Bookkeeping of the physics scene (PhysicsWorld): the shape, its own collision object when
    // it is static or a trigger, the body it is part of and the pose last given to Bullet.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    Rigidbody* body_ = nullptr;
    int childIndex_ = -1;
    Vector3 builtScale_{};
    bool shapeDirty_ = true;
    int builtLayer_ = -1;
    Vector3 syncedPosition_{};
    Quaternion syncedRotation_{};
};

}  // namespace engine
