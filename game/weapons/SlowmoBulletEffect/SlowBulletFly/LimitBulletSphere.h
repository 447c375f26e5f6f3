#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class SphereCollider;
}

/// The play area of a curve-bullet level: a sphere trigger centred on it. The steered bullet
/// leaving it ends the flight as a miss.
class LimitBulletSphere : public engine::Component {
public:
    float _radius = 20;                         ///< Metres; copied into the collider at creation.
    engine::Color _radiusColor{0, 0, 1, 1};     ///< Editor drawing only.
    engine::Ref<engine::SphereCollider> _coll;  ///< The sphere trigger.

    void Awake() override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<LimitBulletSphere>& c);
};
