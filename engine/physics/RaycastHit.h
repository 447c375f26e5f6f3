#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

/// One hit of a ray or sphere cast.
struct RaycastHit {
    Vector3 point;             ///< World position of the hit (the cast's origin for a sweep that starts inside).
    Vector3 normal;            ///< Surface normal at the hit, unit length, facing the cast.
    float distance = 0;        ///< Metres from the cast's origin along its direction.
    Ref<Collider> collider;    ///< The collider hit.
    Ref<Rigidbody> rigidbody;  ///< The body the collider belongs to, or empty for a static collider.

    /// The hit object: the body's object when the collider has a body, else the collider's.
    [[nodiscard]] GameObject* gameObject() const;
    /// Transform of gameObject(), or null.
    [[nodiscard]] Transform* transform() const;
};

}  // namespace engine
