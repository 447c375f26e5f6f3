#pragma once
#include <functional>

#include "game/consent/Steps/ATTManagerAuthorizationStatus.h"

/// The tracking-authorisation dialog. This platform has none: every query answers Authorised at once.
class ATTDialog {
public:
    using ATTCompletition = std::function<void(ATTManagerAuthorizationStatus)>;
    static void CallATTrackingDialog(const ATTCompletition& callback) {
        callback(ATTManagerAuthorizationStatus::Authorised);
    }
    static void GetAttStatus(const ATTCompletition& callback) { callback(ATTManagerAuthorizationStatus::Authorised); }
    static void OpenSettings() {}
};
