/*
 * Builds the one manager from its two assets and runs the consent flow as a routine. The init step
 * is started first and runs beside the ordered steps, and they share one context that carries the
 * answers and the failure state. When the steps end, the outcome is worked out from that context
 * and the last consent signals, and a failed flow has its signals denied before the callback hears
 * of it. The calls that open a single form or window use the same context, so a later outcome or
 * button check sees what they changed.
 */
#include "game/consent/UserConsentManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/io/LogEscape.h"
#include "game/consent/ConsentPlatform.h"
#include "game/consent/FirebaseConsentManager.h"
#include "game/consent/GDPRWindowController.h"
#include "game/consent/Steps/ATTDialog.h"
#include "game/consent/Steps/InitStep.h"
#include "game/consent/Steps/PrewarmedAttStep.h"
#include "game/consent/Steps/SettingsCmpStep.h"
#include "game/consent/UserConsentLocalization.h"
#include "game/consent/UserConsentRunner.h"
#include "game/consent/UserConsentSettings.h"

namespace {
// A function-local static is built at the first call, so the slot does not depend on the order in
// which source files initialise their globals.
std::unique_ptr<UserConsentManager>& Slot() {
    static std::unique_ptr<UserConsentManager> manager;
    return manager;
}
// The manager holds the loaded assets, which a reset drops.
[[maybe_unused]] const bool resetRegistered = (engine::World::AddResetHook([] { Slot().reset(); }), true);

std::string Prefixed(std::string_view text) { return std::string(UserConsentManager::LogPrefix) + std::string(text); }

// A negative build number is written as 0: {6, 0, 2} gives "6.0.2", while a build of -1 would end
// in ".0".
std::string VersionLine(const ConsentVersion& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.build < 0 ? 0 : v.build);
}

// The window's texts, prepared before the window exists so a failure leaves nothing half shown.
bool PrepareTexts(const UserConsentLocalization& texts, const std::string& companyName, bool fromSettings,
                  GdprWindowTexts& out, std::string& error) {
    // The getters throw when the language in use has no record. `out` may then be half filled, so
    // a caller must not use it after false; a later successful call overwrites every field.
    try {
        out.header = texts.GetGDPRHeaderLocalized(fromSettings);
        out.main = texts.GetGDPRDescriptionLocalized(companyName, fromSettings);
        // The two button labels are asked for with false even when the window is opened from the
        // settings; header, description and accept text follow `fromSettings`.
        out.terms = texts.GetGDPRTermsButtonTextLocalized(false);
        out.privacy = texts.GetGDPRPrivacyButtonTextLocalized(false);
        out.accept = texts.GetAcceptText(fromSettings);
        out.isHindi = texts.GetIsHindi();
        out.goesOverflow = texts.IsOverflowRequired();
        out.isThai = texts.GetIsThai();
        out.isArabic = texts.GetIsArabic();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}
}  // namespace

void UserConsentManager::Log(std::string_view text) { engine::Log::Info(Prefixed(text)); }
void UserConsentManager::LogWarning(std::string_view text) { engine::Log::Warning(Prefixed(text)); }
void UserConsentManager::LogError(std::string_view text) { engine::Log::Error(Prefixed(text)); }

bool UserConsentManager::HasInstance() { return Slot() != nullptr; }

UserConsentManager& UserConsentManager::Instance() {
    std::unique_ptr<UserConsentManager>& slot = Slot();
    if (!slot) {
        // Loading and checking work on this local, and the slot is filled as the last step, so a
        // throw destroys the half-made manager and leaves the slot empty. Plain new is used
        // because the constructor is private and std::make_unique could not reach it.
        std::unique_ptr<UserConsentManager> made(new UserConsentManager());
        made->_userConsentSettings = engine::Resources::Load<::UserConsentSettings>("UserConsentSettings");
        if (!made->_userConsentSettings)
            throw std::runtime_error(Prefixed("Can't find User Consent Settings under Resources folder!"));
        made->_userConsentLocalization = engine::Resources::Load<::UserConsentLocalization>("UserConsentLocalization");
        if (!made->_userConsentLocalization)
            throw std::runtime_error(Prefixed("Can't find User Consent Localization under Resources folder!"));
        // The slot is still empty while these two calls run, so neither may call Instance(): that
        // would start building a second manager. The static Log functions can be used, as they
        // need no instance.
        made->_userConsentLocalization->OnLoaded();
        made->_userConsentSettings->CheckSteps();
        Log(VersionLine(ManagerVersion) + " version initialized!");
        Log("UMP " + VersionLine(UmpVersion) + " version initialized!");
        slot = std::move(made);
    }
    return *slot;
}

// Both are defined here, where the asset classes that the header only forward-declares are
// complete types.
UserConsentManager::UserConsentManager() = default;
UserConsentManager::~UserConsentManager() = default;

