#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BuildingConstruction;
class HeroControllerArcade;

/// The site's paying zone: every physics step with the hero inside pays one step.
class ColliderBuildConstructor : public engine::Component {
public:
    engine::Ref<BuildingConstruction> _constrictor;  ///< The parent's site.
    engine::Ref<HeroControllerArcade> _hero;         ///< The hero.

    void Awake() override;
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<ColliderBuildConstructor>& c);
};
