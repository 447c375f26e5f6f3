#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

/// A damaging floor prop (spikes): hurts the hero who steps in, at most once per hitRepeatTime.
class Trap : public engine::Component {
public:
    float damagePower = 5;                    ///< Damage per hit.
    float hitRepeatTime = 2;                  ///< Seconds before it can hit again.
    float lastHit = 0;                        ///< Game time until which it is idle.
    engine::Ref<engine::Collider> _collider;  ///< First collider among its children (tagged "traps").

    void Start() override;
    /// The damage of this contact, 0 while idle; a hit switches the collider off for hitRepeatTime.
    float IsHitByTrap();
    /// Switches the collider back on (a delayed call by name).
    void EnableCollider();

    static void Bind(engine::ClassInfo<Trap>& c);
};
