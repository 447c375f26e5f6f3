#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
}

/// A bomber's lobbed bomb: a circle on the ground fills up while it flies, and it explodes as it
/// lands, hurting the hero and every listed enemy within `radius` (the thrower too).
class EnemyBomb : public engine::Component {
public:
    engine::Ref<engine::GameObject> explosionVFX;  ///< The blast effect template.
    engine::Ref<engine::LineRenderer> line;        ///< The outer circle of the landing marker.
    engine::Ref<engine::LineRenderer> lineTimer;   ///< The filling circle.
    int segments = 50;                             ///< Points of each circle.
    float xradius = 5;                             ///< Circle radii in the lines' own plane.
    float yradius = 5;
    float damage = 0;                ///< Set by the thrower.
    float radius = 0;                ///< Blast radius, set by the thrower.
    bool isThrown = false;           ///< In flight.
    float explosionTime = 0;         ///< Game time of the planned blast.
    engine::Vector3 rotationSpeed;   ///< Spin, degrees per second per axis.
    float startTime = 0;             ///< Seconds since the throw.
    engine::Vector3 throwDirection;  ///< Launch velocity, m/s.
    engine::Vector3 startPoint;      ///< Position at the throw.
    engine::Vector3 endPoint;        ///< The hero's position at the throw: the landing point.

    [[nodiscard]] float Damage() const { return damage; }
    void Damage(float value) { damage = value; }
    [[nodiscard]] float Radius() const { return radius; }
    void Radius(float value) { radius = value; }

    /// Starts the flight with launch velocity `direction`; the blast is planned `time` s from now.
    void Throw(engine::Vector3 direction, float time);
    void TurnOnCollision();
    void ShowLine();
    void Explosion();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void Bind(engine::ClassInfo<EnemyBomb>& c);

private:
    void GrowTimer(float seconds);
};
