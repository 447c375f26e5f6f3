/*
 * Checks UTF-8 text sequence by sequence and repairs it. SanitizeUtf8 moves through the text by
 * the length that ReadUtf8 reports, which is never 0, so it also gets past bad bytes.
 */
#include "engine/io/Utf8.h"

#include <cstdint>

namespace engine::io {

Utf8Char ReadUtf8(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t b = byte(at);
    if (b < 0x80) return {1, true, b};
    std::size_t length = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) lo = 0xA0;  // no overlongs
        if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) lo = 0x90;  // no overlongs
        if (b == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    }
    // Stray continuation bytes, C0, C1 and F5 to FF start no sequence and are taken alone.
    if (length == 0) return {1, false, 0};
    // Take continuation bytes while they fit; a short sequence is one bad subpart.
    char32_t code = b & (0x7F >> length);
    std::size_t k = 1;
    for (; k < length && at + k < text.size(); ++k) {
        const std::uint8_t c = byte(at + k);
        const std::uint8_t low = k == 1 ? lo : 0x80, high = k == 1 ? hi : 0xBF;
        if (c < low || c > high) break;
        // For the euro sign, E2 82 AC, code goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (c & 0x3F);
    }
    if (k == length) return {length, true, code};
    // E2 82 41 stops at k = 2: two bytes form one bad subpart, and 41 is read next as a character
    // of its own.
    return {k, false, 0};
}

std::string SanitizeUtf8(std::string_view text) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = ReadUtf8(text, i);
        if (c.valid)
            out.append(text.substr(i, c.length));
        else
            out += kReplacement;
        i += c.length;
    }
    return out;
}

}  // namespace engine::io
