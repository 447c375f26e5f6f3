#include "game/consent/Steps/InitStep.h"

#include "engine/io/LogEscape.h"
#include "engine/core/Time.h"
#include "game/consent/ConsentPlatform.h"
#include "game/consent/FirebaseConsentManager.h"
#include "game/consent/RegionUtility/RegionCode.h"
#include "game/consent/UserConsentContext.h"
#include "game/consent/UserConsentManager.h"
#include "game/consent/UserConsentRunner.h"
#include "game/consent/UserConsentSettings.h"

ENGINE_REGISTER_CLASS(InitStep)

struct InitStep::Run {
    UserConsentContext* context = nullptr;
    bool timedOut = false;  // a late answer is then ignored
};

void InitStep::ConsentInfoUpdateCallback(const std::shared_ptr<Run>& run, const std::optional<std::string>& error) {
    if (run->timedOut) {
        UserConsentManager::Log("Consent information answered after the init step timed out; the answer is ignored.");
        return;
    }
    UserConsentContext& context = *run->context;
    if (error) {
        UserConsentManager::Log("Error updating consent information: " + *error);
        context.CmpInitializationError = true;
        return;
    }
    const ConsentStatus status = ConsentPlatform::CurrentConsentStatus();
    if (context.CmpEverShown()) {
        // Answered in the last 30 days: the status is Obtained whatever the service says. Setting it
        // here, not only after the wait, keeps the form step from seeing a forced Required first.
        context.CmpConsentStatus = ConsentStatus::Obtained;
        UserConsentManager::Log("CMP consent status received from provider: " + std::string(ToString(status)));
        return;
    }
    if (status != ConsentStatus::NotRequired && status != ConsentStatus::Obtained) {
        context.CmpConsentStatus = status;
        UserConsentManager::Log("CMP consent status received from provider: " + std::string(ToString(status)));
        return;
    }
    // Our own country list decides that the form is needed, whatever the service says.
    UserConsentManager::Log("Force init CMP, since region is not EU&UK but require CMP in setup.");
    UserConsentManager::Log("Result from provider is " + std::string(ToString(status)));
    context.CmpConsentStatus = ConsentStatus::Required;
}

engine::Routine InitStep::DoStep(UserConsentSettings& settings, UserConsentLocalization&, UserConsentContext& context) {
    auto run = std::make_shared<Run>();
    run->context = &context;
    context.SaveVersionOfQuillonAsCurrent();

    auto region = std::make_shared<std::optional<std::string>>();
    UserConsentRunner& host = UserConsentRunner::Host();
    engine::Coroutine countries = host.StartCoroutine(settings.UpdateCountries());
    engine::Coroutine lookup = host.StartCoroutine(RegionCode::Get(region));
    co_await countries;
    co_await lookup;
    UserConsentRunner::RethrowIfThrew(countries);
    UserConsentRunner::RethrowIfThrew(lookup);
    // A flow that already ended as failed keeps its signals denied: nothing is granted after it.
    if (context.FlowFailed()) co_return;
    const std::string regionText = region->value_or("");
    const std::string regionForLog = engine::io::EscapeForLog(regionText, 16);  // a server's answer
    UserConsentManager::Log("Region is: " + regionForLog);

    const bool answeredRecently = context.CmpEverShown();
    // Only a known region outside the list skips the form; no network, no cache or a bad code
    // must never read as consent.
    if (!answeredRecently && RegionCode::IsValid(*region) && !settings.IsCmpRequiredForCountry(regionText)) {
        UserConsentManager::Log("Module decided, that CMP not required! Region is: " + regionForLog);
        context.CmpConsentStatus = ConsentStatus::NotRequired;
        FirebaseConsentManager::SetConsentSignals(true, true, true, true);
    } else {
        if (!answeredRecently && !RegionCode::IsValid(*region))
            UserConsentManager::Log("Region is not known; asking the consent form service.");
        ConsentPlatform::RequestConsentInfoUpdate(
            [run](const std::optional<std::string>& error) { ConsentInfoUpdateCallback(run, error); });
        float waited = 0;
        while (context.CmpConsentStatus == ConsentStatus::Unknown && !context.CmpInitializationError) {
            waited += engine::Time::unscaledDeltaTime();
            if (waited > MaxTimeWaitingInit) {
                run->timedOut = true;
                UserConsentManager::LogError("Init step timed out waiting for the consent form service's response.");
                context.CmpInitializationError = true;
                break;
            }
            co_await engine::NextFrame{};
        }
    }
    if (context.FlowFailed()) co_return;
    if (context.CmpEverShown()) {
        UserConsentManager::Log("CMP was shown once, so we'll skip showing cmp!");
        context.CmpConsentStatus = ConsentStatus::Obtained;
        FirebaseConsentManager::ApplyConsentFromUmp();
    }
}
