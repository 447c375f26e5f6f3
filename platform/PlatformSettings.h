#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// How the ad network behaves.
struct AdSettings {
    double fill = 1.0;               ///< Chance that a load fills: 1 "always", 0 "never", else a rate.
    std::uint64_t seed = 1;          ///< Seed of the fill draws (a rate gives the same fills every run).
    double initLatency = 0.2;        ///< Seconds of real time before the SDK reports it is initialised.
    double loadLatency = 0.5;        ///< Seconds of real time before a load answers.
    double showSeconds = 5.0;        ///< Seconds an ad stays on screen.
    bool closeEarly = false;         ///< A shown rewarded ad is closed before it pays out.
    bool displayFails = false;       ///< A shown ad fails to display.
    bool clicked = false;            ///< The player taps each shown ad.
    double revenue = 0.012;          ///< US dollars paid per impression; below 0 means "not known".
    std::string network = "SimAds";  ///< Network name in the ad info.
    std::string countryCode = "US";  ///< Country the SDK's configuration reports.
    bool biddingFills = true;        ///< A header-bidding request gets a bid (else an error).
    double biddingLatency = 0.2;     ///< Seconds of real time before a bid answers.
};

/// How the remote configuration behaves.
struct RemoteConfigSettings {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();  ///< What a fetch brings.
    double fetchLatency = 0.3;                                         ///< Seconds of real time before a fetch answers.
    bool fetchFails = false;                                           ///< Every fetch fails.
    double activateLatency = 0.05;  ///< Seconds before an activation (or defaults) completes.
};

/// How the consent form (IAB TCF) behaves.
struct ConsentSettings {
    std::string region = "eea";    ///< "eea": the form is required; "other": it is not.
    std::string form = "granted";  ///< The player's answer: "granted", "denied"; or "load-fails", "show-fails".
    bool updateFails = false;      ///< The consent-information update answers with an error.
    bool updateSilent = false;     ///< The update never answers.
    double updateLatency = 0.3;    ///< Seconds before the update answers.
    double loadLatency = 0.3;      ///< Seconds before a form load answers.
    double answerSeconds = 2.0;    ///< Seconds the player spends in a shown form.
};

/// How the local notifications behave.
struct NotificationSettings {
    std::string permission = "granted";  ///< Answer to the permission request: "granted", "denied", "unanswered".
    double answerSeconds = 0.5;          ///< Seconds the player takes to answer the request.
};

/// What the phone reports about itself.
struct DeviceSettings {
    std::string language = "en-US";              ///< Locale: language, "-", region.
    std::string osDescription;                   ///< Empty: built from the API level ("Android OS 13 / API-33 ...").
    int apiLevel = 33;                           ///< Android API level; 0 when it cannot be read.
    std::string network = "lan";                 ///< Reachability: "none", "carrier", "lan".
    std::string appId = "com.dustreach.sniper";  ///< Package name, for the store page.
    std::string appVersion = "1.0.0";            ///< Application version text.
    int buildCode = 1;                           ///< Platform build version code.
    int screenWidth = 1080;                      ///< Pixels.
    int screenHeight = 2340;                     ///< Pixels.
    bool developmentBuild = false;               ///< The development-build flag (region caches bypassed).
    bool hapticsFail = false;                    ///< The vibrator reports an error.
    double homeSeconds = 1.0;  ///< Seconds away after "home screen" before the app is back; below 0 never.
};

/// How analytics, attribution and the social service start.
struct TrackingSettings {
    std::string dependencies = "available";  ///< Answer of the analytics dependency check.
    double dependencyLatency = 0.1;          ///< Seconds before that answer.
    bool socialInitFails = false;            ///< The social service fails to initialise.
    double socialInitLatency = 0.1;          ///< Seconds before it answers.
};

/// Keys and hosts the game's code passes to the services. They are never logged, and the settings
/// file carries them only when someone put them there (the defaults stay in the program).
struct KeySettings {
    std::string adSdkKey = "kQ2vN8rT4yW1eZ7uP3sL9aX6cM0bF5hJ2gD8kR4tV1nY7wE3qU9iO6pA0sZ5xC2lB8mN4jH1fG7dK3rT9yW6e";
    std::string biddingAppKey = "3f9a2c71-8d4e-4b6a-9c15-7e2d0f8b4a63";
    std::string attributionDevKey = "Vx7Qm2Lp9Rk4Tz8Nw3Hs6J";
    std::string attributionAppId = "com.dustreach.sniper";
    std::string socialAppId = "481926357104832";
    std::string geoIpHost = "https://geo.dustreach.example";
    std::string cmpRegionsHost = "https://cmp.dustreach.example";
    std::string privacyHost = "https://dustreach.example";
    std::string leagueKey = "Lg4Kp8Qz2Wm6Rt1Yx9Nc3V";
};

/// Every setting of the platform services: read from "platform.json" in the data folder and from
/// the command line. Plain values with the defaults above.
struct PlatformSettings {
    static constexpr std::string_view kFileName = "platform.json";

    AdSettings ads;
    RemoteConfigSettings remoteConfig;
    ConsentSettings consent;
    NotificationSettings notifications;
    DeviceSettings device;
    TrackingSettings tracking;
    KeySettings keys;

    /// Reads a settings text over the current values. An error names the key that is wrong (or
    /// given twice) and what it takes; then nothing is changed. A top-level key that is not a
    /// section, and an unknown key inside one, are only warnings.
    std::string Read(const std::string& jsonText);
    /// The settings as the file holds them; keys only where they differ from the defaults.
    [[nodiscard]] std::string Write() const;

    /// Reads "platform.json" from the data folder (at most 1 MiB): creates it with the defaults
    /// when it is missing; a damaged file is reported, moved aside as "platform.json.bad" (the two
    /// before it kept as ".bad.1" and ".bad.2") and replaced by the defaults; one that cannot be
    /// read (permissions, an I/O error, a FIFO or a folder in its place) is reported and left as
    /// it is for the run, which goes on with the defaults.
    static PlatformSettings LoadOrCreate();
    /// Reads a file given by path (never rewritten); an error when it is missing or damaged.
    static std::string LoadFile(const std::string& path, PlatformSettings& into);

    /// Applies one command-line option ("--ads-fill", "never"); an error text when the option is
    /// not a platform option or its value is wrong (empty when applied). `known` tells the two apart.
    std::string ApplyOption(std::string_view option, std::string_view value, bool& known);
    /// The options, one line each, for the runner's usage text.
    static std::string OptionsHelp();
};

}  // namespace platform
