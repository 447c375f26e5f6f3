#pragma once
#include <string_view>

/// Consent status as the consent-form service (IAB TCF) reports it.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// Whether the privacy-options form must be offered, as the consent-form service reports it.
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };

/// The enumerator's name ("NotRequired"), for log lines.
constexpr std::string_view ToString(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        default:
            return "Unknown";
    }
}
