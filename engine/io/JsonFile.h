#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/JsonNesting.h"
#include "engine/io/JsonUtility.h"
#include "engine/io/Storage.h"

namespace engine::io {

/// How reading a JSON file of the data folder went.
enum class JsonFileState : std::uint8_t {
    Missing,     ///< No such file.
    Unreadable,  ///< There but not readable (permissions, an I/O error, a FIFO or a folder in its
                 ///< place): kept as it is for the rest of the run (Storage::Protect).
    Damaged,     ///< Past its size or depth cap, or not JSON (a key twice, when asked).
    Read,        ///< `json` holds the file.
};

/// A JSON file of the data folder, or why there is none.
// NOLINTNEXTLINE(bugprone-exception-escape): the check blames the JSON library's moves, which do not throw
struct JsonFileRead {
    JsonFileState state = JsonFileState::Missing;
    OrderedJson json;   ///< Read only.
    std::string error;  ///< Unreadable, Damaged: what is wrong.
};

/// The services' JSON files in the data folder, read through the one guard of outside JSON: a
/// file longer than its cap is refused unread, one nested past its depth is refused unparsed
/// (JsonLimitsError). A file that cannot be read is protected for the run, as the save is, so the
/// defaults a caller goes on with never replace it. Logs nothing: the callers say what it means
/// in their own words. Main thread only.
class JsonFile {
public:
    /// Reads `name` held to `limits`; with `uniqueKeys`, an object naming a key twice is damage
    /// (the error names the key).
    static JsonFileRead Read(std::string_view name, JsonLimits limits, bool uniqueKeys = false);
    /// Moves a damaged file aside as name ".bad", the two before it kept as ".bad.1" and ".bad.2"
    /// (as the save does). The words for the caller's warning: "moved aside to NAME.bad", or why
    /// it could not be (then the file is protected for the run, so nothing replaces it).
    static std::string SetAside(std::string_view name);
};

}  // namespace engine::io
