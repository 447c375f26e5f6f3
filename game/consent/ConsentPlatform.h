#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/core/Routine.h"
#include "engine/io/HttpRequest.h"
#include "game/consent/ConsentStatus.h"

/// The consent library's view of the device and the build: one place that asks the platform
/// layer, so the steps read as the flow they implement. Main thread only.
class ConsentPlatform {
public:
    /// The device has network reachability of any kind.
    static bool HasNetwork();
    /// A development build: the region and country-list caches are bypassed.
    static bool IsDevelopmentBuild();
    /// Hosts of the two consent endpoints, from the platform settings ("https://...", no slash at the end).
    static std::string GeoIpHost();
    static std::string CmpRegionsHost();
    /// Starts a GET of one consent endpoint: HTTPS with certificate validation; plain http only to
    /// a loopback host (local test servers), for the request and every redirect.
    static std::shared_ptr<engine::io::HttpRequest> GetEndpoint(const std::string& url, int timeoutSeconds);
    /// Text of or about a request to `url` (its error, a parse message) for a log line: the host
    /// shown as "…" (hosts are settings no log shows) and control bytes escaped.
    static std::string RequestTextForLog(std::string_view text, const std::string& url);
    /// Waits, a frame at a time, until `request` is done or more than `timeoutSeconds` of real time
    /// passed; then it aborts the request and sets `*timedOut`. A routine for the consent host.
    static engine::Routine AwaitRequest(std::shared_ptr<engine::io::HttpRequest> request, int timeoutSeconds,
                                        std::shared_ptr<bool> timedOut);

    /// An answer of the consent-form service: empty on success, else the error's message.
    using FormAnswer = std::function<void(std::optional<std::string> error)>;
    /// Asks the consent-form service to update its consent information (default parameters).
    static void RequestConsentInfoUpdate(FormAnswer answer);
    /// The service's current consent status and privacy-options requirement.
    static ConsentStatus CurrentConsentStatus();
    static PrivacyOptionsRequirementStatus PrivacyOptionsRequirement();
    /// Loads the consent form; a later ShowLoadedForm shows the form this load brought.
    static void LoadConsentForm(FormAnswer answer);
    /// Shows the last loaded form; the answer comes when the player closed it (or it failed).
    static void ShowLoadedForm(FormAnswer answer);
    /// Shows the privacy-options form; the answer comes when it closed (or failed).
    static void ShowPrivacyOptionsForm(FormAnswer answer);
    /// Forgets the consent information the service stored on the device.
    static void ResetConsentInformation();

    /// A text from the platform's default shared preferences (where the TCF strings live).
    static std::string DefaultSharedPrefsString(std::string_view key, std::string_view defaultValue);
    /// The device locale as "language-COUNTRY" ("pt-BR"); empty when it cannot be read.
    static std::string DeviceLocale();
    /// The operating-system description ("Android OS 13 / API-33 (...)").
    static std::string OperatingSystem();
    /// Opens a web address in the browser.
    static void OpenUrl(const std::string& url);
    /// Hands the four consent signals (true: granted) to the analytics service: the service's
    /// answer, ErrorCode::NotReady when it has not started yet (try again once it has), another
    /// code when it failed.
    static engine::Result<void> SetAnalyticsConsent(bool analyticsStorage, bool adStorage, bool adUserData,
                                                    bool adPersonalization);
    /// Switches analytics collection; the answer as SetAnalyticsConsent's.
    static engine::Result<void> SetAnalyticsCollectionEnabled(bool enabled);

    /// The platform's name for log lines ("Android").
    static std::string PlatformName() { return "Android"; }
};
