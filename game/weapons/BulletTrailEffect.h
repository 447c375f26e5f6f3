#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

/// The common bullet tracer ("prebaf/VFX/Bullet"): a small body with a trail pushed toward the
/// aimed object or point every physics step. It never damages anything; a wall (an object named
/// with "collider") entering its trigger makes an impact sound and effect at the aimed point and
/// ends it. It ends by itself 3 s after its first frame, or 2 s after a point-form start.
class BulletTrailEffect : public engine::Component {
public:
    bool isStart = false;                     ///< The flight has been started.
    engine::Ref<engine::GameObject> _target;  ///< The object aimed at (object form).
    float Speed = 2;                          ///< Impulse factor per physics step; 3 in the point form.
    engine::Vector3 _vec;                     ///< Target − start position, not normalised.
    engine::Vector3 _targetForEffect;         ///< Where the impact effect is created.
    engine::Ref<engine::Rigidbody> _rb;       ///< The tracer's own body.

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Starts a flight toward `target` (enemy shots).
    void setVector(engine::GameObject* target);
    /// Starts a flight toward `point` (the hero's weapons; enemy shots that hit).
    void setVector(engine::Vector3 point);

    static void Bind(engine::ClassInfo<BulletTrailEffect>& c);
};
