#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Dispatcher.h"
#include "platform/PlatformSettings.h"
#include "platform/device/SharedPreferences.h"

namespace platform {

/// The consent status as the consent-form service (IAB TCF) defines it.
enum class FormConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
/// Whether the privacy-options entry point must be offered.
enum class PrivacyOptionsRequirement { Unknown = 0, NotRequired = 1, Required = 2 };

/// An error of the consent-form service, with a message.
struct FormError {
    int code = 0;
    std::string message;
};

/// Which form is on screen.
enum class FormKind { Consent, PrivacyOptions };

/// What the player did in a form.
struct FormAnswer {
    bool shown = true;     ///< False: the form could not be shown (`error` says why).
    bool granted = false;  ///< Every purpose and vendor consented, else every one refused.
    std::string error;
};

/// Puts a form in front of the player and reports the answer (on the main thread). Headless the
/// answer comes from the settings; the desktop program presents a window.
class FormPresenter {
public:
    virtual ~FormPresenter() = default;
    virtual void Present(FormKind kind, std::function<void(const FormAnswer&)> answered) = 0;
};

/// A loaded consent form: shown once.
class LoadedConsentForm {
public:
    virtual ~LoadedConsentForm() = default;
    /// Shows the form; `done` with an error or none when the player has finished.
    virtual void Show(std::function<void(std::optional<FormError>)> done) = 0;
};

/// The consent-form service. Answers come on the main thread at later frames. Answering a form
/// writes the IAB TCF strings (IABTCF_TCString, IABTCF_gdprApplies, IABTCF_PurposeConsents and
/// their companions) to the device's default shared preferences.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    /// Updates the consent information (default request parameters); `done(error or none)`.
    virtual void RequestInfoUpdate(std::function<void(std::optional<FormError>)> done) = 0;
    [[nodiscard]] virtual FormConsentStatus ConsentStatus() const = 0;
    [[nodiscard]] virtual PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const = 0;
    /// Loads the consent form: a form, or an error.
    virtual void LoadConsentForm(
        std::function<void(std::shared_ptr<LoadedConsentForm>, std::optional<FormError>)> done) = 0;
    /// Shows the privacy-options form; `done(error or none)` when the player has finished.
    virtual void ShowPrivacyOptionsForm(std::function<void(std::optional<FormError>)> done) = 0;
    /// Forgets the consent: status Unknown and the TCF strings removed.
    virtual void Reset() = 0;

    static ConsentForm& Service();
    static void SetService(std::shared_ptr<ConsentForm> service);
};

/// Answers forms from the settings: after the player's time in the form, granted or denied as
/// set, or a show failure.
class SettingsFormPresenter : public FormPresenter {
public:
    explicit SettingsFormPresenter(ConsentSettings settings) : settings_(std::move(settings)) {}
    void Present(FormKind kind, std::function<void(const FormAnswer&)> answered) override;

private:
    ConsentSettings settings_;
    Lifetime life_;
};

/// The consent-form service of this build, behaving as the settings say: the region decides
/// whether consent is required, the update can fail or stay silent, loads take their latency and
/// can fail, and the presenter gives the player's answer. An answer already on the device
/// (IABTCF_TCString present) makes the status Obtained after the next update.
class SimulatedConsentForm : public ConsentForm {
public:
    /// `prefs` is the device's default shared preferences; null: the Device service's.
    explicit SimulatedConsentForm(ConsentSettings settings = {}, SharedPreferences* prefs = nullptr);

    void RequestInfoUpdate(std::function<void(std::optional<FormError>)> done) override;
    [[nodiscard]] FormConsentStatus ConsentStatus() const override { return status_; }
    [[nodiscard]] PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const override { return privacy_; }
    void LoadConsentForm(
        std::function<void(std::shared_ptr<LoadedConsentForm>, std::optional<FormError>)> done) override;
    void ShowPrivacyOptionsForm(std::function<void(std::optional<FormError>)> done) override;
    void Reset() override;

    /// Replaces who answers the forms (the desktop program's window); null: the settings.
    void SetPresenter(std::shared_ptr<FormPresenter> presenter);
    /// Runs `kind` through the presenter and records the answer (the loaded form's Show).
    void Present(FormKind kind, std::function<void(std::optional<FormError>)> done);

private:
    SharedPreferences& Prefs();
    void WriteAnswer(bool granted);
    ConsentSettings settings_;
    SharedPreferences* prefs_;
    std::shared_ptr<FormPresenter> presenter_;
    FormConsentStatus status_ = FormConsentStatus::Unknown;
    PrivacyOptionsRequirement privacy_ = PrivacyOptionsRequirement::Unknown;
    bool updated_ = false, showing_ = false;
    Lifetime life_;
};

}  // namespace platform
