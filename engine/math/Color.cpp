#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    int values[8] = {};
    for (std::size_t i = 0; i < n; ++i) {
        values[i] = HexDigit(text[i]);
        if (values[i] < 0) return std::nullopt;
    }
    int channels[4] = {255, 255, 255, 255};
    if (n <= 4) {
        for (std::size_t i = 0; i < n; ++i) channels[i] = values[i] * 17;  // "F" reads as "FF"
    } else {
        for (std::size_t i = 0; i < n / 2; ++i) channels[i] = values[2 * i] * 16 + values[2 * i + 1];
    }
    return Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                   static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]))
        .toColor();
}

std::string Color::ToHtmlRGBA() const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const Color32 c(*this);
    std::string out;
    for (std::uint8_t v : {c.r, c.g, c.b, c.a}) {
        out.push_back(kHex[v >> 4]);
        out.push_back(kHex[v & 15]);
    }
    return out;
}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace engine
