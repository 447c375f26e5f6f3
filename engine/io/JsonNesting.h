#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::io {

/// What a JSON text from outside the program (a file in the data folder, a server's answer) may
/// be, checked before any parser builds anything of it. Each reader sets a cap fit for its file.
struct JsonLimits {
    std::size_t maxBytes = 0;  ///< Longest text taken, in bytes.
    int maxDepth = 0;          ///< Deepest nesting of arrays and objects (the outermost is depth 1).
};

/// Calls `visit(index, byte)` for every byte of the JSON text outside its strings and for the
/// opening quote of each string (their contents and escapes are skipped); stops early when
/// `visit` returns false. The scan under the guards below: it allocates nothing.
template <class Visit>
void ScanJsonStructure(std::string_view text, Visit&& visit) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (!visit(i, c)) return;
    }
}

/// Whether no array or object in the JSON text is nested deeper than `maxDepth` (the outermost
/// is depth 1). A scan of the bytes (strings and escapes skipped) that allocates nothing, so a
/// hostile file is refused before a parser builds anything of it. Says nothing of validity.
bool JsonNestingWithin(std::string_view text, int maxDepth);

/// The one guard in front of every parser of outside JSON: why the text is refused ("larger than
/// 1 MiB", "nested deeper than 8 levels"), or empty when it is within `limits`. Thread-safe.
std::string JsonLimitsError(std::string_view text, JsonLimits limits);

/// A size for messages: "4 MiB", "64 KiB", "100 bytes".
std::string ByteCountText(std::size_t bytes);

}  // namespace engine::io
