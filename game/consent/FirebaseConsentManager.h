#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Passes the player's consent to the product-analytics service as its four consent signals. When
/// the service has not finished starting, the last signals are kept and retried once a second (real
/// time) for up to a minute. An empty consent string on the device means no answer: all denied.
/// Main thread only; the retries run on the consent host.
class FirebaseConsentManager {
public:
    static constexpr int MaxRetryAttempts = 60;
    static constexpr std::string_view LogPrefix = "[Firebase Consent Manager] ";
    static constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";

    /// Applies the four signals (true: granted); kept and retried while the service is not started.
    static void SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization);
    /// Signals from the TCF purpose consents the consent form stored on the device: purpose 1 for
    /// storage and user data, purposes 1 and 4 for personalisation; none stored denies all four.
    static void ApplyConsentFromUmp();
    /// The same flag for all four signals.
    static void SetConsent(bool granted);
    /// Switches analytics collection, with the same retry scheme.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    /// A text of the device's default shared preferences, or `defaultValue`.
    static std::string GetAndroidDefaultSharedPrefsString(std::string_view key, std::string_view defaultValue);
    /// The analytics service is part of this build (it is linked, so always true).
    static bool FirebaseAvailable() { return true; }

    /// The signals last handed over or kept for a retry (analytics, ad storage, ad user data, ad
    /// personalisation); none before the first call.
    static std::optional<std::array<bool, 4>> LastSignals();

    /// Pending state, for tests.
    static bool HasPendingConsent();
    static bool RetryRunning();
};
