#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Deathmatch {

/// The hero's bullet: flies straight on the physics step; a bot takes its damage, anything else
/// only rings.
class HeroBullet : public engine::Component {
public:
    float speed = 20;  ///< m/s.
    bool isHit = false;
    float damage = 1;
    float critMultiplier = 1;               ///< Copied from the hero, not read.
    float critRate = 1;                     ///< Copied from the hero, not read.
    engine::Ref<engine::Transform> parent;  ///< The shooter.

    /// The billboard faces the mode's camera.
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// Resolves the hit once: the ring, the spark, the bullet gone 0.1 s later.
    void Hit(engine::Collider& other, engine::Vector3 point, engine::Vector3 normal);

    static void Bind(engine::ClassInfo<HeroBullet>& c);
};

}  // namespace Deathmatch
