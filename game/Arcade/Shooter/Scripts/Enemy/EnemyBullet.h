#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

/// The straight bullet of arena gunmen and snipers: flies along its forward axis on the physics
/// step and stops at the first collider tagged neither "Enemy" nor "Bullet" (the hero, walls).
class EnemyBullet : public engine::Component {
public:
    float speed = 1;     ///< m/s; the enemy sets its bulletSpeed.
    bool isHit = false;  ///< The bullet has hit.
    float damage = 1;    ///< The enemy sets its damage.

    [[nodiscard]] float Damage() const { return damage; }
    void Damage(float value) { damage = value; }
    [[nodiscard]] float Speed() const { return speed; }
    void Speed(float value) { speed = value; }

    /// Look-back ray for a hero against the muzzle; the billboard child takes the arena camera.
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// The effect left where a bullet hits.
    static constexpr const char* kHitEffectPath = "prebaf/VFX/Bullet_Explosion_Fire";

    static void Bind(engine::ClassInfo<EnemyBullet>& c);

private:
    void Hit(engine::Collider& collider, engine::Vector3 point, engine::Vector3 normal);
};
