#include "engine/io/JsonNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine::io {

nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest float text, read as a double, gives a double that the JSON writer prints
    // with the same short digits. Check the way back in case the double rounds differently.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortDouble = 0;
    std::from_chars(text, end, shortDouble);
    if (static_cast<float>(shortDouble) == value) return shortDouble;
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const nlohmann::json& value) {
    if (value.is_number()) {
        // Out of float range reads as an infinity, as float parsing does elsewhere.
        // Past the largest float by less than half a step still rounds to it.
        constexpr double kLargest = std::numeric_limits<float>::max();
        constexpr double kOverflow = kLargest + 0x1p103;
        const double d = value.get<double>();
        if (std::fabs(d) >= kOverflow) return d > 0 ? HUGE_VALF : -HUGE_VALF;
        if (std::fabs(d) > kLargest) return static_cast<float>(d > 0 ? kLargest : -kLargest);
        return static_cast<float>(d);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::nanf("");
        if (text == "Infinity") return HUGE_VALF;
        if (text == "-Infinity") return -HUGE_VALF;
    }
    return std::nullopt;
}

}  // namespace engine::io
