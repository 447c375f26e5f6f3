#include "engine/io/LogEscape.h"

#include "engine/io/Utf8.h"

namespace engine::io {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendHexByte(std::string& out, unsigned char b) {
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

bool IsLayoutMark(char32_t c) {
    return c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string EscapeForLog(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(text.size() < 256 ? text.size() : 256);
    std::size_t i = 0;
    while (i < text.size()) {
        const Utf8Char c = ReadUtf8(text, i);
        if (i + c.length > maxBytes) break;
        if (!c.valid) {
            for (std::size_t k = 0; k < c.length; ++k) AppendHexByte(out, static_cast<unsigned char>(text[i + k]));
        } else if (c.codePoint == '\\') {
            out += "\\\\";
        } else if (c.codePoint == '\n') {
            out += "\\n";
        } else if (c.codePoint == '\r') {
            out += "\\r";
        } else if (c.codePoint == '\t') {
            out += "\\t";
        } else if (c.codePoint < 0x20 || c.codePoint == 0x7F) {
            AppendHexByte(out, static_cast<unsigned char>(c.codePoint));
        } else if ((c.codePoint >= 0x80 && c.codePoint <= 0x9F) || IsLayoutMark(c.codePoint)) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c.codePoint >> shift) & 0xF];
        } else {
            out.append(text.substr(i, c.length));
        }
        i += c.length;
    }
    if (i < text.size()) out += "...";
    return out;
}

}  // namespace engine::io
