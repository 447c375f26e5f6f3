#pragma once
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Routine.h"

class UserConsentSettings;
class UserConsentLocalization;
class UserConsentContext;

/// One step of the consent flow, configured as a data asset and referenced by the consent
/// settings. The flow asks IsStepReadyToDo and then runs DoStep as a routine on the consent host,
/// awaiting its end. A step handles service failures itself; an error it cannot handle goes to
/// context.FailFlow, which ends the flow.
class BaseStep : public engine::DataAsset {
public:
    /// Whether the flow runs the step now.
    virtual bool IsStepReadyToDo(UserConsentContext& context) = 0;
    /// The step's work; the three objects outlive the routine (the manager owns them).
    virtual engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                   UserConsentContext& context) = 0;
    /// The class's full name in log lines ("Quillon.Steps.AttStep").
    virtual std::string FullName() const = 0;
};
