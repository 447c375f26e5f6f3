#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Result.h"
#include "platform/Dispatcher.h"
#include "platform/PlatformSettings.h"
#include "platform/device/SharedPreferences.h"

namespace platform {

/// A locale as the phone reports it.
struct DeviceLocale {
    std::string language;  ///< "pt"
    std::string country;   ///< "BR"; may be empty
};

/// Haptic patterns the game uses.
enum class HapticKind { SoftImpact };
/// The answer of the tracking-authorisation request (the iOS dialog; always authorised here).
enum class TrackingAuthorization { Authorized };

/// The phone itself.
class Device {
public:
    virtual ~Device() = default;
    /// The platform's default locale (what the phone reports below API level 24).
    [[nodiscard]] virtual DeviceLocale DefaultLocale() const = 0;
    /// The locales of the current activity's configuration, first one in use.
    [[nodiscard]] virtual std::vector<DeviceLocale> ConfigurationLocales() const = 0;
    /// The operating-system description; contains "API-<n>".
    [[nodiscard]] virtual std::string OperatingSystem() const = 0;
    /// The Android API level; 0 when it cannot be read.
    [[nodiscard]] virtual int ApiLevel() const = 0;
    /// The default shared preferences (the consent form writes its TCF strings there).
    virtual SharedPreferences& DefaultSharedPreferences() = 0;
    /// Opens a web or store address in the browser / store app; only http, https and market
    /// addresses without blanks or control characters are opened; any other is refused with
    /// ErrorCode::InvalidArgument.
    virtual engine::Result<void> OpenUrl(const std::string& url) = 0;
    /// Opens this app's store page ("market://details?id=" + app id).
    virtual engine::Result<void> OpenStorePage() = 0;
    /// Sends the app to the home screen without quitting (the app is paused until it comes back).
    virtual void GoToHomeScreen() = 0;
    /// One haptic pulse; ErrorCode::Failed when the vibrator fails (callers log it and go on).
    virtual engine::Result<void> Haptic(HapticKind kind) = 0;
    /// A debug build of the program (NDEBUG not defined).
    [[nodiscard]] virtual bool IsDebugBuild() const = 0;
    /// A development build (region caches bypassed, developer texts shown).
    [[nodiscard]] virtual bool IsDevelopmentBuild() const = 0;
    /// The version name ("1.4.2"); ErrorCode::NotFound when the build has none.
    [[nodiscard]] virtual engine::Result<std::string> ApplicationVersion() const = 0;
    /// The build's version code (above 0); ErrorCode::NotFound when the build has none.
    [[nodiscard]] virtual engine::Result<int> BuildVersionCode() const = 0;
    [[nodiscard]] virtual int ScreenWidth() const = 0;   ///< Pixels.
    [[nodiscard]] virtual int ScreenHeight() const = 0;  ///< Pixels.
    virtual TrackingAuthorization RequestTrackingAuthorization() { return TrackingAuthorization::Authorized; }

    static Device& Service();
    static void SetService(std::shared_ptr<Device> service);
};

/// Opens an address outside the game (the desktop program passes its browser opener).
using UrlOpener = std::function<engine::Result<void>(const std::string& url)>;

/// The phone of this build, described by the settings. Opened addresses, haptic pulses and home
/// presses are logged and kept for tests; a UrlOpener set by the desktop program really opens.
class SimulatedDevice : public Device {
public:
    explicit SimulatedDevice(DeviceSettings settings = {});

    [[nodiscard]] DeviceLocale DefaultLocale() const override;
    [[nodiscard]] std::vector<DeviceLocale> ConfigurationLocales() const override { return {DefaultLocale()}; }
    [[nodiscard]] std::string OperatingSystem() const override;
    [[nodiscard]] int ApiLevel() const override { return settings_.apiLevel; }
    SharedPreferences& DefaultSharedPreferences() override { return prefs_; }
    engine::Result<void> OpenUrl(const std::string& url) override;
    engine::Result<void> OpenStorePage() override;
    void GoToHomeScreen() override;
    engine::Result<void> Haptic(HapticKind kind) override;
    [[nodiscard]] bool IsDebugBuild() const override;
    [[nodiscard]] bool IsDevelopmentBuild() const override { return settings_.developmentBuild; }
    [[nodiscard]] engine::Result<std::string> ApplicationVersion() const override;
    [[nodiscard]] engine::Result<int> BuildVersionCode() const override;
    [[nodiscard]] int ScreenWidth() const override { return settings_.screenWidth; }
    [[nodiscard]] int ScreenHeight() const override { return settings_.screenHeight; }

    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return opened_; }
    [[nodiscard]] int hapticPulses() const { return haptics_; }
    [[nodiscard]] int homePresses() const { return homes_; }

private:
    DeviceSettings settings_;
    SharedPreferences prefs_;
    UrlOpener opener_;
    std::vector<std::string> opened_;
    int haptics_ = 0, homes_ = 0;
    Lifetime life_;
};

}  // namespace platform
