#pragma once
#include "engine/core/ClassInfo.h"
#include "game/consent/Steps/BaseStep.h"

/// Start-up step of the consent form: waits (up to 20 s) for the status the init step obtains and,
/// when it is Required, loads and shows the form. The answer time is stored only for a form that
/// was shown and closed without error.
class CmpStep : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20.0f;   ///< Real seconds for a status, and for the form to load.
    static constexpr float MaxTimeShowingCmp = 600.0f;  ///< Real seconds a shown form may stay open.

    float _timeWaitingCmpStep = 0;  ///< Real seconds spent waiting for a known status this run.

    bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
    std::string FullName() const override { return "Quillon.Steps.CmpStep"; }
    /// Records the answer ("conscmp" = now).
    static void ApplyConsent(UserConsentContext& context);

    static void Bind(engine::ClassInfo<CmpStep>&) {}
};
