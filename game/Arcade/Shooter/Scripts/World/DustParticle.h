#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
}

/// The scene's dust burst, raised where an enemy stone breaks.
class DustParticle : public engine::Component {
public:
    /// The first live one wins; a later one registers only when none is alive.
    static inline engine::Ref<DustParticle> Instance;
    engine::Ref<engine::ParticleSystem> system;  ///< On the same object, taken at start.

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Two dust particles at world `position`.
    void Emmit(engine::Vector3 position);

    static void Bind(engine::ClassInfo<DustParticle>& c);
};
