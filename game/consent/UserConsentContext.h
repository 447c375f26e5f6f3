#pragma once
#include <string>
#include <string_view>

#include "game/consent/ConsentStatus.h"
#include "game/consent/ConsentVersion.h"

/// The consent state of one run: what the consent-form service reported, whether it failed, what
/// was shown this time, and the answers kept in the preferences across runs. Every preference write
/// is followed by an explicit save. Main thread only.
class UserConsentContext {
public:
    static constexpr std::string_view PrefsConsentKey = "cons";         ///< int: terms accepted (1).
    static constexpr std::string_view PrefsAttKey = "consatt";          ///< int: tracking dialog answered.
    static constexpr std::string_view PrefsCmpKey = "conscmp";          ///< text: UTC time of the last form answer.
    static constexpr std::string_view PrefsQuillonVersion = "consver";  ///< text: library version.
    static constexpr std::string_view PrefsTermsPrivacyVersion = "constpver";  ///< text: accepted terms version.
    /// A form answer counts for this many days.
    static constexpr double CmpAnswerValidDays = 30.0;

    explicit UserConsentContext(ConsentVersion version) : version(version) {}

    ConsentStatus CmpConsentStatus = ConsentStatus::Unknown;  ///< The status for this run.
    bool CmpInitializationError = false;  ///< The consent-form service failed or timed out this run.
    ConsentVersion version;               ///< The library version given at construction.

    [[nodiscard]] bool IsAttShownThisTime() const { return isAttShownThisTime; }
    [[nodiscard]] bool IsGdprShownThisTime() const { return isGdprShownThisTime; }
    [[nodiscard]] bool IsCmpShownThisTime() const { return isCmpShownThisTime; }
    void SetAttShownThisTime() { isAttShownThisTime = true; }
    void SetGdprShownThisTime() { isGdprShownThisTime = true; }
    void SetCmpShownThisTime() { isCmpShownThisTime = true; }

    /// The terms and privacy policy were accepted ("cons" > 0).
    [[nodiscard]] bool GdprConsent() const;
    /// True stores 1 under "cons"; false deletes it.
    void SetGdprConsent(bool value);
    [[nodiscard]] bool GdprEverAnswered() const;
    [[nodiscard]] bool AttEverAnswered() const;
    void SetAttAnswered();

    /// The consent form was answered less than 30 days ago (UTC). An unreadable "conscmp" is
    /// deleted and counts as never answered.
    [[nodiscard]] bool CmpEverShown() const;
    /// Stores the current UTC time under "conscmp" ("MM/dd/yyyy HH:mm:ss").
    void SetCmpAnswered();
    void ResetCmpAnswered();

    void SaveVersionOfQuillonAsCurrent();
    /// True when "constpver" holds exactly the text of `v` (so "1.0" does not match "1.0.0").
    [[nodiscard]] bool IsTermsPrivacyVersionMatch(const ConsentVersion& v) const;
    void SaveTermsPrivacyVersion(const ConsentVersion& v);

    /// Ends the running flow with `message` (an error a step could not handle itself). The flow
    /// logs it, runs no further step and still calls its callback.
    void FailFlow(std::string message);
    [[nodiscard]] bool FlowFailed() const { return flowFailed_; }
    [[nodiscard]] const std::string& FlowError() const { return flowError_; }
    /// Clears a recorded flow error (a new flow starts).
    void ClearFlowError();

private:
    bool isAttShownThisTime = false;
    bool isGdprShownThisTime = false;
    bool isCmpShownThisTime = false;
    bool flowFailed_ = false;
    std::string flowError_;
};
