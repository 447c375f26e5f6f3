#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

/// A falling object (a beam, a log): every person whose body enters its trigger dies as by an
/// explosion, and a kinematic object starts to fall. Once it has dropped below
/// `_offColliderDistance` (world height) it stops killing for good.
class KillEnemy : public engine::Component {
public:
    engine::Ref<engine::Collider> colliderTrigger;  ///< The killing trigger; destroyed when the object stops killing.
    float _offColliderDistance = 1.5f;              ///< World height in metres below which it stops killing.
    engine::Ref<engine::Rigidbody> _rb;             ///< Its own body, taken when it starts.
    bool _start = false;                            ///< It has stopped killing.

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<KillEnemy>& c);
};
