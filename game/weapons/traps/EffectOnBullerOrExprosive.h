#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/weapons/traps/TrapsActivation.h"

namespace engine {
class GameObject;
}

/// A prop that shows hidden objects and starts particle effects when shot or blasted, at most
/// once a frame however many of its colliders one blast touches.
class EffectOnBullerOrExprosive : public TrapsActivation {
public:
    /// One effect of the prop.
    struct EffectPlayStruct {
        engine::Ref<engine::GameObject> Effect;  ///< The object holding the particle systems.
        bool loop = false;                       ///< Started at the first activation only.
        bool replayOnActivation = false;         ///< Restarted from clear when set off while playing.

        static void Bind(engine::ClassInfo<EffectPlayStruct>& c);
    };

    std::vector<TrapsActivationTypeEnum> _activateOnType;         ///< Causes that set it off.
    std::vector<EffectPlayStruct> _effectConteyner;               ///< The effects, in order.
    std::vector<engine::Ref<engine::GameObject>> _enableObjects;  ///< Hidden at creation, shown when set off.
    bool _doubleActivationFix = false;                            ///< Set off in this frame.

    void Awake() override;
    void Update() override;

    void ActivateTrap(TrapsActivationTypeEnum typeActive) override;
    /// Deactivates every effect object.
    void InitializeEffects();
    void EnableAllObjects();
    void EnableAllEffect();

    static void Bind(engine::ClassInfo<EffectOnBullerOrExprosive>& c);
};
