/*
 * Runs one privacy-options form from its load to its close. DoStep starts the load and then checks
 * a shared PrivacyRun once a frame, while the service's callbacks set its flags; the wait ends
 * with an answer, an error or a time-out. The static isShowing keeps a second run out meanwhile.
 */
#include "game/consent/Steps/SettingsCmpStep.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/consent/ConsentPlatform.h"
#include "game/consent/FirebaseConsentManager.h"
#include "game/consent/Steps/FormWaitClock.h"
#include "game/consent/UserConsentContext.h"
#include "game/consent/UserConsentManager.h"

ENGINE_REGISTER_CLASS(SettingsCmpStep)

bool SettingsCmpStep::isShowing = false;

namespace {
// The flag is static and outlives a run cut off in mid-wait; left true, it would make every later
// DoStep return at once. The comma expression only gives the constant a value, so that the hook is
// registered during static initialisation.
[[maybe_unused]] const bool resetRegistered =
    (engine::World::AddResetHook([] { SettingsCmpStep::isShowing = false; }), true);

// Both callbacks and the waiting routine hold this through a shared_ptr, so a late answer still
// finds it alive.
struct PrivacyRun {
    UserConsentContext* context = nullptr;
    bool loadTimedOut = false;
    bool waitingForForm = false;
    bool answered = false;  // closed without error
    bool ended = false;     // this run no longer waits
};
}  // namespace

bool SettingsCmpStep::IsStepReadyToDo(UserConsentContext&) {
    return ConsentPlatform::PrivacyOptionsRequirement() == PrivacyOptionsRequirementStatus::Required;
}

void SettingsCmpStep::ApplyConsent(UserConsentContext& context) { context.SetCmpAnswered(); }

engine::Routine SettingsCmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    // No co_await stands between this test and setting the flag, so another routine on the same
    // thread cannot slip in between.
    if (isShowing) {
        UserConsentManager::Log("Another instance of CMP settings is showing, or preparing to show!");
        co_return;
    }
    isShowing = true;
    auto run = std::make_shared<PrivacyRun>();
    run->context = &context;
    run->waitingForForm = true;
    UserConsentManager::Log("Show CMP from settings!");
    ConsentPlatform::LoadConsentForm([run](std::optional<std::string> error) {
        if (run->loadTimedOut || run->ended) {
            UserConsentManager::Log("Privacy options form Load callback fired after timeout, ignoring.");
            return;
        }
        if (error) {
            UserConsentManager::LogError("Error loading privacy options form: " + *error);
            run->context->CmpInitializationError = true;
            run->ended = true;
            SettingsCmpStep::isShowing = false;
            return;
        }
        run->waitingForForm = false;
        ConsentPlatform::ShowPrivacyOptionsForm([run](std::optional<std::string> showError) {
            if (run->ended) return;
            if (showError) {
                UserConsentManager::LogError("Error showing privacy options form: " + *showError);
                run->context->CmpInitializationError = true;
            } else {
                run->answered = true;
            }
            run->ended = true;
            SettingsCmpStep::isShowing = false;
        });
    });
    UserConsentManager::Log("Waiting for CMP consent.");
    // Loading and showing are timed apart: a form that loads after 19 s still has its full 600 s
    // on screen.
    FormWaitClock clock{MaxTimeWaitingFormLoad, MaxTimeShowingForm};
    while (!run->ended) {
        const FormWaitClock::Tick tick = clock.Advance(run->waitingForForm, engine::Time::unscaledDeltaTime());
        if (tick == FormWaitClock::Tick::LoadTimedOut) {
            run->loadTimedOut = true;
            UserConsentManager::LogError("Settings CMP form load timed out.");
            context.CmpInitializationError = true;
            break;
        }
        if (tick == FormWaitClock::Tick::ShowTimedOut) {
            UserConsentManager::LogError("Privacy options form was not closed in time; going on without an answer.");
            break;
        }
        co_await engine::NextFrame{};
    }
    // After a time-out no callback has set this; setting it here makes a late load or close be
    // ignored.
    run->ended = true;
    isShowing = false;
    UserConsentManager::Log("Settigns cmp is finished");
    if (run->answered) {
        ApplyConsent(context);
        // A changed choice counts from now, not from the next start.
        FirebaseConsentManager::ApplyConsentFromUmp();
    }
}
