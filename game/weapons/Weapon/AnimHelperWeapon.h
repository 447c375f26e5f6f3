#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PistolsWeapon;

/// Relays the revolvers' "Shoot" animation events to their weapon.
class AnimHelperWeapon : public engine::Component {
public:
    engine::Ref<PistolsWeapon> pistolsWeapon;  ///< The first one in the parents, taken at creation.

    void Awake() override;
    /// Animation event: the left revolver fires.
    void ShootLeft();
    /// Animation event: the right revolver fires.
    void ShootRight();

    static void Bind(engine::ClassInfo<AnimHelperWeapon>& c);
};
