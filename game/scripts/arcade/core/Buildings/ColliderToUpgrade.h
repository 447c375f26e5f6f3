#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HeroControllerArcade;

/// Opens the hero upgrade window once per visit while the hero stands inside.
class ColliderToUpgrade : public engine::Component {
public:
    bool _showing = false;                    ///< The window was opened from this zone.
    engine::Ref<HeroControllerArcade> _hero;  ///< The hero.

    void Awake() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<ColliderToUpgrade>& c);
};
