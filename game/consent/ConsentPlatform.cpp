/*
 * Passes the consent flow's requests to the platform services and turns their answers into the
 * consent library's own types: form errors become an optional text, statuses are converted by
 * number, the locale becomes one string. Showing the consent form takes two steps that share a
 * static slot: LoadConsentForm fills it and ShowLoadedForm empties it, so one loaded form is shown
 * at most once. Endpoint requests are started by GetEndpoint and waited for by AwaitRequest, which
 * checks them once a frame.
 */
#include "game/consent/ConsentPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/LogEscape.h"
#include "engine/io/Reachability.h"
#include "engine/io/Url.h"
#include "platform/Services.h"

namespace {
// The form the last load brought, shown by the next ShowLoadedForm.
std::shared_ptr<platform::LoadedConsentForm>& LoadedForm() {
    // A function-local static is made on first use, so it does not depend on the order in which
    // source files are initialised.
    static std::shared_ptr<platform::LoadedConsentForm> form;
    return form;
}
// Drops a form that was loaded but not shown, so it cannot turn up after a reset.
[[maybe_unused]] const bool resetRegistered = (engine::World::AddResetHook([] { LoadedForm().reset(); }), true);

// An empty optional means success, so callers test the optional and not the text. An error without
// a message still gets something readable: code 7 becomes "error 7".
std::optional<std::string> MessageOf(const std::optional<platform::FormError>& error) {
    if (!error) return std::nullopt;
    return error->message.empty() ? std::string("error ") + std::to_string(error->code) : error->message;
}

// Removes all slashes at the end, so that a path starting with one can be appended without
// doubling it. A text of slashes only becomes empty.
std::string WithoutTrailingSlash(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

}  // namespace

bool ConsentPlatform::HasNetwork() {
    return engine::io::Reachability::Get() != engine::io::NetworkReachability::NotReachable;
}

bool ConsentPlatform::IsDevelopmentBuild() { return platform::Services::device().IsDevelopmentBuild(); }
std::string ConsentPlatform::GeoIpHost() { return WithoutTrailingSlash(platform::Services::settings().keys.geoIpHost); }
std::string ConsentPlatform::CmpRegionsHost() {
    return WithoutTrailingSlash(platform::Services::settings().keys.cmpRegionsHost);
}

std::shared_ptr<engine::io::HttpRequest> ConsentPlatform::GetEndpoint(const std::string& url, int timeoutSeconds) {
    engine::io::HttpSettings settings;
    // The setting is in milliseconds: 10 seconds become 10000.
    settings.timeoutMs = timeoutSeconds * 1000;
    settings.allowPlainHttp = true;  // to a loopback host only (local test servers); the real hosts are https
    return engine::io::HttpRequest::Get(url, settings);
}

// The host is masked first, while the text still spells it as the URL does; escaping could change
// the bytes to be matched.
std::string ConsentPlatform::RequestTextForLog(std::string_view text, const std::string& url) {
    return engine::io::EscapeForLog(engine::io::MaskUrlHost(text, url));
}

// Both pointers are taken by value, so the coroutine keeps the request and the flag alive while it
// is suspended. The flag is written only on a time-out, so the caller must start it at false.
engine::Routine ConsentPlatform::AwaitRequest(std::shared_ptr<engine::io::HttpRequest> request, int timeoutSeconds,
                                              std::shared_ptr<bool> timedOut) {
    // The transfer has its own time-out too; this one also covers a worker that never answers.
    const float started = engine::Time::realtimeSinceStartup();
    // Completion is checked before the clock, so a request that is done when the routine resumes
    // counts as answered even if the limit has passed. One that is already done returns without
    // waiting a frame.
    while (!request->isDone()) {
        if (engine::Time::realtimeSinceStartup() - started > static_cast<float>(timeoutSeconds)) {
            request->Abort();
            *timedOut = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// The answer is moved into the callback, which then owns it for as long as the service keeps the
// callback.
void ConsentPlatform::RequestConsentInfoUpdate(FormAnswer answer) {
    platform::Services::consent().RequestInfoUpdate(
        [answer = std::move(answer)](const std::optional<platform::FormError>& error) { answer(MessageOf(error)); });
}

ConsentStatus ConsentPlatform::CurrentConsentStatus() {
    // Converted by number, so ConsentStatus must keep the same values as the service's enum.
    // Nothing checks the range here; ToString names a number it does not list "Unknown".
    return static_cast<ConsentStatus>(static_cast<int>(platform::Services::consent().ConsentStatus()));
}

PrivacyOptionsRequirementStatus ConsentPlatform::PrivacyOptionsRequirement() {
    return static_cast<PrivacyOptionsRequirementStatus>(
        static_cast<int>(platform::Services::consent().PrivacyOptionsRequirementStatus()));
}

void ConsentPlatform::LoadConsentForm(FormAnswer answer) {
    platform::Services::consent().LoadConsentForm(
        [answer = std::move(answer)](std::shared_ptr<platform::LoadedConsentForm> form,
                                     std::optional<platform::FormError> error) {
            // Success without a form is turned into an error, so a caller told of success can rely
            // on a form being in the slot.
            if (!error && !form) error = platform::FormError{0, "the consent form service gave no form"};
            // Stored before the answer is given, so the answer may call ShowLoadedForm at once. A
            // failed load leaves the slot as it was.
            if (!error) LoadedForm() = std::move(form);
            answer(MessageOf(error));
        });
}

void ConsentPlatform::ShowLoadedForm(FormAnswer answer) {
    // Moving the form out empties the slot before anything is shown. A second call without a new
    // load gets the error below, and a form loaded meanwhile is not overwritten.
    std::shared_ptr<platform::LoadedConsentForm> form = std::move(LoadedForm());
    if (!form) {
        answer(std::string("no consent form is loaded"));
        return;
    }
    // The form lives until its answer came.
    form->Show([form, answer = std::move(answer)](const std::optional<platform::FormError>& error) {
        answer(MessageOf(error));
    });
}

// Independent of the slot: no LoadConsentForm is needed before it.
void ConsentPlatform::ShowPrivacyOptionsForm(FormAnswer answer) {
    platform::Services::consent().ShowPrivacyOptionsForm(
        [answer = std::move(answer)](const std::optional<platform::FormError>& error) { answer(MessageOf(error)); });
}

void ConsentPlatform::ResetConsentInformation() { platform::Services::consent().Reset(); }

std::string ConsentPlatform::DefaultSharedPrefsString(std::string_view key, std::string_view defaultValue) {
    return platform::Services::device().DefaultSharedPreferences().GetString(key, defaultValue);
}

std::string ConsentPlatform::DeviceLocale() {
    platform::Device& device = platform::Services::device();
    // Below API level 24 the phone reports one default locale; later ones a list in the configuration.
    platform::DeviceLocale locale;
    if (device.ApiLevel() < 24) {
        locale = device.DefaultLocale();
    } else {
        // The first entry is the player's preferred locale. An empty list leaves the language
        // empty, which gives an empty result below.
        const std::vector<platform::DeviceLocale> locales = device.ConfigurationLocales();
        if (!locales.empty()) locale = locales.front();
    }
    if (locale.language.empty()) return {};
    return locale.language + "-" + locale.country;
}

std::string ConsentPlatform::OperatingSystem() { return platform::Services::device().OperatingSystem(); }

// A failure ends as a warning in the log; the caller is not told.
void ConsentPlatform::OpenUrl(const std::string& url) {
    if (engine::Result<void> opened = platform::Services::device().OpenUrl(url); !opened)
        engine::Log::Warning("Could not open " + url + ": " + opened.message());
}

// The order is analytics storage, ad storage, ad user data, ad personalization. All are plain
// bools, so swapped arguments still compile. Each call sends all four: true, false, false, false
// grants analytics storage and expressly denies the other three.
engine::Result<void> ConsentPlatform::SetAnalyticsConsent(bool a, bool s, bool u, bool p) {
    auto status = [](bool granted) {
        return granted ? platform::ConsentStatus::Granted : platform::ConsentStatus::Denied;
    };
    const platform::ConsentSignals signals = {{platform::ConsentType::AnalyticsStorage, status(a)},
                                              {platform::ConsentType::AdStorage, status(s)},
                                              {platform::ConsentType::AdUserData, status(u)},
                                              {platform::ConsentType::AdPersonalization, status(p)}};
    return platform::Services::analytics().SetConsent(signals);
}

engine::Result<void> ConsentPlatform::SetAnalyticsCollectionEnabled(bool enabled) {
    return platform::Services::analytics().SetAnalyticsCollectionEnabled(enabled);
}
