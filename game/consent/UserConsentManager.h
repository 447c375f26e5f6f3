#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/consent/ConsentFlowOutcome.h"
#include "game/consent/ConsentVersion.h"
#include "game/consent/Steps/ATTManagerAuthorizationStatus.h"
#include "game/consent/UserConsentContext.h"

class UserConsentSettings;
class UserConsentLocalization;

/// The consent library's one entry point. The start-up scene runs the flow once and waits for its
/// callback before any tracking service starts; the settings window asks NeedShowCmpButton and
/// calls ShowCmpFromSettings; the text localisation reads the consent language. The flow runs as
/// routines on a hidden host object (UserConsentRunner) on the main thread. Main thread only.
///
///     UserConsentManager::Instance().StartFlow([](ConsentFlowOutcome outcome) { ... });
class UserConsentManager {
public:
    static constexpr std::string_view LogPrefix = "[Brenlow User Consent Manager] ";
    static constexpr ConsentVersion ManagerVersion{6, 0, 2};
    static constexpr ConsentVersion UmpVersion{10, 3, 0};

    /// The manager, made on first use: loads "UserConsentSettings" and "UserConsentLocalization"
    /// and checks the step list. Throws std::runtime_error (and keeps no manager, so the next call
    /// tries again) when the settings are missing or the step list is wrong.
    static UserConsentManager& Instance();
    /// True when a manager exists (no asset is loaded by asking).
    static bool HasInstance();

    /// Starts the flow; `onFlowFinished` runs exactly once on the main thread when it ends, also
    /// after an error, with how it ended.
    void StartFlow(std::function<void(ConsentFlowOutcome)> onFlowFinished);
    /// The same with a callback that takes nothing.
    void StartFlow(std::function<void()> onFlowFinished);
    /// Whether the settings window shows its privacy-options button: privacy options required, no
    /// consent-form failure this run, a network, and a form answer from the last 30 days.
    bool NeedShowCmpButton();
    /// Opens the privacy-options form (the settings button); the handle runs until it closed.
    engine::Coroutine ShowCmpFromSettings();
    /// The texts asset; the game reads its currentLanguage.
    ::UserConsentLocalization& UserConsentLocalization();
    /// Opens the GDPR window and ends when the player accepted (a routine on the consent host).
    /// An empty `languageCode` keeps the current language.
    engine::Routine ShowGdprWindow(bool fromSettings, std::string languageCode);

    /// Runs the privacy-options form when a status is known and the form was never answered.
    engine::Coroutine TryShowCmpIfNeverShown();
    [[nodiscard]] bool CmpIsReadyButNotShown() const;
    [[nodiscard]] bool GdprConsent() const { return _userConsentContext.GdprConsent(); }
    /// True when the player accepted the current terms and privacy version (this run or before):
    /// the player's answer, kept whatever the consent form's outcome.
    [[nodiscard]] bool TermsAccepted() const;
    /// Forgets every answer: terms consent, the form answer and the service's stored information.
    void RemoveConsent();
    /// Runs the prewarmed tracking-authorisation step.
    engine::Coroutine ShowAtt();
    /// Calls `callback` at once with Authorised (no tracking authorisation on this platform).
    static void CheckATTStatus(const std::function<void(ATTManagerAuthorizationStatus)>& callback);
    static bool IsIosAttVersion() { return false; }

    UserConsentContext& Context() { return _userConsentContext; }
    UserConsentSettings& Settings();

    /// The engine log with the library prefix, at info, warning and error level.
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    UserConsentManager(const UserConsentManager&) = delete;
    UserConsentManager& operator=(const UserConsentManager&) = delete;
    ~UserConsentManager();

private:
    UserConsentManager();
    engine::Routine Flow(std::function<void(ConsentFlowOutcome)> onFlowFinished);
    [[nodiscard]] ConsentFlowOutcome Outcome() const;

    engine::Ref<::UserConsentSettings> _userConsentSettings;
    engine::Ref<::UserConsentLocalization> _userConsentLocalization;
    UserConsentContext _userConsentContext{ManagerVersion};
};
