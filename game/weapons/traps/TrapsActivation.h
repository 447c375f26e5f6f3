#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// A shootable trap: bullets and blasts set it off through StaticSetting::ActivationTraps, which
/// finds the nearest one on the hit object or above it. Each trap kind overrides ActivateTrap.
class TrapsActivation : public engine::Component {
public:
    /// What set the trap off.
    enum class TrapsActivationTypeEnum : std::int32_t { none = 0, bullet = 1, explosiv = 2 };

    /// Sets the trap off. The base counts the activations; trap kinds add their effect.
    virtual void ActivateTrap(TrapsActivationTypeEnum cause);

    int activations = 0;                                                ///< Times this trap was set off.
    TrapsActivationTypeEnum lastCause = TrapsActivationTypeEnum::none;  ///< Cause of the latest activation.

    static void Bind(engine::ClassInfo<TrapsActivation>& c);
};
