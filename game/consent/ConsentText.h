#pragma once
#include <string>
#include <string_view>
#include <vector>

/// Small text helpers of the consent library (ASCII white space and case, as the endpoints and
/// language codes use them).
namespace consent_text {

/// Without leading and trailing white space (blank, tab, line breaks, form and vertical feed).
std::string Trim(std::string_view text);
/// ASCII letters in lower case; every other byte unchanged.
std::string ToLower(std::string_view text);
/// True when the text is empty or white space only.
bool IsBlank(std::string_view text);
/// The pieces between `separator`s, empty ones included ("a,,b" gives a, "", b).
std::vector<std::string> Split(std::string_view text, char separator);
/// UTF-8 to UTF-16 and UTF-32 and back; invalid UTF-8 reads as U+FFFD, a lone surrogate writes as U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);
std::u32string ToUtf32(std::string_view utf8);
std::string FromUtf32(std::u32string_view utf32);
/// Number of Unicode characters (code points) of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);

/// Today's local date as "yyyy-MM-dd".
std::string TodayText();
/// True when `text` is a date whose day is today's local date.
bool IsToday(std::string_view text);

}  // namespace consent_text
