#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Holds the shared money effect template of a level and registers itself when created.
class LinkingPrefab : public engine::Component {
public:
    /// The latest created instance.
    static inline engine::Ref<LinkingPrefab> Instance;

    engine::Ref<engine::GameObject> PrefabMoneyEffect;  ///< Particle effect template of a money reward.

    /// Registers as Instance and in EntitiesLocator.
    void Awake() override;

    static void Bind(engine::ClassInfo<LinkingPrefab>& c);
};
