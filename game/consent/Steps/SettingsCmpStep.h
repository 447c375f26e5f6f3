#pragma once
#include "engine/core/ClassInfo.h"
#include "game/consent/Steps/BaseStep.h"

/// The privacy-options form opened from the settings window: loads the consent form, shows the
/// privacy-options form, at most one run at a time. A form closed without error stores the answer
/// time and applies the device's consent to analytics.
class SettingsCmpStep : public BaseStep {
public:
    static constexpr float MaxTimeWaitingFormLoad = 20.0f;  ///< Real seconds for the form to load.
    static constexpr float MaxTimeShowingForm = 600.0f;     ///< Real seconds a shown form may stay open.

    /// A privacy-options run is in progress (shared by every instance).
    static bool isShowing;

    /// True while the service reports the privacy options as required.
    bool IsStepReadyToDo(UserConsentContext& context) override;
    engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
    std::string FullName() const override { return "Quillon.Steps.SettingsCmpStep"; }
    static void ApplyConsent(UserConsentContext& context);

    static void Bind(engine::ClassInfo<SettingsCmpStep>&) {}
};
