#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
struct RaycastHit;
}  // namespace engine

/// The cannon ball: flies along its forward, probing each physics step with a sphere of radius
/// 0.2; explodes on the first hit the ignore filter lets through, striking everyone in its blast
/// once. It is destroyed 2 s after it starts, exploded or not.
class CannonBullet : public engine::Component {
public:
    static constexpr float kRadius = 0.2f;  ///< Probe sphere radius, metres.

    float speed = 1;                               ///< Flight speed, metres per second.
    float radiusExplosiv = 3.2f;                   ///< Blast radius, metres.
    float power = 150;                             ///< Explosion force.
    float upWards = 2.5f;                          ///< Upward lift of the explosion force.
    engine::Ref<engine::GameObject> explosionVFX;  ///< Explosion effect; its first child has the particles.
    bool isHit = false;                            ///< The ball has exploded.

    void Start() override;
    void FixedUpdate() override;

    static void Bind(engine::ClassInfo<CannonBullet>& c);

private:
    void Explode(const engine::RaycastHit& hit);
};
