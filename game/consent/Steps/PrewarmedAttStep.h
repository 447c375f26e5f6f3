#pragma once
#include <memory>

#include "engine/core/ClassInfo.h"
#include "game/consent/Steps/ATTManagerAuthorizationStatus.h"
#include "game/consent/Steps/AttStep.h"

/// The tracking-authorisation step with a pre-dialog, run only by UserConsentManager::ShowAtt. On
/// this platform the status is always Authorised, so it never shows anything.
class PrewarmedAttStep : public AttStep {
public:
    ATTManagerAuthorizationStatus _attConsent =
        ATTManagerAuthorizationStatus::NotDetermined;  ///< Last status received.

    bool IsStepReadyToDo(UserConsentContext&) override { return false; }
    engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
    std::string FullName() const override { return "Quillon.Steps.PrewarmedAttStep"; }
    /// Asks the status; writes whether the pre-dialog should show into `result`.
    engine::Routine PrewarmLogic(UserConsentContext& context, std::shared_ptr<bool> result);

    static void Bind(engine::ClassInfo<PrewarmedAttStep>& c) { c.Base<AttStep>(); }
};
