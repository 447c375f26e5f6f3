#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Number text, culture-invariant: "." as the decimal point, "," as the group separator, whatever
// the device's language. Formats follow the .NET format strings the game's texts are written with.
//
// Float digits: the default text ("", "G", "R") is the shortest text that reads back as the same
// float (1.1f → "1.1", 2.0f → "2", 0.1f + 0.2f → "0.3"). Fixed formats ("F2", "N0", "0.00") first
// take the value to 7 significant digits for float (15 for double), the precision the type holds,
// then round at the last shown decimal half away from zero: 2.675f → "2.68", 0.125f → "0.13".
// A result whose shown digits are all zero has no minus sign ("-0.001" with "0.00" gives "0.00").
// NaN and infinities read "NaN", "Infinity" and "-Infinity".

/// Shortest round-trip text of a float. Exponent form below 1e-4 in size ("5E-05") and where a
/// large value would need zeros beyond 7 digits ("1E+07"; 12345678f stays "12345678").
std::string FormatFloat(float value);
/// Shortest round-trip text of a double; exponent form as for float, with 15 digits in place of 7.
std::string FormatDouble(double value);

/// A float in a .NET numeric format: "" / "G" / "R" (shortest), "G<n>" (n significant digits),
/// "F<n>" (n decimals, default 2), "N<n>" (grouped, default 2), "E<n>" (exponent form, default 6),
/// or a custom pattern of "0", "#", "." and "," with literal text around it ("0.00", "#,##0", "+0.0%").
/// An unknown format gives the default text.
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);
/// An integer in a .NET numeric format: "" / "G" / "D<n>" (at least n digits: 7 with "D2" is "07"),
/// "X<n>" / "x<n>" (hex), "N<n>", "F<n>", "E<n>" or a custom pattern as above.
std::string FormatNumber(std::int64_t value, std::string_view format);
/// As the 64-bit form; "X" shows a negative int in 32 bits (-1 → "FFFFFFFF").
std::string FormatNumber(int value, std::string_view format);

/// "(x, y, z)" with each component in fixed form with `decimals` places, e.g. (12.50, 0.00, -3.25).
std::string FormatVector(Vector3 v, int decimals = 2);
/// "(x, y)" with each component in fixed form with `decimals` places.
std::string FormatVector(Vector2 v, int decimals = 2);

/// Parses a float with "." as the decimal point: blanks around it, a sign, digits with an optional
/// fraction and exponent ("1.5", "-.5", "2e3", " 0.7 "), or "Infinity" / "NaN". No group separators:
/// "0,56" fails. Values beyond the float range read as ±Infinity. None when the text is not a number.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// ParseFloat that also accepts "," as the decimal point ("1,5" and "1.5" both give 1.5).
std::optional<float> ParseFloatPointOrComma(std::string_view text);
/// Parses a decimal integer: blanks around it and a sign allowed. None when the text is not an
/// integer or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// One argument of Format: an integer, a float, a double, a bool ("True"/"False") or text.
class FormatArg {
public:
    enum class Kind { Int, Float, Double, Bool, Text };

    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : kind_(Kind::Int), int_(static_cast<std::int64_t>(v)) {}
    FormatArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}
    FormatArg(float v) : kind_(Kind::Float), double_(v) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}

    /// The argument's text in `format` (numeric formats apply to numbers, text ignores them).
    [[nodiscard]] std::string ToString(std::string_view format) const;

private:
    Kind kind_;
    std::int64_t int_ = 0;
    double double_ = 0;
    std::string_view text_;
};

/// .NET composite formatting: "{0}", "{1:D2}", "{0,5}" (right-aligned in 5), "{0,-5:0.0}", and
/// "{{" / "}}" for braces. An item that names a missing argument or is malformed is copied as it is.
std::string FormatComposite(std::string_view composite, std::span<const FormatArg> args);

/// Format("{0:D2}h {1:D2}m", 7, 5) gives "07h 05m". Arguments must outlive the call (they do).
template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatComposite(composite, list);
}

}  // namespace engine
