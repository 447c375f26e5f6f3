/*
 * Keeps typed key-value entries in memory and mirrors them to a JSON file in which each value is
 * wrapped in an object naming its type. Getters and setters go through All, which loads the file
 * on first use. Setters change memory alone; Commit writes the whole map, so a change not
 * committed is lost on Reload or exit.
 */
#include "platform/device/SharedPreferences.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Storage.h"

namespace platform {

using Json = nlohmann::ordered_json;

namespace {
// The consent form's strings are a few kilobytes; the file is an object of one-member objects.
constexpr engine::io::JsonLimits kFileLimits{1u << 20, 4};
}  // namespace

// {"IABTCF_gdprApplies": {"int": 1}, "IABTCF_TCString": {"string": "C..."}}
void SharedPreferences::Load() {
    using engine::io::JsonFileState;
    // Set before reading, so a missing, unreadable or damaged file is not tried again on every
    // access; Reload clears it.
    loaded_ = true;
    values_.clear();
    const std::string name(kFileName);
    const engine::io::JsonFileRead file = engine::io::JsonFile::Read(name, kFileLimits);
    if (file.state == JsonFileState::Missing) return;
    if (file.state == JsonFileState::Unreadable) {
        // It may hold the consent answer: keep it, and keep this run from writing over it.
        engine::Log::Warning("could not read the default shared preferences (" + file.error +
                             "); the file is left as it is for this run, starting empty");
        return;
    }
    // Entries are gathered in a local map first: one bad entry rejects the whole file, and values_
    // then stays empty instead of half filled.
    std::map<std::string, Value, std::less<>> values;
    std::string error = file.error;
    if (file.state == JsonFileState::Read) {
        if (!file.json.is_object()) error = "not a JSON object";
        for (const auto& [key, entry] : file.json.items()) {
            if (!error.empty()) break;
            // Exactly one member is required, which also makes the begin() calls below valid.
            if (!entry.is_object() || entry.size() != 1) {
                error = "entry \"" + key + "\" is not an object with one type tag";
                break;
            }
            const std::string& tag = entry.begin().key();
            const Json& v = entry.begin().value();
            // The range is tested in 64 bits before narrowing: 3000000000 under the int tag counts
            // as damage rather than being cut to a wrong number.
            if (tag == "int" && v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                v.get<std::int64_t>() <= std::numeric_limits<int>::max())
                values.emplace(key, v.get<int>());
            else if (tag == "bool" && v.is_boolean())
                values.emplace(key, v.get<bool>());
            else if (tag == "string" && v.is_string())
                values.emplace(key, v.get<std::string>());
            else
                error = "entry \"" + key + "\" has no value of its type tag";
        }
    }
    if (!error.empty()) {
        engine::Log::Warning("default shared preferences " + name + " are damaged (" + error + "); " +
                             engine::io::JsonFile::SetAside(name) + ", starting empty");
        return;
    }
    values_ = std::move(values);
}

const std::map<std::string, SharedPreferences::Value, std::less<>>& SharedPreferences::All() {
    if (!loaded_) Load();
    return values_;
}

namespace {
template <class T, class Map>
T Get(Map& values, std::string_view key, T fallback) {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    // No conversion between types: a stored true read through GetInt gives the fallback, just like
    // a missing key.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}
}  // namespace

int SharedPreferences::GetInt(std::string_view key, int d) { return Get<int>(All(), key, d); }
bool SharedPreferences::GetBool(std::string_view key, bool d) { return Get<bool>(All(), key, d); }
std::string SharedPreferences::GetString(std::string_view key, std::string_view d) {
    return Get<std::string>(All(), key, std::string(d));
}
bool SharedPreferences::Contains(std::string_view key) { return All().contains(key); }

void SharedPreferences::PutInt(std::string_view key, int value) {
    // Called for its loading alone. Without it, a first Put would be wiped when a later access ran
    // Load, which clears the map.
    All();
    // Replaces an earlier value even when that had another type.
    values_[std::string(key)] = value;
}
void SharedPreferences::PutBool(std::string_view key, bool value) {
    All();
    values_[std::string(key)] = value;
}
void SharedPreferences::PutString(std::string_view key, std::string_view value) {
    All();
    values_[std::string(key)] = std::string(value);
}
void SharedPreferences::Remove(std::string_view key) {
    All();
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

bool SharedPreferences::Commit() {
    Json root = Json::object();
    // Going through All loads the file if nothing has yet, so a Commit without earlier use does
    // not overwrite stored entries with an empty map.
    for (const auto& [key, value] : All()) {
        Json entry;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // These tags must match the ones Load accepts; the number 1 is written as {"int":
                // 1}.
                entry[std::is_same_v<T, int> ? "int" : std::is_same_v<T, bool> ? "bool" : "string"] = v;
            },
            value);
        root[key] = std::move(entry);
    }
    // A failure is logged by storage (once for a file kept for the run).
    return engine::io::Storage::WriteText(kFileName, root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n")
        .ok();
}

}  // namespace platform
