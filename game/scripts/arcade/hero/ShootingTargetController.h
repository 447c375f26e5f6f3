#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HeroControllerArcade;

/// Holds the hero's shooting targets (its direct children, each with a rigid body).
class ShootingTargetController : public engine::Component {
public:
    static inline engine::Ref<ShootingTargetController> Instance;  ///< Set in Awake.

    void Awake() override;
    /// The nearest child within `maxDist` of the hero (the first of equal ones), or none.
    engine::GameObject* GetTarget(float maxDist, HeroControllerArcade& hero);

    static void Bind(engine::ClassInfo<ShootingTargetController>& c);
};
