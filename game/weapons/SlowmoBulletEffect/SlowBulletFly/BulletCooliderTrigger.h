#pragma once
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody;
struct RaycastHit;
}  // namespace engine
class GameController;
class HeroController;
class SlowmoBulletFlyController;

/// The curve bullet's hit probe: every frame of the steering phase a 0.2 m all-hits ray ahead of
/// the bullet, nearest first. Living enemies die and the bullet flies on; civilians, bodies,
/// grenades and bottles are struck and it flies on; the hero, props, barrels, traps and anything
/// solid end the flight as a miss.
class BulletCooliderTrigger : public engine::Component {
public:
    engine::Ref<SlowmoBulletFlyController> _sm;  ///< The rig (SlowmoBulletFlyController::Instanse).
    engine::Ref<GameController> _gc;             ///< The level controller.
    engine::Ref<HeroController> _hc;             ///< The hero.
    int layerMask = -257;                        ///< Every layer but layer 8.
    engine::Ref<engine::Rigidbody> _rb;          ///< Its own body.
    float _lenghtRaycast = 0.2f;                 ///< Metres of the probe ray.

    void Awake() override;
    void Update() override;

    /// The impact effect at `point` under the probe's grandparent, gone after 1 s.
    engine::GameObject* EffectBulletHit(engine::Vector3 point, engine::Quaternion rotation);
    /// One of the four wall impact sounds.
    void PlaySoundImpact();

    /// The bullet's own colliders: names containing "bullet", any case.
    static bool IsBulletName(std::string_view name);

    static void Bind(engine::ClassInfo<BulletCooliderTrigger>& c);

private:
    /// What a hit does to the walk: go on, end the frame, or stop the flight as a miss.
    enum class Walk { Next, NextWithEffect, EndFrame, Stop };
    Walk Handle(const engine::RaycastHit& hit, engine::GameObject& object);
    void PlayBodySound();
};
