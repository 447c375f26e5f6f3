#include "game/foundation/NumberFormattingUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

int DigitCount(std::int64_t v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// Writes the float's exact binary value with `decimals` digits after the point; to_chars is
// locale-free and rounds from the exact value.
std::string Fixed(float a, int decimals) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(a),
                                   std::chars_format::fixed, decimals);
    return ec == std::errc{} ? std::string(buf, end) : std::string{};
}

}  // namespace

std::string NumberFormattingUtils::FormatToRoundString(int x) {
    // 64-bit magnitude so the most negative int has one too.
    const std::int64_t m = x < 0 ? -static_cast<std::int64_t>(x) : x;
    if (m <= 9'999) return std::to_string(x);

    std::string text;
    if (m < 9'999'500) {
        const float a = static_cast<float>(m) / 1000.0f;
        const auto r = static_cast<std::int64_t>(std::nearbyint(a));
        text = Fixed(a, std::max(0, 4 - DigitCount(r))) + "k";
    } else {
        const float a = static_cast<float>(m) / 1'000'000.0f;
        const auto n = DigitCount(static_cast<std::int64_t>(std::nearbyint(a)));
        text = Fixed(a, n <= 4 ? 4 - n : 0) + "m";
    }
    return x < 0 ? "-" + text : text;
}

std::string NumberFormattingUtils::FormatToRoundString(float x) {
    // Out-of-range values saturate instead of overflowing the conversion.
    if (std::isnan(x)) return FormatToRoundString(0);
    const float r = std::nearbyint(x);
    if (r >= 2147483648.0f) return FormatToRoundString(std::numeric_limits<int>::max());
    if (r < -2147483648.0f) return FormatToRoundString(std::numeric_limits<int>::min());
    return FormatToRoundString(static_cast<int>(r));
}
