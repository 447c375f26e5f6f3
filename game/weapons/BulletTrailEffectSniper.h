#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

/// The enemy sniper's tracer ("VFX/sniper_bullet_trail"): faster, and it sticks just short of
/// the first wall it meets (an object named with "collider") for 0.2 s with an impact effect.
class BulletTrailEffectSniper : public engine::Component {
public:
    bool isStart = false;                     ///< The flight is running.
    bool _oldLogic = false;                   ///< Proximity rule instead of the wall probe.
    bool _isCollTocka = false;                ///< The object aimed at has "col" in its name.
    bool _onHitWall = false;                  ///< Hit a wall and held in place.
    engine::Ref<engine::GameObject> _target;  ///< The object aimed at (object form).
    float Speed = 20;                         ///< Impulse per physics step along the flight.
    engine::Vector3 _vec;                     ///< Flight vector.
    engine::Vector3 _targetForEffect;         ///< The aimed point.
    engine::Vector3 _hitWallPos;              ///< Where the tracer is held after a wall hit.
    engine::Ref<engine::Rigidbody> _rb;

    void Start() override;
    void FixedUpdate() override;

    /// Starts a flight toward `target`.
    void setVector(engine::GameObject* target);
    /// Starts a flight toward `point` with a random miss of up to 1.5 sideways and up or down.
    void setVector(engine::Vector3 point);

    static void Bind(engine::ClassInfo<BulletTrailEffectSniper>& c);

private:
    void WallHit(engine::Vector3 q);
};
