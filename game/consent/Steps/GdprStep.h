#pragma once
#include "engine/core/ClassInfo.h"
#include "game/consent/Steps/BaseStep.h"

/// The library's own consent window (terms and privacy policy, accept only): shown until the player
/// accepts whenever the accepted terms version differs from the settings' one.
class GdprStep : public BaseStep {
public:
    bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
    std::string FullName() const override { return "Quillon.Steps.GdprStep"; }
    /// The native dialog of another platform; here it only logs an error.
    static void ShowIosNativeDialog();

    static void Bind(engine::ClassInfo<GdprStep>&) {}
};
