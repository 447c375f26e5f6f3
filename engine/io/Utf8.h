#pragma once
#include <string>
#include <string_view>

namespace engine::io {

/// The text with every invalid UTF-8 sequence (stray, overlong, surrogate, past U+10FFFF or cut
/// short) replaced by U+FFFD, one per maximal bad subpart; valid text comes back unchanged.
std::string SanitizeUtf8(std::string_view text);

}  // namespace engine::io