UserConsentSettings& UserConsentManager::Settings() { return *_userConsentSettings; }
::UserConsentLocalization& UserConsentManager::UserConsentLocalization() { return *_userConsentLocalization; }

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished) {
    // The wrapper itself is never empty, so the test in Flow cannot notice an empty
    // `onFlowFinished`; it has to be tested inside.
    StartFlow([cb = std::move(onFlowFinished)](ConsentFlowOutcome) {
        if (cb) cb();
    });
}

void UserConsentManager::StartFlow(std::function<void(ConsentFlowOutcome)> onFlowFinished) {
    UserConsentRunner::Host().StartCoroutine(Flow(std::move(onFlowFinished)));
}

// The order of the tests decides the result. A flow error wins over any answer, and NotRequired is
// settled before an answer is looked for. With no error, a status still Unknown and no form shown
// this run, the result is Failed.
ConsentFlowOutcome UserConsentManager::Outcome() const {
    const UserConsentContext& c = _userConsentContext;
    if (c.FlowFailed()) return ConsentFlowOutcome::Failed;
    if (c.CmpConsentStatus == ConsentStatus::NotRequired) return ConsentFlowOutcome::NotRequired;
    // An answer: the form was closed this run, or one from the past 30 days was found.
    const bool answered = c.CmpConsentStatus == ConsentStatus::Obtained || c.IsCmpShownThisTime();
    if (!answered) return ConsentFlowOutcome::Failed;
    const auto signals = FirebaseConsentManager::LastSignals();
    // The first signal alone decides: true gives Obtained whatever the other three are. When no
    // signals have been recorded, the answer counts as Denied.
    return signals && (*signals)[0] ? ConsentFlowOutcome::Obtained : ConsentFlowOutcome::Denied;
}

// The callback is taken by value because the routine keeps its parameters across its waits, long
// after StartFlow has returned.
engine::Routine UserConsentManager::Flow(std::function<void(ConsentFlowOutcome)> onFlowFinished) {
    UserConsentContext& context = _userConsentContext;
    ::UserConsentSettings& settings = *_userConsentSettings;
    ::UserConsentLocalization& texts = *_userConsentLocalization;
    // An error left from an earlier run would stop the loop before its first step and make Outcome
    // return Failed.
    context.ClearFlowError();
    UserConsentRunner& host = UserConsentRunner::Host();

    // A step that throws ends the flow as a failure, as one that calls FailFlow does.
    auto failIfThrew = [&context](const engine::Coroutine& routine) {
        // A routine's exception is kept in its handle, so each handle has to be asked.
        if (std::exception_ptr error = routine.exception()) context.FailFlow(UserConsentRunner::ErrorText(error));
    };
    // Started but not awaited, so the steps run while it works. Without an init step the flow is
    // marked as failed and the loop below breaks at its first test.
    engine::Coroutine init;
    if (settings.initStep)
        init = host.StartCoroutine(settings.initStep->DoStep(settings, texts, context));
    else
        context.FailFlow("The consent settings have no init step.");
    failIfThrew(init);

    for (const engine::Ref<BaseStep>& step : settings.steps) {
        if (context.FlowFailed()) break;
        if (!step) continue;
        // Asked just before the step runs, so the step judges the context as the earlier ones left
        // it. A skipped step is no failure.
        if (!step->IsStepReadyToDo(context)) {
            Log(step->FullName() + " is skipped!");
            continue;
        }
        engine::Coroutine run = host.StartCoroutine(step->DoStep(settings, texts, context));
        co_await run;
        failIfThrew(run);
        // The init step runs in parallel and may have thrown during this step's wait; checking
        // here stops the flow before the next step opens.
        failIfThrew(init);
    }
    // The init step is no longer awaited once the flow failed; its waits end on their own and it
    // grants nothing after a failure.
    while (init.running() && !context.FlowFailed()) co_await engine::NextFrame{};
    // Covers an init step that threw during the last waiting loop, after the final check among the
    // steps.
    failIfThrew(init);

    if (context.FlowFailed())
        LogError("Quillon flow exception: " + engine::io::EscapeForLog(context.FlowError()));
    else
        Log("Quillon flow finished!");
    // This can be Failed without any flow error, for example when the steps ended but no answer
    // was found. The log then says the flow finished, and the signals are still denied below.
    const ConsentFlowOutcome outcome = Outcome();
    if (outcome == ConsentFlowOutcome::Failed) {
        // No answer is no consent, whatever an earlier step granted or a stored answer said.
        Log("Consent flow failed; all four consent signals denied.");
        FirebaseConsentManager::SetConsentSignals(false, false, false, false);
    }
    // Called last, so the callback finds the signals already settled.
    if (onFlowFinished) onFlowFinished(outcome);
}

bool UserConsentManager::TermsAccepted() const {
    return _userConsentSettings &&
           _userConsentContext.IsTermsPrivacyVersionMatch(_userConsentSettings->TermsPrivacyVersion);
}

bool UserConsentManager::NeedShowCmpButton() {
    const UserConsentContext& c = _userConsentContext;
    return ConsentPlatform::PrivacyOptionsRequirement() == PrivacyOptionsRequirementStatus::Required &&
           !c.CmpInitializationError && ConsentPlatform::HasNetwork() && c.CmpEverShown();
}

