/*
 * Loads the remote configuration and serves typed reads from it, with built-in defaults as the
 * fallback. Awake hands the defaults over, and the fetch goes out only from the callback that
 * confirms them; FetchComplete then activates an answer that came in time. WatchLoading runs
 * beside that chain and polls every frame, so a failed, late or absent answer still ends loading.
 * Both ways meet in Finish, which sets LoadingResult, the switch that moves Get from the defaults
 * to the service. Both sides measure fetchTimeout from lastTimeFetchSent.
 */
#include "game/foundation/ABConfig.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/analytics/RemoteConfig.h"

ENGINE_REGISTER_CLASS(ABConfig)

namespace {
double Now() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }

// Looks in Dictionary first and in the built-in table when GetDefaultValues has not filled it yet.
// T must be the key's own type: asking for pit_boss_growth_rate as int finds a float, logs the
// error and returns 0.
template <class T>
T DefaultAs(ABConfigKeys key) {
    auto it = ABConfigDefaults::Dictionary.find(key);
    const ABConfigValue value =
        it != ABConfigDefaults::Dictionary.end() ? it->second : ABConfigDefaults::DefaultOf(key);
    if (const T* v = std::get_if<T>(&value)) return *v;
    engine::Log::Error("ABConfig: the key " + std::string(ToString(key)) + " has no default of the type asked for");
    return T{};
}
}  // namespace

void ABConfig::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Log::Error("ABConfig: a second instance was created (" + gameObject()->name() +
                           "); the first one stays in charge, remove this one from the scene");
        return;
    }
    // Stays false on a second instance, so its Start launches no watcher.
    _inCharge = true;
    engine::Object::DontDestroyOnLoad(gameObject());
    Instance = this;
    cachedValues.clear();
    auto defaults = ABConfigDefaults::GetDefaultValues();
    // A provisional start for the timeout. It is set again when the fetch goes out, but
    // WatchLoading needs a limit even when the defaults are never confirmed.
    lastTimeFetchSent = Now();
    zeroCacheTimeSpan = StaticSetting::DevMenuEnable;

    // The callbacks hold a Ref and test it, because the component may be gone by the time the
    // service answers.
    engine::Ref<ABConfig> self = this;
    platform::RemoteConfig::Service().SetDefaults(std::move(defaults), [self] {
        ABConfig* config = self.get();
        if (config == nullptr) return;
        config->IsDefaultsSet = true;
        const std::optional<double> cacheAge = config->zeroCacheTimeSpan ? std::optional<double>(0.0) : std::nullopt;
        config->lastTimeFetchSent = Now();
        platform::RemoteConfig::Service().Fetch(cacheAge, [self](bool completed) {
            if (ABConfig* c = self.get()) c->FetchComplete(completed);
        });
    });
}

void ABConfig::Start() {
    if (_inCharge) StartCoroutine(WatchLoading());
}

// The failure paths only log and return. They leave LoadingResult alone, and WatchLoading declares
// DefaultsSet once the timeout has passed.
void ABConfig::FetchComplete(bool completed) {
    auto& service = platform::RemoteConfig::Service();
    const platform::ConfigInfo info = service.Info();
    if (!completed && info.lastFetchStatus == platform::LastFetchStatus::Pending) {
        engine::Log::Error("Retrieval hasn't finished.");
        return;
    }
    if (!completed || info.lastFetchStatus != platform::LastFetchStatus::Success) {
        const char* status = info.lastFetchStatus == platform::LastFetchStatus::NoFetchYet ? "NoFetchYet"
                             : info.lastFetchStatus == platform::LastFetchStatus::Pending  ? "Pending"
                                                                                           : "Failure";
        engine::Log::Error(std::string("FetchComplete was unsuccessful\nLastFetchStatus: ") + status);
        return;
    }
    // A fetch that came back late is kept by the service for a later run, not activated now.
    if (Now() - lastTimeFetchSent >= fetchTimeout) return;
    engine::Ref<ABConfig> self = this;
    service.Activate([self](bool) {
        ABConfig* config = self.get();
        if (config == nullptr) return;
        config->IsFetchedAndActivated = true;
        config->Finish(LoadingResultType::FetchedAndActivated);
        engine::Log::Info("Remote data loaded and ready for use. Last fetch time " +
                          platform::RemoteConfig::Service().Info().fetchTime.ToString() + ".");
    });
}

