#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/Dispatcher.h"
#include "platform/PlatformSettings.h"

namespace platform {

/// What the mediation service says about one ad.
struct AdInfo {
    std::string adUnitIdentifier;  ///< The unit the ad belongs to.
    std::string adFormat;          ///< "INTER" or "REWARDED".
    std::string networkName;       ///< The network that filled it.
    double revenue = 0;            ///< US dollars for the impression; below 0 when not known.
};

/// Why a load or a display failed.
struct AdError {
    int code = 0;
    std::string message;
};

/// What a rewarded ad pays.
struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

/// What the SDK reports once it is initialised.
struct SdkConfiguration {
    std::string countryCode;  ///< The device's country, two letters.
};

/// The callbacks of one ad format. Subscribe and unsubscribe with engine::Event's Add/Remove
/// (by token, or by owner and member function); every callback runs on the main thread at a
/// frame boundary.
struct AdCallbacks {
    engine::Event<const std::string&, const AdInfo&> onAdLoaded;
    engine::Event<const std::string&, const AdError&> onAdLoadFailed;
    engine::Event<const std::string&, const AdInfo&> onAdDisplayed;
    engine::Event<const std::string&, const AdError&, const AdInfo&> onAdDisplayFailed;
    engine::Event<const std::string&, const AdInfo&> onAdHidden;
    engine::Event<const std::string&, const AdInfo&> onAdClicked;
    engine::Event<const std::string&, const AdInfo&> onAdRevenuePaid;
    engine::Event<const std::string&, const AdReward&, const AdInfo&> onAdReceivedReward;  ///< Rewarded only.
};

/// Which format a unit serves.
enum class AdFormat { Interstitial, Rewarded };

/// The ad-mediation service: one SDK key, one initialisation, units loaded and shown by id.
class AdMediation {
public:
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorNotInitialised = -5601;
    static constexpr int kErrorNoNetwork = -1009;
    static constexpr int kErrorNotReady = -24;
    static constexpr int kErrorDisplay = -23;

    virtual ~AdMediation() = default;

    /// The SDK key (never logged).
    virtual void SetSdkKey(const std::string& key) = 0;
    /// Starts the SDK without a list of units; onSdkInitialized is raised once, at a later frame.
    virtual void InitializeSdk() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    [[nodiscard]] virtual bool HasUserConsent() const = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void ShowMediationDebugger() = 0;
    [[nodiscard]] virtual SdkConfiguration Configuration() const = 0;

    /// Loads one ad for `unit`; the answer is onAdLoaded or onAdLoadFailed of the format.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    /// True when `unit` holds a loaded ad that has not been shown.
    [[nodiscard]] virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    /// Shows the loaded ad of `unit` (one show per load); without one, onAdDisplayFailed.
    virtual void Show(AdFormat format, const std::string& unit) = 0;
    /// A local extra parameter of `unit` (a header-bidding response or error).
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& unit, const std::string& key,
                                        const std::string& value) = 0;
    [[nodiscard]] virtual std::string LocalExtraParameter(AdFormat format, const std::string& unit,
                                                          const std::string& key) const = 0;

    /// The game's calls by format, as the SDK offers them.
    void LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
    [[nodiscard]] bool IsInterstitialReady(const std::string& unit) const {
        return IsReady(AdFormat::Interstitial, unit);
    }
    void ShowInterstitial(const std::string& unit) { Show(AdFormat::Interstitial, unit); }
    void LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
    [[nodiscard]] bool IsRewardedAdReady(const std::string& unit) const { return IsReady(AdFormat::Rewarded, unit); }
    void ShowRewardedAd(const std::string& unit) { Show(AdFormat::Rewarded, unit); }
    void SetInterstitialLocalExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
        SetLocalExtraParameter(AdFormat::Interstitial, unit, key, value);
    }
    void SetRewardedAdLocalExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
        SetLocalExtraParameter(AdFormat::Rewarded, unit, key, value);
    }

    engine::Event<const SdkConfiguration&> onSdkInitialized;
    AdCallbacks interstitial;
    AdCallbacks rewarded;
    AdCallbacks& Callbacks(AdFormat format) { return format == AdFormat::Interstitial ? interstitial : rewarded; }

    static AdMediation& Service();
    static void SetService(std::shared_ptr<AdMediation> service);
};

