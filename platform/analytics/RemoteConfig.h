#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Result.h"
#include "engine/math/DateTime.h"
#include "platform/Dispatcher.h"
#include "platform/PlatformSettings.h"

namespace platform {

/// A built-in default handed to the service.
using RemoteDefault = std::variant<std::int64_t, double, std::string, bool>;

/// How the last fetch went.
enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
/// Where a value came from.
enum class ValueSource { Static, Default, Remote };

/// What the service says about its fetches.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    engine::DateTime fetchTime;  ///< UTC time of the last successful fetch (MinValue when none).
};

/// One value as the service holds it: a text, read as the type the caller wants.
struct ConfigValue {
    std::string text;                          ///< The value's text ("" when the key is unknown).
    ValueSource source = ValueSource::Static;  ///< Static: neither fetched nor a default.

    /// A whole number ("20"); ErrorCode::Damaged for any other text.
    [[nodiscard]] engine::Result<std::int64_t> LongValue() const;
    /// A number with "." as the decimal point whatever the locale ("0.56"); ErrorCode::Damaged
    /// otherwise.
    [[nodiscard]] engine::Result<double> DoubleValue() const;
    [[nodiscard]] const std::string& StringValue() const { return text; }
    /// true for "1", "true", "t", "yes", "y", "on"; false for "0", "false", "f", "no", "n", "off", "";
    /// any case; ErrorCode::Damaged for any other text.
    [[nodiscard]] engine::Result<bool> BooleanValue() const;
};

/// The remote configuration of the analytics platform. Every completion runs on the main thread
/// at a later frame.
class RemoteConfig {
public:
    static constexpr double kDefaultCacheSeconds = 12 * 3600;  ///< The service's own cache age.

    virtual ~RemoteConfig() = default;
    /// Hands the built-in defaults to the service; `done` when accepted.
    virtual void SetDefaults(std::map<std::string, RemoteDefault> defaults, std::function<void()> done) = 0;
    /// Fetches the remote values; a fetch younger than `cacheSeconds` (default: the service's
    /// cache age) is reused without the network. `done(true)` on success.
    virtual void Fetch(std::optional<double> cacheSeconds, std::function<void(bool)> done) = 0;
    /// Makes the last fetched values the active ones; `done(true)` when something changed.
    virtual void Activate(std::function<void(bool)> done) = 0;
    [[nodiscard]] virtual ConfigInfo Info() const = 0;
    /// The active value of `key`: fetched and activated, else the default, else Static "".
    virtual ConfigValue GetValue(std::string_view key) = 0;

    static RemoteConfig& Service();
    static void SetService(std::shared_ptr<RemoteConfig> service);
};

/// The remote configuration of this build: fetches bring the settings' values after the set
/// latency (or fail as set, or when the device has no network); activated values are kept in
/// "remote_config.json" in the data folder, so a later run starts with them, as on the phone.
class SimulatedRemoteConfig : public RemoteConfig {
public:
    static constexpr std::string_view kFileName = "remote_config.json";
    explicit SimulatedRemoteConfig(RemoteConfigSettings settings = {});

    void SetDefaults(std::map<std::string, RemoteDefault> defaults, std::function<void()> done) override;
    void Fetch(std::optional<double> cacheSeconds, std::function<void(bool)> done) override;
    void Activate(std::function<void(bool)> done) override;
    [[nodiscard]] ConfigInfo Info() const override { return info_; }
    ConfigValue GetValue(std::string_view key) override;

private:
    void LoadActive();
    RemoteConfigSettings settings_;
    std::map<std::string, std::string, std::less<>> defaults_, fetched_, active_;
    bool hasFetched_ = false, activeLoaded_ = false;
    double lastFetchRealtime_ = -1;
    ConfigInfo info_;
    Lifetime life_;
};

}  // namespace platform
