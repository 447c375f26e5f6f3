#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/ABConfigDefaults.h"
#include "game/foundation/ABConfigKeys.h"

/// Remote configuration: a few values the analytics platform's remote configuration can change
/// without an update, each with a built-in default. Lives in the start-up scene and survives every
/// scene load. When created it hands the defaults to the service, asks for one fetch and
/// activates it only when it came back within `fetchTimeout` seconds of the request; loading is
/// declared finished (LoadingResult) at the latest `fetchTimeout` seconds after the request.
/// Until then every read gives the built-in default; after it a read asks the service once per
/// key and keeps the answer for the run. Times count real (unscaled) seconds, as the service's own
/// latencies do. Main thread only.
class ABConfig : public engine::Component {
public:
    enum class LoadingResultType : std::int32_t { FetchedAndActivated = 0, DefaultsSet = 1 };

    /// The one instance; a second one logs an error when created and does nothing.
    static inline engine::Ref<ABConfig> Instance;

    bool zeroCacheTimeSpan = false;      ///< Fetch with a cache age of zero (StaticSetting.DevMenuEnable).
    float fetchTimeout = 2;              ///< Seconds after the fetch request within which a fetch is activated.
    double lastTimeFetchSent = 0;        ///< Real seconds since start-up: creation, then the fetch request.
    bool IsDefaultsSet = false;          ///< The service has accepted the defaults.
    bool IsFetchedAndActivated = false;  ///< This run's fetch has been activated.
    std::optional<LoadingResultType> LoadingResult;  ///< Set once loading has finished.
    /// Called once when loading finishes, then cleared.
    std::function<void(LoadingResultType)> onLoadingCompleted;
    std::map<ABConfigKeys, ABConfigValue> cachedValues;  ///< Values read from the service in this run.

    void Awake() override;
    void Start() override;

    /// The key's value: the built-in default while loading, then the service's value (cached);
    /// the default (logged, not cached) when the service's value cannot be read as this type.
    int GetInt(ABConfigKeys key);
    float GetFloat(ABConfigKeys key);
    std::string GetString(ABConfigKeys key);
    bool GetBool(ABConfigKeys key);

    /// The same through Instance, or the built-in default when there is no instance (a level
    /// scene started on its own, tests).
    static int IntOrDefault(ABConfigKeys key);
    static float FloatOrDefault(ABConfigKeys key);
    static bool BoolOrDefault(ABConfigKeys key);

    /// Parses a remote number text: blanks around it are trimmed, "." is the decimal point
    /// whatever the locale, and anything else left over (a comma) makes it unparsable.
    static std::optional<float> ParseFloat(std::string_view text);

    static void Bind(engine::ClassInfo<ABConfig>& c);

private:
    void FetchComplete(bool completed);
    void Finish(LoadingResultType result);
    engine::Routine WatchLoading();
    template <class T, class Read>
    T Get(ABConfigKeys key, const char* errorPrefix, Read read);
    bool _inCharge = false;  // false on a second instance
};
