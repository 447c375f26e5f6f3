#include "platform/Services.h"

#include "engine/core/World.h"
#include "engine/io/Reachability.h"

namespace platform {
namespace {

struct Installed {
    PlatformSettings settings;
    bool installed = false;
    std::shared_ptr<AdMediation> ads;
    std::shared_ptr<HeaderBidding> bidding;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<RemoteConfig> remoteConfig;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<Social> social;
    std::shared_ptr<ConsentForm> consent;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<Device> device;
};

Installed& State() {
    static Installed* state = new Installed();
    return *state;
}

// Puts `fresh` in use unless a test replaced the one installed before with its own.
template <class Interface, class Impl>
void Replace(std::shared_ptr<Interface>& mine, std::shared_ptr<Impl> fresh, bool force) {
    if (!force && mine && &Interface::Service() != mine.get()) return;
    mine = std::move(fresh);
    Interface::SetService(mine);
}

void Make(const PlatformSettings& s, bool force) {
    Installed& st = State();
    const KeySettings& k = s.keys;
    Replace(st.device, std::make_shared<SimulatedDevice>(s.device), force);
    Replace(st.ads, std::make_shared<SimulatedAdMediation>(s.ads, k.adSdkKey), force);
    Replace(st.bidding, std::make_shared<SimulatedHeaderBidding>(s.ads, k.biddingAppKey), force);
    RecordingAnalyticsSettings analytics;
    analytics.dependencies =
        s.tracking.dependencies == "available" ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    analytics.dependencyLatency = s.tracking.dependencyLatency;
    Replace(st.analytics, std::make_shared<RecordingAnalytics>(analytics), force);
    Replace(st.remoteConfig, std::make_shared<SimulatedRemoteConfig>(s.remoteConfig), force);
    RecordingAttributionSettings attribution;
    attribution.expectedDevKey = k.attributionDevKey;
    Replace(st.attribution, std::make_shared<RecordingAttribution>(attribution), force);
    RecordingSocialSettings social;
    social.appId = k.socialAppId;
    social.initFails = s.tracking.socialInitFails;
    social.initLatency = s.tracking.socialInitLatency;
    Replace(st.social, std::make_shared<RecordingSocial>(social), force);
    Replace(st.consent, std::make_shared<SimulatedConsentForm>(s.consent), force);
    Replace(st.notifications, std::make_shared<SimulatedNotifications>(s.notifications, s.device.apiLevel), force);
}

}  // namespace

void Services::Install(const PlatformSettings& settings) {
    Installed& st = State();
    if (!st.installed) {
        engine::World::AddResetHook([] {
            if (State().installed) Make(State().settings, false);
        });
    }
    st.installed = true;
    st.settings = settings;
    Make(settings, true);
    if (auto network = engine::io::Reachability::Parse(settings.device.network)) engine::io::Reachability::Set(*network);
}

const PlatformSettings& Services::settings() { return State().settings; }

}  // namespace platform
