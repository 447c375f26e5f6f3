#include "engine/io/Prefs.h"

#include <mutex>

#include "engine/io/IoLog.h"
#include "engine/io/PrefsText.h"

namespace engine::io {
namespace {

using detail::IoLog;
using detail::IoLogLevel;
using Value = detail::PrefsValue;

constexpr std::string_view kBadSuffix = ".bad";

struct Store {
    std::mutex mutex;
    detail::PrefsValues values;
    bool loaded = false;
    bool dirty = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

void MoveAsideDamaged(const std::string& reason) {
    const std::string bad = std::string(Prefs::kFileName) + std::string(kBadSuffix);
    IoLog(IoLogLevel::Warning,
          "preferences file is damaged (" + reason + "); moved aside to " + bad + ", starting from defaults");
    (void)Storage::MoveAside(Prefs::kFileName, bad);  // a failure is logged by storage
}

void LoadLocked(Store& store) {
    store.values.clear();
    store.dirty = false;
    store.loaded = true;
    Result<std::vector<std::uint8_t>> file = Storage::Read(Prefs::kFileName, detail::kMaxPrefsBytes);
    switch (file.code()) {
        case ErrorCode::None:
            break;
        case ErrorCode::NotFound:
            return;
        case ErrorCode::TooLarge:
            MoveAsideDamaged(file.message());
            return;
        default:
            // The file may be fine: keep it, and keep this run from writing defaults over it.
            Storage::Protect(Prefs::kFileName, "the preferences could not be read (" + file.message() + ")");
            IoLog(IoLogLevel::Warning, "could not read the preferences (" + file.message() +
                                           "); the file is left as it is for this run, starting from defaults");
            return;
    }
    const std::string_view text(reinterpret_cast<const char*>(file->data()), file->size());
    detail::PrefsText parsed = detail::ParsePrefsText(text);
    if (!parsed.error.empty()) {
        MoveAsideDamaged(parsed.error);
        return;
    }
    for (const std::string& bad : parsed.badEntries) {
        IoLog(IoLogLevel::Warning, "preferences " + std::string(Prefs::kFileName) + ": dropped the bad " + bad +
                                       "; the other keys are kept");
    }
    store.values = std::move(parsed.values);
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

Result<void> Prefs::Save() {
    return WithStore([](Store& store) {
        if (!store.dirty) return Ok();
        Result<void> result = Storage::WriteText(kFileName, detail::WritePrefsText(store.values));
        if (result) store.dirty = false;  // a failure is logged by storage; the changes stay pending
        return result;
    });
}

void Prefs::Reload() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store);
}

}  // namespace engine::io

namespace engine::io {

void Prefs::Unload() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    store.dirty = false;
    store.loaded = false;
}

}  // namespace engine::io
