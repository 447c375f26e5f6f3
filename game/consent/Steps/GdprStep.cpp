/*
 * Compares the accepted terms version with the one in the settings and, when they differ, opens
 * the consent window and waits until it ends. The new version is saved as the last action, so a
 * run that fails or is cut off before that leaves the old record and the next run asks again.
 */
#include "game/consent/Steps/GdprStep.h"

#include "game/consent/UserConsentContext.h"
#include "game/consent/UserConsentManager.h"
#include "game/consent/UserConsentRunner.h"
#include "game/consent/UserConsentSettings.h"

ENGINE_REGISTER_CLASS(GdprStep)

void GdprStep::ShowIosNativeDialog() { UserConsentManager::LogError("This cannot be called on Android!"); }

engine::Routine GdprStep::DoStep(UserConsentSettings& settings, UserConsentLocalization&, UserConsentContext& context) {
    UserConsentManager::Log("Gdpr step started");
    UserConsentManager::Log("Terms & Privacy version: " + settings.TermsPrivacyVersion.ToString());
    if (context.IsTermsPrivacyVersionMatch(settings.TermsPrivacyVersion)) {
        UserConsentManager::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    UserConsentManager::Log(
        "No previously accepted Terms & Privacy version found, or it differs from current. Custom dialog flow "
        "started.");
    context.SetGdprShownThisTime();
    engine::Coroutine window =
        UserConsentRunner::Host().StartCoroutine(UserConsentManager::Instance().ShowGdprWindow(false, ""));
    co_await window;
    // An error raised inside the window is thrown again here, before the version can be saved as
    // accepted.
    UserConsentRunner::RethrowIfThrew(window);
    if (context.FlowFailed()) co_return;  // the window could not be shown; nothing was accepted
    context.SaveTermsPrivacyVersion(settings.TermsPrivacyVersion);
}
