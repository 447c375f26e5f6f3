#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

/// One point where two colliders touch, as the receiving side sees it.
struct ContactPoint {
    Vector3 point;                ///< World position on the other collider's surface.
    Vector3 normal;               ///< Unit normal pointing from the other collider toward this one.
    float separation = 0;         ///< Signed gap in metres (negative when they overlap).
    Ref<Collider> thisCollider;   ///< The receiver's collider.
    Ref<Collider> otherCollider;  ///< The collider touched.
};

/// What a collision callback receives: the other side and the contacts.
struct Collision {
    Ref<Collider> collider;              ///< The other collider.
    Ref<Rigidbody> rigidbody;            ///< The other collider's body, or empty.
    Vector3 relativeVelocity;            ///< Other's velocity minus ours at the time of contact, m/s.
    std::vector<ContactPoint> contacts;  ///< Touching points, at least one.

    /// The other side's object: its body's object when it has a body, else its collider's.
    [[nodiscard]] GameObject* gameObject() const;
    /// First contact (callers use contacts[0] for the bounce normal).
    [[nodiscard]] const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
