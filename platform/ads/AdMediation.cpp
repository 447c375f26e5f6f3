/*
 * Plays the part of an ad mediation SDK, driven by AdSettings instead of a real network. Control
 * runs from InitializeSdk to Load to Show, and the outcomes come back later through Dispatcher
 * callbacks rather than inside the call. Load and Show share one Unit record per format and unit
 * name, whose loading, ready and showing flags decide which calls are accepted. A show ends in
 * Finish, which pays out and then frees the unit for the next show.
 */
#include "platform/ads/AdMediation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Reachability.h"
#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<AdMediation, SimulatedAdMediation>;
AdMediation& AdMediation::Service() { return Slot::Get(); }
void AdMediation::SetService(std::shared_ptr<AdMediation> service) { Slot::Set(std::move(service)); }

namespace {
const char* FormatName(AdFormat f) { return f == AdFormat::Interstitial ? "INTER" : "REWARDED"; }
}  // namespace

// The seed is read from settings_ because the `settings` parameter has already been moved from.
SimulatedAdMediation::SimulatedAdMediation(AdSettings settings, std::string expectedKey)
    : settings_(std::move(settings)), expectedKey_(std::move(expectedKey)), rng_(settings_.seed) {}

void SimulatedAdMediation::Log(const std::string& text) const {
    if (verbose_) engine::Log::Info("[ads] " + text);
}

void SimulatedAdMediation::InitializeSdk() {
    // Repeated calls are ignored while a start is pending or done. A refused key sets neither
    // flag, so the game can set the right key and call again.
    if (initialized_ || initializing_) return;
    // The key itself never reaches a log line.
    if (sdkKey_.empty()) {
        engine::Log::Error("[ads] no SDK key set: call SetSdkKey before InitializeSdk");
        return;
    }
    if (sdkKey_ != expectedKey_) {
        engine::Log::Error("[ads] the SDK key is not this app's key (" + std::to_string(sdkKey_.size()) +
                           " characters); the SDK stays uninitialised");
        return;
    }
    initializing_ = true;
    Dispatcher::After(settings_.initLatency, life_.Guard([this] {
        initializing_ = false;
        // Set before the event so that a handler calling Load straight away is already treated as
        // initialised.
        initialized_ = true;
        onSdkInitialized.Invoke(Configuration());
    }));
}

void SimulatedAdMediation::ShowMediationDebugger() {
    debuggerOpen_ = true;
    engine::Log::Info("[ads] mediation debugger: initialised=" + std::string(initialized_ ? "yes" : "no") +
                      " consent=" + (consent_ ? "yes" : "no") + " units=" + std::to_string(units_.size()));
}

MediationDebuggerScreen SimulatedAdMediation::DebuggerScreen() const {
    MediationDebuggerScreen screen;
    screen.initialised = initialized_;
    screen.consent = consent_;
    screen.network = settings_.network;
    for (const auto& [key, u] : units_) {
        // A unit can be showing and ready at once, when the next ad was loaded during a show;
        // "showing" wins then.
        const char* state = u.showing ? "showing" : u.ready ? "ready" : u.loading ? "loading" : "not loaded";
        screen.units.push_back({FormatName(key.first), key.second, state, u.lastError});
    }
    screen.errors.assign(errors_.begin(), errors_.end());
    return screen;
}

// Keeps the error twice: lastError holds the unit's latest until a load succeeds, while errors_ is
// a history across units. One entry is added per call, so dropping one from the front is enough to
// hold the limit.
void SimulatedAdMediation::NoteError(AdFormat format, const std::string& unit, const AdError& error) {
    const std::string text = std::to_string(error.code) + " " + error.message;
    UnitOf(format, unit).lastError = text;
    errors_.push_back(std::string(FormatName(format)) + " " + unit + ": " + text);
    if (errors_.size() > MediationDebuggerScreen::kRecentErrors) errors_.pop_front();
}

// Creates the record on first use. The const queries use find instead, so asking about an unknown
// unit adds nothing.
SimulatedAdMediation::Unit& SimulatedAdMediation::UnitOf(AdFormat format, const std::string& unit) {
    return units_[{format, unit}];
}

bool SimulatedAdMediation::DrawFill() {
    if (settings_.fill >= 1) return true;
    if (settings_.fill <= 0) return false;
    // The top 53 bits scaled by 2^-53 give a number from 0 up to but not including 1. With fill
    // 0.25, a shifted value of 2^52 gives 0.5 and does not fill. Rates of 1 and 0 return earlier
    // and use up no draw.
    return static_cast<double>(engine::Random::SplitMix64(rng_) >> 11) * 0x1.0p-53 < settings_.fill;
}

void SimulatedAdMediation::Load(AdFormat format, const std::string& unit) {
    Unit& u = UnitOf(format, unit);
    // The refused call gets no callback of its own. Loading during a show is allowed, since
    // showing is not tested.
    if (u.loading || u.ready) return;  // one ad per unit at a time, as the SDK does
    u.loading = true;
    Log(std::string("load ") + FormatName(format) + " " + unit);
    // Network and SDK state are taken at the time of the call, not of the answer: a load made
    // before initialisation fails even if the SDK starts meanwhile.
    const bool offline = engine::io::Reachability::Get() == engine::io::NetworkReachability::NotReachable;
    const bool initialised = initialized_;
    const double latency = initialised ? settings_.loadLatency : 0;
    Dispatcher::After(latency, life_.Guard([this, format, unit, offline, initialised] {
        Unit& u = UnitOf(format, unit);
        // Cleared before either event, so an onAdLoadFailed handler can call Load again at once.
        u.loading = false;
        AdError error;
        if (!initialised)
            error = {kErrorNotInitialised, "the SDK is not initialised; load after onSdkInitialized"};
        else if (offline)
            error = {kErrorNoNetwork, "no network connection"};
        else if (!DrawFill())
            error = {kErrorNoFill, "No Fill"};
        if (error.code != 0) {
            NoteError(format, unit, error);
            Callbacks(format).onAdLoadFailed.Invoke(unit, error);
            return;
        }
        // Set before onAdLoaded so that its handler can call Show directly.
        u.ready = true;
        u.lastError.clear();
        u.info = {unit, FormatName(format), settings_.network, settings_.revenue};
        Callbacks(format).onAdLoaded.Invoke(unit, u.info);
    }));
}

