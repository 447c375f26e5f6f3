#pragma once
#include <memory>

#include "platform/PlatformSettings.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/HeaderBidding.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/attribution/Attribution.h"
#include "platform/consent/ConsentForm.h"
#include "platform/device/Device.h"
#include "platform/notifications/Notifications.h"
#include "platform/social/Social.h"

namespace platform {

/// The one place where the platform services are made from the settings. The runner, the desktop
/// program and tests call Install; game code reaches each service through Services (or through
/// the service's own Service(), which is the same instance). World::Reset makes the installed
/// services afresh from the same settings (a service a test set in their place goes, as every
/// slot's does), sets the reachability from them again and drops every pending answer.
/// Every service is called on the main thread only, and answers there.
class Services {
public:
    /// Makes every service from `settings` and puts them in use; sets the device's reachability.
    static void Install(const PlatformSettings& settings);
    /// Forgets the installed set: from the next World::Reset on, each service is its default
    /// (tests that installed their own settings call it when they end).
    static void Uninstall();
    /// The settings of the last Install (the defaults before one).
    static const PlatformSettings& settings();

    static AdMediation& ads() { return AdMediation::Service(); }
    static HeaderBidding& bidding() { return HeaderBidding::Service(); }
    static Analytics& analytics() { return Analytics::Service(); }
    static RemoteConfig& remoteConfig() { return RemoteConfig::Service(); }
    static Attribution& attribution() { return Attribution::Service(); }
    static Social& social() { return Social::Service(); }
    static ConsentForm& consent() { return ConsentForm::Service(); }
    static Notifications& notifications() { return Notifications::Service(); }
    static Device& device() { return Device::Service(); }
};

}  // namespace platform