void ABConfig::Finish(LoadingResultType result) {
    // Set before the callback runs, so reads made inside it already go to the service.
    LoadingResult = result;
    // Moved out before the call, so the callback runs once and may store a new one without losing
    // it. The explicit nullptr is needed because a moved-from std::function has unspecified
    // content.
    if (auto done = std::move(onLoadingCompleted)) {
        onLoadingCompleted = nullptr;
        done(result);
    }
}

engine::Routine ABConfig::WatchLoading() {
    co_await engine::NextFrame();
    for (;;) {
        if (IsFetchedAndActivated) {
            // The activation has already declared the result.
            co_return;
        }
        // The same limit as in FetchComplete: with fetchTimeout 2 and the request sent at 0.5 s,
        // the first frame at or after 2.5 s ends loading with the defaults.
        if (Now() - lastTimeFetchSent >= fetchTimeout) {
            Finish(LoadingResultType::DefaultsSet);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

template <class T, class Read>
T ABConfig::Get(ABConfigKeys key, const char* errorPrefix, Read read) {
    if (!LoadingResult) return DefaultAs<T>(key);
    // The first successful read fixes the cached type. If a bool key was first read with
    // GetString, a later GetBool finds a string, logs and returns the default.
    if (auto it = cachedValues.find(key); it != cachedValues.end()) {
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        engine::Log::Error(std::string(errorPrefix) + " the cached value of " + std::string(ToString(key)) +
                           " has another type");
        return DefaultAs<T>(key);
    }
    const platform::ConfigValue value = platform::RemoteConfig::Service().GetValue(ToString(key));
    engine::Result<T> read_ = read(value);
    // A failed read leaves no cache entry, so the next read of the key asks the service again and
    // logs again.
    if (!read_) {
        engine::Log::Error(std::string(errorPrefix) + " " + read_.message());
        return DefaultAs<T>(key);
    }
    cachedValues[key] = *read_;
    return *read_;
}

int ABConfig::GetInt(ABConfigKeys key) {
    return Get<int>(key, "AB GetInt error:", [](const platform::ConfigValue& v) -> engine::Result<int> {
        auto n = v.LongValue();
        if (!n) return std::move(n).error();
        // The cast goes through unsigned so that a large value wraps instead of failing:
        // 4294967301, which is 2^32 + 5, comes out as 5.
        return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(*n)));  // the low 32 bits
    });
}

float ABConfig::GetFloat(ABConfigKeys key) {
    return Get<float>(key, "AB GetFloat error:", [](const platform::ConfigValue& v) -> engine::Result<float> {
        if (auto f = ParseFloat(v.StringValue())) return *f;
        return engine::Fail(engine::ErrorCode::Damaged,
                            "\"" + v.StringValue() + "\" is not a number with '.' as the decimal point");
    });
}

std::string ABConfig::GetString(ABConfigKeys key) {
    return Get<std::string>(key,
                            "AB GetString error:", [](const platform::ConfigValue& v) -> engine::Result<std::string> {
                                return v.StringValue();
                            });
}

bool ABConfig::GetBool(ABConfigKeys key) {
    return Get<bool>(key, "AB GetBool error:", [](const platform::ConfigValue& v) -> engine::Result<bool> {
        return v.BooleanValue();
    });
}

int ABConfig::IntOrDefault(ABConfigKeys key) {
    ABConfig* c = Instance.get();
    return c ? c->GetInt(key) : DefaultAs<int>(key);
}

float ABConfig::FloatOrDefault(ABConfigKeys key) {
    ABConfig* c = Instance.get();
    return c ? c->GetFloat(key) : DefaultAs<float>(key);
}

bool ABConfig::BoolOrDefault(ABConfigKeys key) {
    ABConfig* c = Instance.get();
    return c ? c->GetBool(key) : DefaultAs<bool>(key);
}

std::optional<float> ABConfig::ParseFloat(std::string_view text) {
    auto blank = [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so "+0.5" is cut to "0.5" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit: "0,56" gives 0 with the end at the
    // comma. Only an end at the end of the text counts as a number.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ABConfig::Bind(engine::ClassInfo<ABConfig>& c) { c.Field("fetchTimeout", &ABConfig::fetchTimeout); }
