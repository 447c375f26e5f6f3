#pragma once
// The text of the preferences file, apart from where it is kept (Prefs).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::io::detail {

/// One preference value; a key holds one type at a time.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

/// Longest preferences file read; a longer one is damaged (the game keeps a few dozen keys).
inline constexpr std::size_t kMaxPrefsBytes = 4u << 20;
/// Deepest nesting read: the file is an object of one-member objects, so 2 is all it needs.
inline constexpr int kMaxPrefsDepth = 16;

/// What a preferences text holds.
struct PrefsText {
    PrefsValues values;                   ///< Every good entry.
    std::vector<std::string> badEntries;  ///< One line per entry dropped, naming its key and why.
    std::string error;                    ///< Set when the text is not a preferences file at all
                                          ///< (too large, too deep, not JSON, not an object).
};

/// Reads the file's text; a bad entry costs only itself. Thread-safe.
PrefsText ParsePrefsText(std::string_view text);
/// The file's text for `values`, one tagged entry per key:
///   { "weaponBoost": {"int": 100}, "DEBUG_DITHERING_TIME": {"float": 0.25}, "consver": {"string": "6.0.2"} }
std::string WritePrefsText(const PrefsValues& values);

}  // namespace engine::io::detail
