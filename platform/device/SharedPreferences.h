#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The device's default shared preferences: the store the consent form writes its IAB TCF strings
/// to and other SDKs read. Its own file, "default_shared_prefs.json" in the data folder (beside the
/// game's prefs.json), rewritten atomically after every change set (Commit). Loaded on first use
/// (at most 1 MiB); a damaged file is moved aside as "default_shared_prefs.json.bad" (the two
/// before it kept as ".bad.1", ".bad.2") and the store starts empty; one that cannot be read
/// (permissions, an I/O error, a FIFO or a folder in its place) is left as it is for the run: the
/// store starts empty and Commit fails, so the consent answer it may hold is never lost.
/// A key holds one type; a getter of another type gives its default. Main thread only.
class SharedPreferences {
public:
    static constexpr std::string_view kFileName = "default_shared_prefs.json";
    using Value = std::variant<int, bool, std::string>;

    int GetInt(std::string_view key, int defaultValue = 0);
    bool GetBool(std::string_view key, bool defaultValue = false);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    bool Contains(std::string_view key);

    void PutInt(std::string_view key, int value);
    void PutBool(std::string_view key, bool value);
    void PutString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    /// Writes the changes to the file; false (logged) when the write failed.
    bool Commit();

    /// Every entry, for tests and the developer menu.
    const std::map<std::string, Value, std::less<>>& All();
    /// Forgets what is in memory; the next use reads the file again (the data folder changed).
    void Reload() { loaded_ = false; }

private:
    void Load();
    std::map<std::string, Value, std::less<>> values_;
    bool loaded_ = false;
};

}  // namespace platform
