#pragma once
#include "engine/core/ClassInfo.h"
#include "game/consent/Steps/BaseStep.h"

/// The tracking-authorisation step. The step list must hold one, but on this platform it is never
/// ready, so the flow logs its skip.
class AttStep : public BaseStep {
public:
    bool callAttOnlyOnDemand = false;  ///< Editor flag; not read on this platform.

    bool IsStepReadyToDo(UserConsentContext&) override { return false; }
    engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
    std::string FullName() const override { return "Quillon.Steps.AttStep"; }

    static void Bind(engine::ClassInfo<AttStep>& c) { c.Field("callAttOnlyOnDemand", &AttStep::callAttOnlyOnDemand); }
};