engine::Coroutine UserConsentManager::ShowCmpFromSettings() {
    ::UserConsentSettings& settings = *_userConsentSettings;
    // The empty handle tells the caller that nothing was started.
    if (!settings.settingsCmpStep) {
        LogError("The consent settings have no settings CMP step.");
        return {};
    }
    return UserConsentRunner::Host().StartCoroutine(
        settings.settingsCmpStep->DoStep(settings, *_userConsentLocalization, _userConsentContext));
}

bool UserConsentManager::CmpIsReadyButNotShown() const {
    const UserConsentContext& c = _userConsentContext;
    return c.CmpConsentStatus != ConsentStatus::Unknown && !c.CmpInitializationError && !c.CmpEverShown();
}

engine::Coroutine UserConsentManager::TryShowCmpIfNeverShown() {
    if (CmpIsReadyButNotShown()) {
        Log("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
        return ShowCmpFromSettings();
    }
    Log("Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not necessary!");
    return {};
}

void UserConsentManager::RemoveConsent() {
    _userConsentContext.SetGdprConsent(false);
    _userConsentContext.ResetCmpAnswered();
    ConsentPlatform::ResetConsentInformation();
}

engine::Coroutine UserConsentManager::ShowAtt() {
    ::UserConsentSettings& settings = *_userConsentSettings;
    // Without this step the call does nothing and logs nothing.
    if (!settings.prewarmedAttQuillonStep) return {};
    return UserConsentRunner::Host().StartCoroutine(
        settings.prewarmedAttQuillonStep->DoStep(settings, *_userConsentLocalization, _userConsentContext));
}

void UserConsentManager::CheckATTStatus(const std::function<void(ATTManagerAuthorizationStatus)>& callback) {
    if (callback) callback(ATTManagerAuthorizationStatus::Authorised);
}

engine::Routine UserConsentManager::ShowGdprWindow(bool fromSettings, std::string languageCode) {
    ::UserConsentSettings& settings = *_userConsentSettings;
    ::UserConsentLocalization& texts = *_userConsentLocalization;
    UserConsentContext& context = _userConsentContext;
    // This changes the shared texts asset, not a copy, so the chosen language stays in use after
    // the window has closed.
    if (!languageCode.empty()) texts.SetLanguage(languageCode);

    GdprWindowTexts prepared;
    std::string error;
    if (!PrepareTexts(texts, settings.companyName, fromSettings, prepared, error)) {
        // A text that cannot be prepared must not keep the player from the window: English instead.
        LogError("GDPR texts could not be prepared (" + error + "); showing the English texts.");
        // Read after the switch above, so a language passed in by the caller is the one that is
        // put back.
        const std::string language = texts.currentLanguage;
        texts.SetLanguage(UserConsentLocalization::EnglishIso);
        const bool english = PrepareTexts(texts, settings.companyName, fromSettings, prepared, error);
        // Written back directly, because SetLanguage would search for a record again and could
        // settle on another code. It comes before the check below so that the language is also
        // restored when the English texts fail. `error` then holds the English failure.
        texts.currentLanguage = language;  // the game's language stays what the device said
        if (!english) {
            context.FailFlow(error);
            co_return;
        }
    }
    GDPRWindowController* controller = nullptr;
    engine::GameObject* window = nullptr;
    if (settings.popupPrefab) {
        window = engine::Object::Instantiate(settings.popupPrefab.get());
        controller = window ? window->GetComponent<GDPRWindowController>() : nullptr;
    }
    // Reached with no controller when the prefab is not set, when no window was made, or when the
    // window lacks the component. In the last case the window is destroyed so it does not stay on
    // screen without a way to answer.
    if (!controller) {
        if (window) engine::Object::Destroy(window);
        context.FailFlow("The GDPR window template is missing or has no GDPRWindowController.");
        co_return;
    }
    engine::Ref<engine::GameObject> windowRef(window);
    // The flag is shared because the controller holds the callback and may keep it longer than
    // this routine lives. The context is captured by reference, as it belongs to the manager.
    auto confirmed = std::make_shared<bool>(false);
    controller->Initialize(
        [confirmed, fromSettings, windowRef, &context] {
            // A second press does nothing, so the consent is recorded and the window destroyed
            // once.
            if (*confirmed) return;
            *confirmed = true;
            // Opened from the settings, the window just shows the terms again; accepting there
            // leaves the stored consent as it is.
            if (!fromSettings) {
                context.SetGdprConsent(true);
                Log("GDPR consent received!");
            }
            engine::Object::Destroy(windowRef.get());
        },
        prepared, settings.termsLink, settings.privacyLink, settings.companyName, settings.companyLogo,
        settings.sharkLogo);
    if (!fromSettings) Log("GDPR window is shown! Wait for confirmation");
    // The flag must be tested before the window. Accepting also destroys the window, so with the
    // tests swapped an accepted window would be reported as closed without an answer.
    while (!*confirmed) {
        if (!windowRef) {
            context.FailFlow("The GDPR window was closed without an answer.");
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
