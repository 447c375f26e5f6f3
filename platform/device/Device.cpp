/*
 * Answers questions about the phone from a DeviceSettings value and stands in for its actions.
 * Queries derive their result from the settings on each call, while actions leave a log line and a
 * record that the accessors expose. Store pages go through OpenUrl, so one check covers both kinds
 * of address. Pausing and resuming the app is handed to the Dispatcher as delayed callbacks.
 */
#include "platform/device/Device.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Url.h"
#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<Device, SimulatedDevice>;
Device& Device::Service() { return Slot::Get(); }
void Device::SetService(std::shared_ptr<Device> service) { Slot::Set(std::move(service)); }

namespace {

const char* AndroidVersion(int api) {
    static const char* const names[] = {"8.0", "8.1", "9", "10", "11", "12", "12L", "13", "14", "15"};
    // The table starts at level 26, so level 32 reads index 6, 12L; levels outside 26 to 35 must
    // not reach it.
    return api >= 26 && api <= 35 ? names[api - 26] : "unknown";
}

}  // namespace

SimulatedDevice::SimulatedDevice(DeviceSettings settings) : settings_(std::move(settings)) {}

DeviceLocale SimulatedDevice::DefaultLocale() const {
    const std::string& code = settings_.language;
    // Only the first separator splits: pt-BR and pt_BR both give pt and BR.
    const auto cut = code.find_first_of("-_");
    if (cut == std::string::npos) return {code, ""};
    return {code.substr(0, cut), code.substr(cut + 1)};
}

std::string SimulatedDevice::OperatingSystem() const {
    if (!settings_.osDescription.empty()) return settings_.osDescription;
    const int api = settings_.apiLevel;
    if (api <= 0) return "Android OS (build unknown)";  // an unreadable level has no "API-" piece
    return "Android OS " + std::string(AndroidVersion(api)) + " / API-" + std::to_string(api) + " (SIM." +
           std::to_string(api) + ")";
}

engine::Result<void> SimulatedDevice::OpenUrl(const std::string& url) {
    const bool schemeOk = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    bool clean = !url.empty();
    // The unsigned type matters: bytes above 0x7f would be negative as signed chars and fail the
    // comparison with 0x20.
    for (unsigned char c : url) clean = clean && c > 0x20 && c != 0x7f;
    if (!schemeOk || !clean) {
        return engine::Fail(engine::ErrorCode::InvalidArgument,
                            "not opened: only http, https and market addresses without blanks are opened");
    }
    // Recorded before the opener runs, so an address stays in the list even when opening it then
    // fails.
    opened_.push_back(url);
    engine::Log::Info("[device] open URL " + engine::io::UrlForLog(url));  // hosts are settings
    if (opener_) return opener_(url);
    return engine::Ok();
}

engine::Result<void> SimulatedDevice::OpenStorePage() { return OpenUrl("market://details?id=" + settings_.appId); }

void SimulatedDevice::GoToHomeScreen() {
    ++homes_;
    engine::Log::Info("[device] home screen");
    // Leaving for the home screen pauses the app; it comes back after the set time away.
    const double away = settings_.homeSeconds;
    Dispatcher::After(0, life_.Guard([this, away] {
        engine::World::SendApplicationPause(true);
        // The time away counts from the pause, not from the key press; a negative setting leaves
        // the app paused.
        if (away >= 0) Dispatcher::After(away, life_.Guard([] { engine::World::SendApplicationPause(false); }));
    }));
}

engine::Result<void> SimulatedDevice::Haptic(HapticKind) {
    // A failed pulse returns before the counter, so hapticPulses counts successes.
    if (settings_.hapticsFail) return engine::Fail(engine::ErrorCode::Failed, "the vibrator did not respond");
    ++haptics_;
    engine::Log::Info("[device] haptic soft impact");
    return engine::Ok();
}

bool SimulatedDevice::IsDebugBuild() const {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

engine::Result<std::string> SimulatedDevice::ApplicationVersion() const {
    if (settings_.appVersion.empty())
        return engine::Fail(engine::ErrorCode::NotFound, "the application version is not set");
    return settings_.appVersion;
}

engine::Result<int> SimulatedDevice::BuildVersionCode() const {
    if (settings_.buildCode <= 0) return engine::Fail(engine::ErrorCode::NotFound, "the build version code is not set");
    return settings_.buildCode;
}

}  // namespace platform
