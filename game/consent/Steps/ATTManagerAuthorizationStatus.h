#pragma once
#include <string_view>

/// Answer of the platform's tracking-authorisation dialog (iOS only; Android is always Authorised).
enum class ATTManagerAuthorizationStatus { NotDetermined = 0, Authorised = 1, Denied = 2, Restricted = 3 };

constexpr std::string_view ToString(ATTManagerAuthorizationStatus s) {
    switch (s) {
        case ATTManagerAuthorizationStatus::Authorised:
            return "Authorised";
        case ATTManagerAuthorizationStatus::Denied:
            return "Denied";
        case ATTManagerAuthorizationStatus::Restricted:
            return "Restricted";
        default:
            return "NotDetermined";
    }
}