/// What the player did with a shown full-screen ad.
struct AdViewing {
    bool watched = true;   ///< Stayed until the end (a rewarded ad pays); false: closed early.
    bool clicked = false;  ///< Tapped the ad while it was on screen.
};

/// Puts a shown ad in front of the player and reports, on the main thread, when it is closed.
/// Headless the settings decide (its time on screen, closed early or not, clicked or not); the
/// desktop program shows an overlay with a countdown and a close button.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    /// `onScreenSeconds` is the ad's length; `clicked` may be called while it shows, `closed` once.
    virtual void Present(AdFormat format, const AdInfo& info, double onScreenSeconds, std::function<void()> clicked,
                         std::function<void(const AdViewing&)> closed) = 0;
};

/// The mediation debugger screen: every unit the game asked for with its load state and the
/// last error it met, and the service's most recent errors, oldest first.
struct MediationDebuggerScreen {
    struct Unit {
        std::string format;     ///< "INTER" or "REWARDED".
        std::string unit;       ///< The unit id.
        std::string state;      ///< "not loaded", "loading", "ready" or "showing".
        std::string lastError;  ///< "code message", empty when none.
    };
    bool initialised = false, consent = false;
    std::string network;
    std::vector<Unit> units;          ///< By format, then unit id.
    std::vector<std::string> errors;  ///< At most kRecentErrors: "FORMAT unit: code message".
    static constexpr std::size_t kRecentErrors = 8;
};

/// The mediation service of this build. Loads fill as the settings say (always, never, or a rate
/// drawn from its own seeded generator, so the game's shared generator is untouched) after the
/// load latency; without network they fail. A shown ad raises displayed at the next frame, then
/// after the ad's time on screen: (rewarded, unless closed early) reward received, then revenue
/// paid, then hidden, each on a later frame. Clicked comes while it is on screen when set.
class SimulatedAdMediation : public AdMediation {
public:
    explicit SimulatedAdMediation(AdSettings settings = {}, std::string expectedKey = KeySettings().adSdkKey);

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void InitializeSdk() override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    [[nodiscard]] bool HasUserConsent() const override { return consent_; }
    void SetVerboseLogging(bool on) override { verbose_ = on; }
    void ShowMediationDebugger() override;
    [[nodiscard]] SdkConfiguration Configuration() const override { return {settings_.countryCode}; }

    void Load(AdFormat format, const std::string& unit) override;
    [[nodiscard]] bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;
    void SetLocalExtraParameter(AdFormat format, const std::string& unit, const std::string& key,
                                const std::string& value) override;
    [[nodiscard]] std::string LocalExtraParameter(AdFormat format, const std::string& unit,
                                                  const std::string& key) const override;

    /// Ads shown so far, for tests.
    [[nodiscard]] int showCount() const { return shows_; }
    /// The debugger screen is open (ShowMediationDebugger) until its close button.
    [[nodiscard]] bool debuggerOpen() const { return debuggerOpen_; }
    void HideMediationDebugger() { debuggerOpen_ = false; }
    /// What the debugger screen lists now.
    [[nodiscard]] MediationDebuggerScreen DebuggerScreen() const;
    /// Replaces who shows the ads (the desktop program's overlay); null: the settings.
    void SetPresenter(std::shared_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }

private:
    struct Unit {
        bool loading = false, ready = false, showing = false;
        AdInfo info;
        std::string lastError;
        std::map<std::string, std::string> extras;
    };
    Unit& UnitOf(AdFormat format, const std::string& unit);
    bool DrawFill();
    void Log(const std::string& text) const;
    void Finish(AdFormat format, const std::string& unit, bool paid, const AdInfo& info);
    /// Notes a failed load or display for the debugger screen.
    void NoteError(AdFormat format, const std::string& unit, const AdError& error);

    AdSettings settings_;
    std::string expectedKey_, sdkKey_;
    bool initializing_ = false, initialized_ = false, consent_ = false, verbose_ = false;
    std::uint64_t rng_;
    int shows_ = 0;
    bool debuggerOpen_ = false;
    std::deque<std::string> errors_;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    std::shared_ptr<AdPresenter> presenter_;
    Lifetime life_;
};

}  // namespace platform
