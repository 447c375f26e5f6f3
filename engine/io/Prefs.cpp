#include "engine/io/Prefs.h"

#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/io/IoLog.h"
#include "engine/io/JsonNumbers.h"

namespace engine::io {
namespace {

using detail::IoLog;
using detail::IoLogLevel;
using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

// One entry per key, tagged with its type so a float 1.0 stays a float:
//   { "weaponBoost": {"int": 100}, "DEBUG_DITHERING_TIME": {"float": 0.25}, "consver": {"string": "6.0.2"} }
constexpr const char* kTypeTags[] = {"int", "float", "string"};
constexpr std::string_view kBadSuffix = ".bad";

struct Store {
    std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    bool dirty = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<Value> ParseEntry(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const auto first = entry.begin();
    const std::string& tag = first.key();
    const Json& value = first.value();
    if (tag == "int") {
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return Value(static_cast<int>(value.get<std::uint64_t>()));
        }
        if (!value.is_number_integer()) return std::nullopt;
        const auto n = value.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return Value(static_cast<int>(n));
    }
    if (tag == "float") {
        if (auto f = FloatFromJson(value)) return Value(*f);
        return std::nullopt;
    }
    if (tag == "string" && value.is_string()) return Value(value.get<std::string>());
    return std::nullopt;
}

// Fills `values` from the file text; an error message when the file is not one we wrote.
std::string Parse(const std::string& text, std::map<std::string, Value, std::less<>>& values) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return "not valid JSON";
    if (!root.is_object()) return "not a JSON object";
    for (const auto& [key, entry] : root.items()) {
        auto value = ParseEntry(entry);
        if (!value) return "bad entry \"" + key + "\"";
        values.emplace(key, std::move(*value));
    }
    return {};
}

void MoveAsideDamaged(const std::string& reason) {
    const std::string bad = std::string(Prefs::kFileName) + std::string(kBadSuffix);
    IoLog(IoLogLevel::Warning, "preferences file is damaged (" + reason + "); moved aside to " + bad +
                                   ", starting from defaults");
    if (auto moved = Storage::MoveAside(Prefs::kFileName, bad); !moved) {
        IoLog(IoLogLevel::Error, "could not move the damaged preferences file aside: " + moved.error);
    }
}

void LoadLocked(Store& store) {
    store.values.clear();
    store.dirty = false;
    store.loaded = true;
    if (!Storage::Exists(Prefs::kFileName)) return;
    const auto text = Storage::ReadText(Prefs::kFileName);
    if (!text) {
        MoveAsideDamaged("unreadable");
        return;
    }
    std::map<std::string, Value, std::less<>> values;
    if (const std::string error = Parse(*text, values); !error.empty()) {
        MoveAsideDamaged(error);
        return;
    }
    store.values = std::move(values);
}

// Runs `fn` on the loaded store under its lock.
template <class Fn>
decltype(auto) WithStore(Fn&& fn) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!store.loaded) LoadLocked(store);
    return fn(store);
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    return WithStore([&](Store& store) -> T {
        const auto it = store.values.find(key);
        if (it == store.values.end()) return defaultValue;
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        return defaultValue;
    });
}

void Set(std::string_view key, Value value) {
    WithStore([&](Store& store) {
        auto it = store.values.find(key);
        if (it == store.values.end()) {
            store.values.emplace(std::string(key), std::move(value));
        } else {
            it->second = std::move(value);
        }
        store.dirty = true;
    });
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) {
    return WithStore([&](Store& store) { return store.values.find(key) != store.values.end(); });
}

void Prefs::DeleteKey(std::string_view key) {
    WithStore([&](Store& store) {
        if (auto it = store.values.find(key); it != store.values.end()) {
            store.values.erase(it);
            store.dirty = true;
        }
    });
}

void Prefs::DeleteAll() {
    WithStore([](Store& store) {
        store.values.clear();
        store.dirty = true;
    });
}

IoResult Prefs::Save() {
    return WithStore([](Store& store) {
        if (!store.dirty) return IoResult::Ok();
        Json root = Json::object();
        for (const auto& [key, value] : store.values) {
            Json entry = Json::object();
            const char* tag = kTypeTags[value.index()];
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, float>) {
                        entry[tag] = FloatToJson(v);
                    } else {
                        entry[tag] = v;
                    }
                },
                value);
            root[key] = std::move(entry);
        }
        // Text that is not valid UTF-8 is written with replacement characters rather than failing.
        const std::string text = root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
        IoResult result = Storage::WriteText(kFileName, text);
        if (result) {
            store.dirty = false;
        } else {
            IoLog(IoLogLevel::Error, "could not save preferences: " + result.error);
        }
        return result;
    });
}

void Prefs::Reload() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store);
}

}  // namespace engine::io
