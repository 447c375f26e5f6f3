/*
 * Serves configuration values that are held as text and parsed when a caller asks for a type.
 * SetDefaults fills one map, Fetch fills a second, and Activate copies the fetched map over the
 * active one and saves it to disk. GetValue looks in the active map and then in the defaults, so
 * fetched values stay invisible until Activate has run. The saved values are loaded once, by the
 * first GetValue or activation.
 */
#include "platform/analytics/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Reachability.h"
#include "engine/io/Storage.h"
#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<RemoteConfig, SimulatedRemoteConfig>;
RemoteConfig& RemoteConfig::Service() { return Slot::Get(); }
void RemoteConfig::SetService(std::shared_ptr<RemoteConfig> service) { Slot::Set(std::move(service)); }

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers read back as whole numbers: 20 and 20.0 both give "20".
std::string TextOf(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The 1e15 bound keeps the cast within int64_t and turns away infinity, which equals its
        // own floor. 0.5 fails the floor test, so dump spells it.
        if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<std::int64_t>(d));
    }
    return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TextOf(const RemoteDefault& v) {
    // Going through Json gives defaults the same spelling as fetched values: a default of 20.0 and
    // a remote 20 both become "20".
    return std::visit([](const auto& x) { return TextOf(Json(x)); }, v);
}

std::string Lower(std::string_view t) {
    std::string s(t);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

engine::Result<std::int64_t> ConfigValue::LongValue() const {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars reports success even when it stops early, so the end must be checked as well:
    // "20.5" parses as 20 and stops at the point. A number too large for int64_t fails through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return engine::Fail(engine::ErrorCode::Damaged, "\"" + text + "\" is not a whole number");
    return v;
}

engine::Result<double> ConfigValue::DoubleValue() const {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return engine::Fail(engine::ErrorCode::Damaged, "\"" + text + "\" is not a number");
    return v;
}

engine::Result<bool> ConfigValue::BooleanValue() const {
    const std::string t = Lower(text);
    for (const char* s : {"1", "true", "t", "yes", "y", "on"})
        if (t == s) return true;
    for (const char* s : {"0", "false", "f", "no", "n", "off", ""})
        if (t == s) return false;
    return engine::Fail(engine::ErrorCode::Damaged, "\"" + text + "\" is not a boolean");
}

SimulatedRemoteConfig::SimulatedRemoteConfig(RemoteConfigSettings settings) : settings_(std::move(settings)) {}

void SimulatedRemoteConfig::LoadActive() {
    if (activeLoaded_) return;
    // Set before the read, so a missing or damaged file is not tried again and a later call cannot
    // put old saved values over newly activated ones.
    activeLoaded_ = true;
    // The activated values: texts under one object, well within these.
    constexpr engine::io::JsonLimits kCacheLimits{4u << 20, 4};
    const engine::io::JsonFileRead file = engine::io::JsonFile::Read(kFileName, kCacheLimits);
    if (file.state == engine::io::JsonFileState::Missing) return;
    if (file.state == engine::io::JsonFileState::Unreadable) {
        engine::Log::Warning("could not read the remote configuration cache (" + file.error +
                             "); it is left as it is for this run, starting from the defaults");
        return;
    }
    const Json& root = file.json;
    if (file.state != engine::io::JsonFileState::Read || !root.is_object() || !root.contains("active") ||
        !root["active"].is_object()) {
        engine::Log::Warning("remote configuration cache " + std::string(kFileName) + " is damaged" +
                             (file.error.empty() ? std::string() : " (" + file.error + ")") +
                             "; starting from the defaults");
        return;
    }
    for (const auto& [key, value] : root["active"].items())
        if (value.is_string()) active_[key] = value.get<std::string>();
}

void SimulatedRemoteConfig::SetDefaults(std::map<std::string, RemoteDefault> defaults, std::function<void()> done) {
    // Stored at once, so GetValue sees the defaults before `done` runs. Keys from earlier calls
    // stay unless named again.
    for (const auto& [key, value] : defaults) defaults_[key] = TextOf(value);
    Dispatcher::After(settings_.activateLatency, life_.Guard([done = std::move(done)] {
        if (done) done();
    }));
}

void SimulatedRemoteConfig::Fetch(std::optional<double> cacheSeconds, std::function<void(bool)> done) {
    const double now = engine::Time::realtimeSinceStartup();
    const double cache = cacheSeconds.value_or(kDefaultCacheSeconds);
    // Age counts from the end of the last good fetch. With the default of 43200 seconds, a fetch
    // that ended at 100 is reused at 43299 but not at 43300; a cache of 0 always fetches anew.
    if (hasFetched_ && lastFetchRealtime_ >= 0 && now - lastFetchRealtime_ < cache) {
        // A fresh enough fetch is reused: no network, no latency beyond the next frame.
        Dispatcher::After(0, life_.Guard([this, done = std::move(done)] {
            info_.lastFetchStatus = LastFetchStatus::Success;
            if (done) done(true);
        }));
        return;
    }
    info_.lastFetchStatus = LastFetchStatus::Pending;
    const bool offline = engine::io::Reachability::Get() == engine::io::NetworkReachability::NotReachable;
    const bool fails = settings_.fetchFails || offline;
    Dispatcher::After(settings_.fetchLatency, life_.Guard([this, fails, done = std::move(done)] {
        if (fails) {
            info_.lastFetchStatus = LastFetchStatus::Failure;
        } else {
            // Cleared first, so keys that the settings no longer hold do not survive from an
            // earlier fetch.
            fetched_.clear();
            for (const auto& [key, value] : settings_.values.items()) fetched_[key] = TextOf(value);
            hasFetched_ = true;
            lastFetchRealtime_ = engine::Time::realtimeSinceStartup();
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.fetchTime = engine::DateTime::UtcNow();
        }
        if (done) done(!fails);
    }));
}

void SimulatedRemoteConfig::Activate(std::function<void(bool)> done) {
    Dispatcher::After(settings_.activateLatency, life_.Guard([this, done = std::move(done)] {
        // The saved values must be in memory before the comparison, or a fetch equal to them would
        // count as a change in each new run.
        LoadActive();
        // Without hasFetched_, the still empty fetched map would differ from the saved values and
        // wipe them.
        const bool changed = hasFetched_ && fetched_ != active_;
        // The whole map is replaced, so a key missing from the latest fetch falls back to its
        // default.
        if (changed) {
            // Remote texts are outside text: bytes that are not UTF-8 are cached as U+FFFD.
            active_ = fetched_;
            Json root = Json::object();
            root["active"] = Json::object();
            for (const auto& [key, value] : active_) root["active"][key] = value;
            // A failed write is just logged: the new values stay active for this run and `done`
            // still gets true.
            if (auto w = engine::io::Storage::WriteText(
                    kFileName, root.dump(1, ' ', false, Json::error_handler_t::replace) + "\n");
                !w)
                engine::Log::Error("could not keep the activated remote configuration: " + w.message());
        }
        if (done) done(changed);
    }));
}

ConfigValue SimulatedRemoteConfig::GetValue(std::string_view key) {
    LoadActive();
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

}  // namespace platform
