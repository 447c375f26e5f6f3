#pragma once
#include <memory>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
namespace detail {
class PhysicsWorld;
}

/// How AddForce and AddTorque apply their vector.
enum class ForceMode {
    Force = 0,           ///< Newtons over the next fixed step (mass matters).
    Impulse = 1,         ///< Newton-seconds at once (mass matters).
    VelocityChange = 2,  ///< Metres per second added at once (mass ignored).
    Acceleration = 5,    ///< Metres per second squared over the next fixed step (mass ignored).
};

/// A body that the physics scene moves. Its colliders are those on its object and on descendants
/// that have no nearer Rigidbody. A kinematic body follows its transform (or MovePosition /
/// MoveRotation) and pushes dynamic bodies; a dynamic one falls, collides and writes its pose back
/// to the transform after each fixed step. Forces are ignored while kinematic. The body's origin is
/// its transform's position (also the centre of mass).
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Mass in kg (default 1; values below 1e-7 are raised to it).
    float mass() const { return mass_; }
    void setMass(float mass);
    /// Linear and angular drag (per second; default 0 and 0.05).
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    /// Kinematic: moved by its transform, not by forces (ragdoll bones under animation).
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    /// Whether global gravity pulls it (default true).
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    /// Rotation frozen (characters that must stay upright).
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    /// Linear velocity, m/s, world axes. Setting it wakes the body.
    Vector3 velocity() const;
    void setVelocity(Vector3 v);
    /// Angular velocity, radians per second about world axes.
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 w);

    /// Body pose as the physics scene holds it (the transform's until the body is simulated).
    Vector3 position() const;
    Quaternion rotation() const;
    /// Sets the pose at once (a teleport), transform included.
    void setPosition(Vector3 p);
    void setRotation(Quaternion q);
    /// Moves to `p` / turns to `q` during the next fixed step: a kinematic body sweeps there and
    /// pushes what it meets; a dynamic body is placed there.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    /// Adds a force (or impulse, see ForceMode) at the centre of mass. Forces last one fixed step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Adds a force given in the body's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Adds a force at a world point (it also turns the body).
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Adds a torque (N m, or N m s for impulses) about world axes.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `explosionPosition`: the force falls off linearly from
    /// `explosionForce` at the centre to 0 at `explosionRadius` (radius 0: no falloff), and nothing
    /// happens beyond the radius. The push direction is taken from a point `upwardsModifier`
    /// metres below the centre, so a positive modifier lifts the body.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    /// Sleep state: a resting body sleeps until something touches it or it is woken.
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    static void Bind(ClassInfo<Rigidbody>& c);

private:
    friend class detail::PhysicsWorld;
    friend class Collider;

    void ApplyMassAndFlags();
    void Wake();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;

    bool registered_ = false;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;  // compound children in order
    bool compoundDirty_ = true;
    int builtLayer_ = -1;
    // Forces for the next step, and a pending Move target.
    Vector3 force_{}, torque_{};
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vector3 movePosition_{};
    Quaternion moveRotation_{};
    // Velocity set before the body exists (or while it is being rebuilt).
    Vector3 velocity_{}, angularVelocity_{};
    // Velocity as the last step began (kinematic: the one that reaches its target): what the
    // step's contacts report, since the solver has resolved them by the time they are delivered.
    Vector3 contactVelocity_{};
    // Pose last written to (or read from) the transform, to notice teleports by transform.
    Vector3 syncedPosition_{};
    Quaternion syncedRotation_{};
};

}  // namespace engine
