#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

/// A thrower's lobbed stone: hurts the hero once when it meets him in flight, and breaks into
/// dust then or where it lands.
class EnemyStone : public engine::Component {
public:
    float damage = 0;  ///< Set by the thrower.
    float radius = 0;  ///< Plays no part.
    bool isThrown = false;
    engine::Vector3 rotationSpeed;   ///< Spin, degrees per second per axis.
    float startTime = 0;             ///< Seconds since the throw.
    engine::Vector3 throwDirection;  ///< Launch velocity, m/s.
    engine::Vector3 startPoint;
    engine::Vector3 endPoint;  ///< The hero's position at the throw.
    bool isStoneHitHero = false;
    bool stoneDestroyed = false;

    [[nodiscard]] float Damage() const { return damage; }
    void Damage(float value) { damage = value; }
    [[nodiscard]] float Radius() const { return radius; }
    void Radius(float value) { radius = value; }

    /// Starts the flight with launch velocity `direction`.
    void Throw(engine::Vector3 direction);
    /// The hierarchy to "Default" and the first child's sphere collider on (0.1 s after the throw).
    void TurnOnCollision();

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<EnemyStone>& c);

private:
    void Break();
};
