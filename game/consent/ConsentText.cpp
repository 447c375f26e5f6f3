/*
 * Small text helpers that do not depend on the locale: trimming, lower case, splitting, conversion
 * between UTF-8, UTF-16 and UTF-32, and today's date as text. The conversions meet at code points:
 * ToUtf16 and CharCount build on ToUtf32, and FromUtf16 on FromUtf32. Malformed input is therefore
 * dealt with in those two functions.
 */
#include "game/consent/ConsentText.h"

#include <optional>

#include "engine/io/Utf8.h"
#include "engine/math/DateTime.h"

namespace consent_text {

namespace {
// ASCII white space only. Unlike std::isspace, it needs no cast for a negative char and ignores
// the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

// Bytes of 0x80 and above stay as they are, so multi-byte UTF-8 characters survive but are not
// lowered.
std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// An empty text counts as blank.
bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!IsSpace(c)) return false;
    return true;
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and a separator at the end adds an empty
// part. The result has at least one part, even for an empty text.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::u32string ToUtf32(std::string_view utf8) {
    // Must come first: the loop takes the length from the lead byte and reads the following bytes
    // without a bounds check.
    const std::string clean = engine::io::SanitizeUtf8(utf8);
    std::u32string out;
    out.reserve(clean.size());
    for (std::size_t i = 0; i < clean.size();) {
        const auto b = static_cast<unsigned char>(clean[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The masks strip the length bits of the lead byte, then each further byte adds six bits:
        // C3 A9 gives 3, then (3 << 6) | 0x29 = E9.
        char32_t cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(clean[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string FromUtf32(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (char32_t cp : utf32) {
        // Surrogates and values above 10FFFF have no valid UTF-8 form, so they are written as the
        // replacement character.
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    for (char32_t cp : ToUtf32(utf8)) {
        if (cp >= 0x10000) {
            // U+1F600 leaves F600: the upper ten bits, 3D, give D83D and the lower ten, 200, give
            // DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::u32string cps;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        // Joins only a high half directly followed by a low half; the extra step then skips the
        // low one.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            cps.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            cps.push_back(u);  // a lone surrogate becomes U+FFFD when written
        }
    }
    return FromUtf32(cps);
}

// Counts code points, not bytes or UTF-16 units: an emoji such as U+1F600 counts as one, a
// separate combining accent as one more.
std::size_t CharCount(std::string_view utf8) { return ToUtf32(utf8).size(); }

std::string TodayText() { return engine::DateTime::Today().ToString("yyyy-MM-dd"); }

bool IsToday(std::string_view text) {
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(text);
    // Only the day is compared, so a time in the text does not matter. Text that does not parse
    // gives false.
    return date && date->Date() == engine::DateTime::Today();
}

}  // namespace consent_text
