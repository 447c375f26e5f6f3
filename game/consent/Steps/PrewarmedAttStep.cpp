/*
 * Reads the authorisation status and goes on to the inherited step only when it is not Authorised.
 * DoStep awaits PrewarmLogic, which answers through a shared bool; with this platform's dialog
 * that answer is false, so neither AttStep::DoStep nor SetAttAnswered is reached.
 */
#include "game/consent/Steps/PrewarmedAttStep.h"

#include "game/consent/Steps/ATTDialog.h"
#include "game/consent/UserConsentContext.h"
#include "game/consent/UserConsentManager.h"

ENGINE_REGISTER_CLASS(PrewarmedAttStep)

engine::Routine PrewarmedAttStep::PrewarmLogic(UserConsentContext&, std::shared_ptr<bool> result) {
    _attConsent = ATTManagerAuthorizationStatus::NotDetermined;
    UserConsentManager::Log("ATT Step: get att status...");
    // The callback may run inside GetAttStatus, as it does here, and then the loop below ends
    // without waiting a frame. The shared flag also serves an answer that comes frames later.
    auto received = std::make_shared<bool>(false);
    ATTDialog::GetAttStatus([this, received](ATTManagerAuthorizationStatus status) {
        _attConsent = status;
        *received = true;
    });
    while (!*received) co_await engine::NextFrame{};
    UserConsentManager::Log("ATT Step: status received: " + std::string(ToString(_attConsent)));
    if (_attConsent == ATTManagerAuthorizationStatus::Authorised) {
        UserConsentManager::Log("ATT Step: skip step!");
        UserConsentManager::Log("ATT Step: prewarm window skipped, since ATT is provided.");
        *result = false;
        co_return;
    }
    // Other answers come only from a dialog this platform does not have.
    *result = true;
}

engine::Routine PrewarmedAttStep::DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                         UserConsentContext& context) {
    auto show = std::make_shared<bool>(false);
    co_await PrewarmLogic(context, show);
    if (!*show) {
        UserConsentManager::Log("Prewarm returned false");
        co_return;
    }
    co_await AttStep::DoStep(settings, localization, context);
    context.SetAttAnswered();
}
