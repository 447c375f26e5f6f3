#include "game/weapons/traps/TrapsActivation.h"

ENGINE_REGISTER_CLASS(TrapsActivation)

void TrapsActivation::ActivateTrap(TrapsActivationTypeEnum cause) {
    ++activations;
    lastCause = cause;
}

void TrapsActivation::Bind(engine::ClassInfo<TrapsActivation>&) {}
