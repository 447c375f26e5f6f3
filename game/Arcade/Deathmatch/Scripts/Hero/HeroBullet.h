#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<HeroBullet>& c);
};

}  // namespace Deathmatch
