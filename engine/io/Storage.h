#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"

namespace engine::io {

/// The persistent data folder and whole-file access to the files in it. Names are plain file
/// names inside the folder; a name with a separator, "..", or a NUL is refused. Every write goes
/// to a temporary file beside the target, is flushed and synced, then renamed over the old file
/// and the folder synced, so a crash or a full disk mid-write leaves the previous file intact.
/// A rewritten file keeps the mode of the one it replaces (new files are 0600); a name that is a
/// symbolic link is written through to the file it points to. Anything but a regular file (or a
/// link to one) in a name's place is never opened for long, never waited on and never replaced:
/// reads and writes of it fail with a message naming it. Temporaries that a killed process
/// left ("." name ".tmp-" pid "-" random) are removed on the first access to a folder. Every
/// failure is logged once, here; callers need not log it again. Set the folder on the main thread;
/// the rest may be called from any thread (Prefs saves from where it is asked to).
///
/// Writes, moves and deletes give a Result<void>, reads the file's bytes; a failure's message says
/// what failed and where. The codes callers branch on:
/// - ErrorCode::NotFound: no such file (a read; the message names the path);
/// - ErrorCode::TooLarge: longer than the caller's limit; nothing was read;
/// - ErrorCode::IoFailed: there but not readable or writable (permissions, an I/O error, a full
///   disk, no file handles, out of memory), or not a regular file (a FIFO, a folder, a device:
///   never waited on, never read): on a read the file may well be fine, so keep it;
/// - ErrorCode::InvalidArgument: a refused file name;
/// - ErrorCode::Failed: a protected file (see Protect) that is kept as it is.
class Storage {
public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    /// Sets the folder (created on first write). Default: the user's data directory
    /// ($XDG_DATA_HOME or ~/.local/share, then "sniper"). With `removeStaleTemporaries` the
    /// temporaries of dead processes in it go on its first access (off for a folder of the user's
    /// that is not the game's own, as the save inspector writes to).
    static void SetDataFolder(std::filesystem::path folder, bool removeStaleTemporaries = true);
    static const std::filesystem::path& DataFolder();
    /// The default folder from the environment as it is now (what SetDataFolder replaces).
    static std::filesystem::path DefaultDataFolder();
    /// Full path of `name` in the data folder, or nothing when the name is not a plain file name.
    static std::optional<std::filesystem::path> PathFor(std::string_view name);

    static bool Exists(std::string_view name);
    /// The whole file, refused unread when longer than `maxBytes` (TooLarge); NotFound when there
    /// is none, IoFailed when it cannot be read. Logs nothing: the caller reports the error it gets
    /// (ReadBytes and ReadText log it).
    static Result<std::vector<std::uint8_t>> Read(std::string_view name, std::size_t maxBytes = kNoLimit);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);
    static Result<void> WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    static Result<void> WriteText(std::string_view name, std::string_view text);
    /// Appends `text` (a log's record, ending with a line break) with one write. When the file's
    /// last byte is not a line break (a record torn by a crash), one goes first, so the record
    /// starts its own line; a write that fails part way (a full disk) is cut off again, so the
    /// file holds whole lines only. New files are 0600; not synced (a log, not state). Logs
    /// nothing: the caller reports the error it gets, once.
    static Result<void> Append(std::string_view name, std::string_view text);
    /// Removes the file; ok when it did not exist.
    static Result<void> Delete(std::string_view name);
    /// Renames `name` to `newName`. With `keep` above 1 the older ones are kept too, shifted to
    /// newName ".1", ".2" ... up to keep - 1; the oldest beyond that is replaced.
    static Result<void> MoveAside(std::string_view name, std::string_view newName, int keep = 1);

    /// Keeps `name` as it is for the rest of the run: writes, moves and deletes of it fail, the
    /// first with a logged error that gives `reason` (unless `logRefusal` is false: the caller has
    /// told the player already). For a file that exists but could not be read: writing a fresh
    /// one over it would lose what it holds.
    static void Protect(std::string_view name, std::string_view reason, bool logRefusal = true);
    static bool IsProtected(std::string_view name);
    /// Forgets every Protect (World::Reset does it through the engine's reset of its modules).
    static void ClearProtection();

    /// A file outside the data folder (the developer importer's target, a settings file named on
    /// the command line), read and written with the same checks and the same atomic write.
    static Result<std::vector<std::uint8_t>> ReadAt(const std::filesystem::path& path, std::size_t maxBytes = kNoLimit);
    static Result<void> WriteAt(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    /// Removes the temporaries in the data folder left by processes that are no longer running;
    /// returns how many. Done once per folder on its first access; callable again.
    static int RemoveStaleTemporaries();
};

}  // namespace engine::io
