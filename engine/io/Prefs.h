#pragma once
#include <string>
#include <string_view>

#include "engine/io/Storage.h"

namespace engine::io {

/// The game's key-value preferences: int, float and text values under text keys, kept in memory
/// and written to "prefs.json" in the data folder by Save (atomically). Loaded from that file on
/// first use. A bad entry (a wrong type, a byte that is not UTF-8) is dropped with a warning
/// naming its key, and the other keys are kept. A
/// file that is not a preferences file at all (not JSON, past 4 MiB, deeply nested) is moved aside
/// to "prefs.json.bad" with a warning and the game goes on with defaults; one that cannot be read
/// is left in place with a warning, defaults apply and Save fails for the rest of the run (so the
/// defaults never replace it). A key holds one type at a time: setting it with another type replaces it,
/// and a getter of the wrong type returns its default. Thread-safe.
class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// True when the key holds a value of any type.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Removes every key (the developer reset); the file follows at the next Save.
    static void DeleteAll();

    /// Writes the changes since the last load or save; nothing to write is ok. On failure the
    /// changes stay in memory and the old file is intact (the error is Storage's, logged there).
    /// Call at application quit too.
    static Result<void> Save();
    /// Drops unsaved changes and reads the file again (after the data folder changed, in tests).
    static void Reload();
    /// Drops what is in memory, unsaved changes too; the file is read at the next use. The
    /// engine's start and reset use it, so a start reads the file (and warns about it) once.
    static void Unload();
};

}  // namespace engine::io
