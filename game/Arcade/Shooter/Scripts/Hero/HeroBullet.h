#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

/// The hero revolvers' bullet: flies straight along its forward on the physics step, hits once
/// (a ray along each step, its trigger, and a look-back at creation for a muzzle already inside
/// a target), rolls a critical hit and damages an enemy; else it is a wall hit.
class HeroBullet : public engine::Component {
public:
    float speed = 20;                                ///< Units per second.
    bool isHit = false;                              ///< It has hit and does nothing more.
    float damage = 1;                                ///< Set by the hero at the shot.
    float critMultiplier = 1;                        ///< Set by the hero.
    float critRate = 1;                              ///< Set by the hero: chance in [0, 1].
    engine::Ref<engine::GameObject> critTextPrefab;  ///< The floating text of a critical hit.

    float Damage() const { return damage; }
    void SetDamage(float v) { damage = v; }
    float Speed() const { return speed; }
    void SetSpeed(float v) { speed = v; }
    float CritMultiplier() const { return critMultiplier; }
    void SetCritMultiplier(float v) { critMultiplier = v; }
    float CritRate() const { return critRate; }
    void SetCritRate(float v) { critRate = v; }

    /// The look-back test, and the billboard's camera.
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// The one hit: `hitCollider`, and with `hitPoint` the bullet first moves there.
    void BulletHit(engine::Collider* hitCollider, const engine::Vector3* hitPoint);

    static void Bind(engine::ClassInfo<HeroBullet>& c);

private:
    void ShowCritText();
};
