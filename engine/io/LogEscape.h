#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::io {

/// Outside text (server answers, file contents, settings) made safe to quote in one log line:
/// backslash, tab, CR and LF become \\, \t, \r and \n; other control characters (C0, DEL, C1) and
/// the line and direction marks that reorder or break a line in a viewer (U+2028, U+2029,
/// U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) become \xHH or \uHHHH; each byte of
/// invalid UTF-8 becomes \xHH. Everything else is kept, so printable text reads as it came.
/// With `maxBytes`, at most that many bytes of `text` are quoted (cut on a character boundary)
/// and "..." marks the cut. Thread-safe.
std::string EscapeForLog(std::string_view text, std::size_t maxBytes = std::string_view::npos);

}  // namespace engine::io
