/*
 * Builds the whole set of platform services from one settings value and hands each to its
 * interface. Install stores the settings, runs Make and ApplyNetwork, and on its first call
 * registers a World reset hook that repeats those two steps from the stored copy. That copy and
 * the installed flag live in one process-wide State, so blanking it in Uninstall is enough to make
 * the hook do nothing.
 */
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

// Allocated once and never deleted, so the reset hook can still reach it while other statics are
// destroyed at exit.
Installed& State() {
    static Installed* state = new Installed();
    return *state;
}

// Ownership is shared between the installed set and the interface's service; the type of `mine`
// picks whose SetService is called.
template <class Interface, class Impl>
void Put(std::shared_ptr<Interface>& mine, std::shared_ptr<Impl> fresh) {
    mine = std::move(fresh);
    Interface::SetService(mine);
}

void Make(const PlatformSettings& s) {
    Installed& st = State();
    const KeySettings& k = s.keys;
    Put(st.device, std::make_shared<SimulatedDevice>(s.device));
    Put(st.ads, std::make_shared<SimulatedAdMediation>(s.ads, k.adSdkKey));
    Put(st.bidding, std::make_shared<SimulatedHeaderBidding>(s.ads, k.biddingAppKey));
    RecordingAnalyticsSettings analytics;
    // Only the exact text "available" gives Available; even "Available" would end as
    // UnavailableOther.
    analytics.dependencies =
        s.tracking.dependencies == "available" ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    analytics.dependencyLatency = s.tracking.dependencyLatency;
    Put(st.analytics, std::make_shared<RecordingAnalytics>(analytics));
    Put(st.remoteConfig, std::make_shared<SimulatedRemoteConfig>(s.remoteConfig));
    RecordingAttributionSettings attribution;
    attribution.expectedDevKey = k.attributionDevKey;
    Put(st.attribution, std::make_shared<RecordingAttribution>(attribution));
    RecordingSocialSettings social;
    social.appId = k.socialAppId;
    social.initFails = s.tracking.socialInitFails;
    social.initLatency = s.tracking.socialInitLatency;
    Put(st.social, std::make_shared<RecordingSocial>(social));
    Put(st.consent, std::make_shared<SimulatedConsentForm>(s.consent));
    Put(st.notifications, std::make_shared<SimulatedNotifications>(s.notifications, s.device.apiLevel));
}

void ApplyNetwork(const PlatformSettings& s) {
    // A text that Parse does not accept leaves the current reachability as it was.
    if (auto network = engine::io::Reachability::Parse(s.device.network)) engine::io::Reachability::Set(*network);
}

}  // namespace

void Services::Install(const PlatformSettings& settings) {
    Installed& st = State();
    st.installed = true;
    st.settings = settings;
    Make(settings);
    ApplyNetwork(settings);
    static const bool hooked = [] {
        // Registered after the slots' own reset hooks (Make touched every slot), so it runs after
        // they have cleared the services: the installed set comes back afresh.
        engine::World::AddResetHook([] {
            if (!State().installed) return;
            Make(State().settings);
            ApplyNetwork(State().settings);
        });
        return true;
    }();
    (void)hooked;
}

void Services::Uninstall() {
    Installed& st = State();
    // Drops only this set's references: services already put in use stay there until the next
    // reset clears them.
    st = Installed();
}

const PlatformSettings& Services::settings() { return State().settings; }

}  // namespace platform
