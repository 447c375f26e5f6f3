#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

/// A civilian the player must not kill. For now its hit points and the bullet hit as the shot
/// helpers use it: one hit point per hit, a 0.2 s re-hit guard, and the head test. The walk, the
/// alarm, the bar, the hat, the ragdoll and the death report come with the actor itself.
class CivilHumans : public engine::Component {
public:
    int _maxHP = 2;   ///< Hit points.
    int _currHP = 2;  ///< Hit points left.
    bool _isDead = false;
    bool _isSetDamage = false;  ///< The 0.2 s re-hit guard.

    void Awake() override;

    /// A bullet hit from `gunPos`: ignored while guarded or dead; otherwise one hit point less,
    /// dead at 0, and the guard for 0.2 s of game time.
    void AddDamage(const engine::RaycastHit& hit, engine::Vector3 gunPos);
    /// A blast: the civilian dies unless the re-hit guard is up (then 1 hit point is left).
    void AddDamageExplosuv();
    /// True when the hit object is named "head" or "Hat_Mesh", or its grandparent "Targets_hats".
    static bool IsHeadShotHit(const engine::RaycastHit& hit);

    static void Bind(engine::ClassInfo<CivilHumans>& c);

private:
    engine::Routine ClearGuard();
};