bool SimulatedAdMediation::IsReady(AdFormat format, const std::string& unit) const {
    const auto it = units_.find({format, unit});
    return it != units_.end() && it->second.ready;
}

void SimulatedAdMediation::Show(AdFormat format, const std::string& unit) {
    Unit& u = UnitOf(format, unit);
    AdCallbacks& cb = Callbacks(format);
    // A refused show leaves the flags alone, so an ad loaded while another is on screen stays
    // ready for later. The info carries no network or revenue because no ad was shown.
    if (!u.ready || u.showing) {
        const AdInfo info{unit, FormatName(format), "", 0};
        const AdError error{kErrorNotReady, "no loaded ad to show; load it and wait for onAdLoaded"};
        NoteError(format, unit, error);
        Dispatcher::After(0, life_.Guard([&cb, unit, info, error] { cb.onAdDisplayFailed.Invoke(unit, error, info); }));
        return;
    }
    // Cleared before the displayFails check, so an ad that fails to display is used up too and
    // needs a new Load.
    u.ready = false;  // one show per load
    // Copied because a Load during the show may overwrite u.info, while the later events must
    // still describe this ad.
    const AdInfo info = u.info;
    if (settings_.displayFails) {
        const AdError error{kErrorDisplay, "the ad failed to display"};
        NoteError(format, unit, error);
        Dispatcher::After(0, life_.Guard([&cb, unit, info, error] { cb.onAdDisplayFailed.Invoke(unit, error, info); }));
        return;
    }
    u.showing = true;
    ++shows_;
    Dispatcher::After(0, life_.Guard([this, format, unit, info] {
        AdCallbacks& cb = Callbacks(format);
        cb.onAdDisplayed.Invoke(unit, info);
        // With a presenter, the clicked and closeEarly settings are not consulted; its two
        // callbacks decide instead.
        if (presenter_) {
            // The player decides; the answers reach the game at the next frame boundary, as the SDK posts them.
            presenter_->Present(format, info, settings_.showSeconds, life_.Guard([this, format, unit, info] {
                Dispatcher::After(
                    0, life_.Guard([this, format, unit, info] { Callbacks(format).onAdClicked.Invoke(unit, info); }));
            }),
                                life_.Guard([this, format, unit, info](const AdViewing& viewing) {
                                    // Interstitials count as paid however they were closed; a
                                    // rewarded ad does only when it was watched.
                                    const bool paid = format == AdFormat::Interstitial || viewing.watched;
                                    Dispatcher::After(0, life_.Guard([this, format, unit, paid, info] {
                                        Finish(format, unit, paid, info);
                                    }));
                                }));
            return;
        }
        if (settings_.clicked) {
            Dispatcher::After(settings_.showSeconds / 2,
                              life_.Guard([&cb, unit, info] { cb.onAdClicked.Invoke(unit, info); }));
        }
        const bool paid = format == AdFormat::Interstitial || !settings_.closeEarly;
        // With showSeconds at 5, a rewarded ad under closeEarly ends after 2.5 seconds and any
        // other ad after 5.
        const double onScreen = paid ? settings_.showSeconds : settings_.showSeconds / 2;
        Dispatcher::After(onScreen,
                          life_.Guard([this, format, unit, paid, info] { Finish(format, unit, paid, info); }));
    }));
}

// The end of a shown ad: the reward (when earned), the impression's revenue, then the close,
// each a frame apart as the SDK posts them.
void SimulatedAdMediation::Finish(AdFormat format, const std::string& unit, bool paid, const AdInfo& info) {
    AdCallbacks& cb = Callbacks(format);
    // Only the reward depends on `paid`; revenue and close follow for an ad closed early as well.
    if (format == AdFormat::Rewarded && paid) cb.onAdReceivedReward.Invoke(unit, AdReward{}, info);
    Dispatcher::After(0, life_.Guard([this, format, unit, info, &cb] {
        cb.onAdRevenuePaid.Invoke(unit, info);
        Dispatcher::After(0, life_.Guard([this, format, unit, info, &cb] {
            // Cleared before onAdHidden so that its handler can show an already loaded next ad.
            UnitOf(format, unit).showing = false;
            cb.onAdHidden.Invoke(unit, info);
        }));
    }));
}

void SimulatedAdMediation::SetLocalExtraParameter(AdFormat format, const std::string& unit, const std::string& key,
                                                  const std::string& value) {
    // Works before any load, as UnitOf creates the record; a repeated key replaces the earlier
    // value.
    UnitOf(format, unit).extras[key] = value;
}

std::string SimulatedAdMediation::LocalExtraParameter(AdFormat format, const std::string& unit,
                                                      const std::string& key) const {
    const auto it = units_.find({format, unit});
    // An unknown unit, an unknown key and a stored empty value all read as an empty string.
    if (it == units_.end()) return {};
    const auto e = it->second.extras.find(key);
    return e == it->second.extras.end() ? std::string() : e->second;
}

}  // namespace platform
