#include "game/consent/Steps/CmpStep.h"

#include <memory>

#include "engine/core/Time.h"
#include "game/consent/ConsentPlatform.h"
#include "game/consent/FirebaseConsentManager.h"
#include "game/consent/Steps/FormWaitClock.h"
#include "game/consent/UserConsentContext.h"
#include "game/consent/UserConsentManager.h"

ENGINE_REGISTER_CLASS(CmpStep)

namespace {
// What the service's answers of one run share with its waiting loop; the answers may come after
// the step ended (a late load), so the run's state outlives it.
struct FormRun {
    UserConsentContext* context = nullptr;
    bool loadTimedOut = false;
    bool waitingForForm = false;
    bool closed = false;    // the show answer came
    bool answered = false;  // shown and closed without error
    bool stepEnded = false;
};
}  // namespace

void CmpStep::ApplyConsent(UserConsentContext& context) { context.SetCmpAnswered(); }

engine::Routine CmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    UserConsentManager::Log("CMP step started.");
    bool skip = false;
    _timeWaitingCmpStep = 0;
    if (!ConsentPlatform::HasNetwork()) {
        UserConsentManager::Log(
            "CMP step waiting is set to 0, since there is no internet connection. We shouldn't wait.");
        _timeWaitingCmpStep = MaxTimeWaitingCmp;
    }
    while (!skip) {
        if (context.CmpInitializationError) {
            // Nothing applied: an answer of the last 30 days was applied by the init step, and an
            // older one must not be (the flow's failure denies the signals).
            UserConsentManager::LogError("CMP step skipped. Ump initialization error! See logs above.");
            co_return;
        }
        if (context.CmpConsentStatus == ConsentStatus::Unknown) {
            _timeWaitingCmpStep += engine::Time::unscaledDeltaTime();
            if (_timeWaitingCmpStep > MaxTimeWaitingCmp) skip = true;
            co_await engine::NextFrame{};
            continue;
        }
        if (context.CmpConsentStatus != ConsentStatus::Required) {
            UserConsentManager::Log("CMP step skipped because consent status: " +
                                    std::string(ToString(context.CmpConsentStatus)));
            co_return;
        }
        break;
    }
    if (skip) {
        // Nothing applied, so the init step's decision stands.
        UserConsentManager::Log("CMP step skipped because of timeout. Probably poor internet connection.");
        co_return;
    }

    UserConsentManager::Log("Try load and show consent form.");
    auto run = std::make_shared<FormRun>();
    run->context = &context;
    run->waitingForForm = true;
    ConsentPlatform::LoadConsentForm([run](std::optional<std::string> error) {
        if (run->loadTimedOut || run->stepEnded) {
            UserConsentManager::Log("Consent form Load callback fired after timeout, ignoring.");
            return;
        }
        if (error) {
            run->context->CmpInitializationError = true;
            UserConsentManager::LogError("Error loading consent form: " + *error);
            return;
        }
        run->waitingForForm = false;
        ConsentPlatform::ShowLoadedForm([run](std::optional<std::string> showError) {
            if (run->stepEnded) return;
            run->closed = true;
            if (showError) {
                run->context->CmpInitializationError = true;
                UserConsentManager::LogError("Error showing consent form: " + *showError);
                return;
            }
            run->answered = true;
            run->context->CmpConsentStatus = ConsentPlatform::CurrentConsentStatus();
            run->context->SetCmpShownThisTime();
            UserConsentManager::Log("Consent form loaded and shown. Consent status: is " +
                                    std::string(ToString(run->context->CmpConsentStatus)));
        });
    });
    FormWaitClock clock{MaxTimeWaitingCmp, MaxTimeShowingCmp};
    // The show answer ends the wait as well: a service that leaves the status Required after the
    // form closed must not hold start-up forever.
    while (context.CmpConsentStatus == ConsentStatus::Required && !context.CmpInitializationError && !run->closed) {
        const FormWaitClock::Tick tick = clock.Advance(run->waitingForForm, engine::Time::unscaledDeltaTime());
        if (tick == FormWaitClock::Tick::LoadTimedOut) {
            run->loadTimedOut = true;
            UserConsentManager::Log("CMP form load timed out.");
            context.CmpInitializationError = true;
            break;
        }
        if (tick == FormWaitClock::Tick::ShowTimedOut) {
            UserConsentManager::LogError("CMP form was not closed in time; going on without an answer.");
            break;
        }
        co_await engine::NextFrame{};
    }
    run->stepEnded = true;
    // Only a form the player closed is an answer; after a load or show error or a time-out the
    // device holds no answer of the last 30 days, so nothing is applied or recorded and the form
    // comes again at the next start.
    if (run->answered) {
        FirebaseConsentManager::ApplyConsentFromUmp();
        UserConsentManager::Log("CMP consent is done.");
        ApplyConsent(context);
    } else {
        UserConsentManager::Log("CMP consent is done.");
        UserConsentManager::LogWarning(
            "CMP form was not answered; no consent applied and the answer time is not stored.");
    }
}
