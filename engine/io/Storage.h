#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io {

/// Outcome of a storage operation: ok, or a message saying what failed and where.
struct IoResult {
    bool ok = true;
    std::string error;  ///< Empty when ok.
    explicit operator bool() const { return ok; }
    static IoResult Ok() { return {}; }
    static IoResult Fail(std::string message) { return {false, std::move(message)}; }
};

/// The persistent data folder and whole-file access to the files in it. Names are plain file
/// names inside the folder; a name with a separator, "..", or a NUL is refused. Every write goes
/// to a temporary file in the same folder, is flushed and synced, then renamed over the old file
/// and the folder synced, so a crash or a full disk mid-write leaves the previous file intact.
class Storage {
public:
    /// Sets the folder (created on first write). Default: the user's data directory
    /// ($XDG_DATA_HOME or ~/.local/share, then "sniper").
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();
    /// The default folder from the environment as it is now (what SetDataFolder replaces).
    static std::filesystem::path DefaultDataFolder();
    /// Full path of `name` in the data folder, or nothing when the name is not a plain file name.
    static std::optional<std::filesystem::path> PathFor(std::string_view name);

    static bool Exists(std::string_view name);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);
    static IoResult WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    static IoResult WriteText(std::string_view name, std::string_view text);
    /// Removes the file; ok when it did not exist.
    static IoResult Delete(std::string_view name);
    /// Renames `name` to `newName`, replacing any file of that name (keeps the last one).
    static IoResult MoveAside(std::string_view name, std::string_view newName);
};

}  // namespace engine::io
