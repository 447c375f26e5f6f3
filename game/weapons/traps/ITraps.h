#pragma once
#include "game/weapons/traps/TrapsActivation.h"

/// The other trap kind: a component that also derives from this interface is set off through it
/// when no TrapsActivation is on the hit object or above it.
class ITraps {
public:
    virtual ~ITraps() = default;
    /// Sets the trap off.
    virtual void ActivateTrap(TrapsActivation::TrapsActivationTypeEnum cause) = 0;
};
