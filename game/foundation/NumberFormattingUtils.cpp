#include "game/foundation/NumberFormattingUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/math/Mathf.h"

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
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(a), std::chars_format::fixed, decimals);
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
        const int r = engine::Mathf::RoundToInt(a);
        text = Fixed(a, std::max(0, 4 - DigitCount(r))) + "k";
    } else {
        const float a = static_cast<float>(m) / 1'000'000.0f;
        const int n = DigitCount(engine::Mathf::RoundToInt(a));
        text = Fixed(a, n <= 4 ? 4 - n : 0) + "m";
    }
    return x < 0 ? "-" + text : text;
}

std::string NumberFormattingUtils::FormatToRoundString(float x) {
    // RoundToInt rounds half to even and saturates out-of-range values.
    return FormatToRoundString(engine::Mathf::RoundToInt(x));
}
