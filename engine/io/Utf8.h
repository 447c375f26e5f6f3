#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::io {

/// One character read from UTF-8 text.
struct Utf8Char {
    std::size_t length = 0;  ///< Bytes taken: the character's, or the maximal bad subpart's (at least 1).
    bool valid = false;      ///< False for a stray, overlong, surrogate, past U+10FFFF or cut-short sequence.
    char32_t codePoint = 0;  ///< The character when valid.
};

/// Reads the character that starts at `text[at]` (`at` below the size).
Utf8Char ReadUtf8(std::string_view text, std::size_t at);

/// The text with every invalid UTF-8 sequence (stray, overlong, surrogate, past U+10FFFF or cut
/// short) replaced by U+FFFD, one per maximal bad subpart; valid text comes back unchanged.
std::string SanitizeUtf8(std::string_view text);

}  // namespace engine::io
