#include "engine/math/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/math/JoinText.h"

namespace engine {
namespace {

constexpr int kFloatPrecision = 7;    // decimal digits a float holds
constexpr int kDoublePrecision = 15;  // decimal digits a double holds

// value = ±0.d1d2d3... × 10^scale; `digits` has no leading or trailing zeros, empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    [[nodiscard]] bool isZero() const { return digits.empty(); }
};

void Trim(Decimal& d) {
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Reads to_chars scientific output "d.ddde±XX" / "de±XX" (sign already stripped).
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    for (char c : mantissa) {
        if (c != '.') d.digits.push_back(c);
    }
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    d.scale = exponent + 1;
    Trim(d);
    return d;
}

template <class T>
Decimal ShortestDigits(T value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buf, r.ptr - buf), std::signbit(value));
}

// Correctly rounded to `significant` digits (at least 1).
Decimal PrecisionDigits(double value, int significant) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 std::max(0, significant - 1));
    return FromScientific(std::string_view(buf, r.ptr - buf), std::signbit(value));
}

Decimal IntegerDigits(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    const std::uint64_t magnitude =
        d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// Rounds to `decimals` places after the point, half away from zero.
void RoundAt(Decimal& d, int decimals) {
    if (d.isZero()) return;
    const int keep = d.scale + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        Trim(d);
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        }
    }
    Trim(d);
}

char DigitAt(const Decimal& d, int index) {  // index 0 is the first digit after 10^scale
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string Group(const std::string& integer) {
    std::string out;
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(integer[i]);
    }
    return out;
}

// Fixed-point text of an already rounded decimal.
std::string RenderFixed(const Decimal& d, int minInt, int minFrac, int maxFrac, bool group, bool showSign = true) {
    std::string integer;
    for (int i = 0; i < d.scale; ++i) integer.push_back(DigitAt(d, i));
    if (static_cast<int>(integer.size()) < minInt) integer.insert(0, minInt - integer.size(), '0');
    std::string fraction;
    for (int i = 0; i < maxFrac; ++i) fraction.push_back(DigitAt(d, d.scale + i));
    while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();
    std::string out;
    if (showSign && d.negative && !d.isZero()) out.push_back('-');
    out += group ? Group(integer) : integer;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

std::string RenderExponent(int exponent, int minDigits) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return std::string(exponent < 0 ? "E-" : "E+") + digits;
}

// .NET general form: plain digits unless the exponent would be large or very negative.
std::string RenderGeneral(const Decimal& d, int maxDigits) {
    if (d.isZero()) return "0";
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.scale > std::max(n, maxDigits) || d.scale < -3) {
        out.push_back(d.digits[0]);
        if (n > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        return out + RenderExponent(d.scale - 1, 2);
    }
    return out + RenderFixed(d, 1, 0, std::max(0, n - d.scale), false, false);
}

std::string RenderScientific(const Decimal& d, int decimals) {
    std::string out = d.negative && !d.isZero() ? "-" : "";
    out.push_back(DigitAt(d, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) out.push_back(DigitAt(d, i));
    }
    return out + RenderExponent(d.isZero() ? 0 : d.scale - 1, 3);
}

std::optional<std::string> SpecialText(double value) {
    if (std::isnan(value)) return std::string("NaN");
    if (std::isinf(value)) return std::string(value < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

// A standard format: one letter and up to two digits ("F2", "N", "D10").
struct Standard {
    char letter = 0;
    int precision = -1;  // -1 when not given
};

std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 3) return std::nullopt;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    Standard s{c, -1};
    if (format.size() > 1) {
        int p = 0;
        for (char digit : format.substr(1)) {
            if (digit < '0' || digit > '9') return std::nullopt;
            p = p * 10 + (digit - '0');
        }
        s.precision = p;
    }
    return s;
}

// ---- custom patterns ("0.00", "#,##0", "+0;-0;0") ----

struct Pattern {
    std::string prefix, suffix;
    int minInt = 0;
    int minFrac = 0;
    int maxFrac = 0;
    bool group = false;
    bool percent = false;
    bool hasDigits = false;
};

// Splits at ';' outside quotes into at most three sections.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';' && out.size() < 2) {
            out.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(format.substr(start));
    return out;
}

Pattern ParsePattern(std::string_view section) {
    Pattern p;
    enum { Before, Integer, Fraction, After } state = Before;
    auto literal = [&](char c) { (state == Before ? p.prefix : p.suffix).push_back(c); };
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size()) literal(section[++i]);
            if (state != Before) state = After;
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t end = section.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? section.size() : end;
            for (std::size_t j = i + 1; j < stop; ++j) literal(section[j]);
            if (state != Before) state = After;
            i = stop;
            continue;
        }
        const bool placeholder = c == '0' || c == '#';
        if (state == Before || state == Integer) {
            if (placeholder) {
                state = Integer;
                p.hasDigits = true;
                if (c == '0' || p.minInt > 0) ++p.minInt;  // digits from the first '0' on are shown
                continue;
            }
            if (c == ',' && state == Integer) {
                p.group = true;
                continue;
            }
            if (c == '.') {
                state = Fraction;
                p.hasDigits = true;
                continue;
            }
        } else if (state == Fraction) {
            if (placeholder) {
                ++p.maxFrac;
                if (c == '0') p.minFrac = p.maxFrac;
                continue;
            }
        }
        if (c == '%') p.percent = true;
        if (state != Before) state = After;
        literal(c);
    }
    return p;
}

std::string RenderPattern(const Pattern& p, const Decimal& rounded, bool sign) {
    if (!p.hasDigits) return (sign && rounded.negative && !rounded.isZero() ? "-" : "") + p.prefix + p.suffix;
    std::string body = RenderFixed(rounded, p.minInt, p.minFrac, p.maxFrac, p.group, false);
    const bool minus = sign && rounded.negative && !rounded.isZero();
    return (minus ? "-" : "") + p.prefix + body + p.suffix;
}

// `digitsOf` yields the value's decimal (already limited to the type's precision), times 100 when asked.
template <class DigitsOf>
std::string FormatCustom(std::string_view format, DigitsOf digitsOf) {
    const std::vector<std::string_view> sections = Sections(format);
    Pattern pattern = ParsePattern(sections[0]);
    Decimal d = digitsOf(pattern.percent);
    bool sign = true;
    if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
        pattern = ParsePattern(sections[1]);
        d = digitsOf(pattern.percent);
        d.negative = false;
        sign = false;  // the negative section writes its own sign
    }
    Decimal rounded = d;
    RoundAt(rounded, pattern.maxFrac);
    if (rounded.isZero() && sections.size() >= 3) {
        pattern = ParsePattern(sections[2]);
        rounded = digitsOf(pattern.percent);
        RoundAt(rounded, pattern.maxFrac);
        sign = false;
    }
    return RenderPattern(pattern, rounded, sign);
}

Decimal Times100(Decimal d) {
    if (!d.isZero()) d.scale += 2;
    return d;
}

std::string FormatReal(double value, int precision, std::string_view format) {
    if (auto special = SpecialText(value)) return *special;
    const bool isFloat = precision == kFloatPrecision;
    auto shortest = [&] { return isFloat ? ShortestDigits(static_cast<float>(value)) : ShortestDigits(value); };
    if (format.empty()) return RenderGeneral(shortest(), precision);
    if (const auto s = ParseStandard(format)) {
        switch (s->letter) {
            case 'G':
            case 'g':
            case 'R':
            case 'r':
                if (s->precision <= 0 || s->letter == 'R' || s->letter == 'r')
                    return RenderGeneral(shortest(), precision);
                return RenderGeneral(PrecisionDigits(value, s->precision), s->precision);
            case 'F':
            case 'f':
            case 'N':
            case 'n': {
                Decimal d = PrecisionDigits(value, precision);
                const int decimals = s->precision < 0 ? 2 : s->precision;
                RoundAt(d, decimals);
                return RenderFixed(d, 1, decimals, decimals, s->letter == 'N' || s->letter == 'n');
            }
            case 'E':
            case 'e': {
                const int decimals = s->precision < 0 ? 6 : s->precision;
                std::string out = RenderScientific(PrecisionDigits(value, decimals + 1), decimals);
                if (s->letter == 'e') out[out.find('E')] = 'e';
                return out;
            }
            default:
                return RenderGeneral(shortest(), precision);
        }
    }
    return FormatCustom(format, [&](bool percent) {
        const Decimal d = PrecisionDigits(value, precision);
        return percent ? Times100(d) : d;
    });
}

std::string FormatInteger(std::int64_t value, std::string_view format, int bits) {
    if (format.empty()) return std::to_string(value);
    if (const auto s = ParseStandard(format)) {
        switch (s->letter) {
            case 'G':
            case 'g':
                return std::to_string(value);
            case 'D':
            case 'd': {
                const Decimal d = IntegerDigits(value);
                return RenderFixed(d, std::max(1, s->precision), 0, 0, false);
            }
            case 'X':
            case 'x': {
                std::uint64_t u = static_cast<std::uint64_t>(value);
                if (bits == 32) u &= 0xFFFFFFFFull;
                const char* hex = s->letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
                std::string out;
                do {
                    out.insert(out.begin(), hex[u & 15]);
                    u >>= 4;
                } while (u != 0);
                if (static_cast<int>(out.size()) < s->precision) out.insert(0, s->precision - out.size(), '0');
                return out;
            }
            case 'F':
            case 'f':
            case 'N':
            case 'n': {
                const int decimals = s->precision < 0 ? 2 : s->precision;
                return RenderFixed(IntegerDigits(value), 1, decimals, decimals, s->letter == 'N' || s->letter == 'n');
            }
            case 'E':
            case 'e': {
                const int decimals = s->precision < 0 ? 6 : s->precision;
                Decimal d = IntegerDigits(value);
                RoundAt(d, decimals + 1 - d.scale);
                std::string out = RenderScientific(d, decimals);
                if (s->letter == 'e') out[out.find('E')] = 'e';
                return out;
            }
            default:
                return std::to_string(value);
        }
    }
    return FormatCustom(format, [&](bool percent) {
        const Decimal d = IntegerDigits(value);
        return percent ? Times100(d) : d;
    });
}

// ---- parsing ----

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] - 'A' + 'a') : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const T sign = negative ? T(-1) : T(1);
    if (EqualsIgnoreCase(s, "Infinity") || EqualsIgnoreCase(s, "∞")) return sign * std::numeric_limits<T>::infinity();
    if (EqualsIgnoreCase(s, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    // digits [. digits] [e [sign] digits], at least one mantissa digit.
    std::size_t i = 0;
    int mantissaDigits = 0;
    int leadingIntegerDigits = 0;  // significant digits before the point
    bool seenNonZero = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (s[i] != '0') seenNonZero = true;
        if (seenNonZero) ++leadingIntegerDigits;
        ++i;
        ++mantissaDigits;
    }
    int leadingFractionZeros = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (s[i] != '0') seenNonZero = true;
            if (!seenNonZero) ++leadingFractionZeros;
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == start) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != s.size()) return std::nullopt;
    if (!seenNonZero) return sign * T(0);
    T value{};
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Decimal magnitude decides between overflow and underflow.
        const long long magnitude =
            leadingIntegerDigits > 0 ? leadingIntegerDigits + exponent : exponent - leadingFractionZeros;
        return magnitude > 0 ? sign * std::numeric_limits<T>::infinity() : sign * T(0);
    }
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return sign * value;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    // Parse the magnitude unsigned so the most negative value fits.
    std::uint64_t magnitude = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1
                                         : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > limit) return std::nullopt;
    if (negative) return static_cast<T>(0 - magnitude);
    return static_cast<T>(magnitude);
}

}  // namespace

std::string FormatFloat(float value) { return FormatReal(value, kFloatPrecision, ""); }
std::string FormatDouble(double value) { return FormatReal(value, kDoublePrecision, ""); }
std::string FormatNumber(float value, std::string_view format) { return FormatReal(value, kFloatPrecision, format); }
std::string FormatNumber(double value, std::string_view format) { return FormatReal(value, kDoublePrecision, format); }
std::string FormatNumber(std::int64_t value, std::string_view format) { return FormatInteger(value, format, 64); }
std::string FormatNumber(int value, std::string_view format) { return FormatInteger(value, format, 32); }

std::string FormatVector(Vector3 v, int decimals) {
    const std::string f = JoinText({"F", std::to_string(decimals)});
    return JoinText({"(", FormatNumber(v.x, f), ", ", FormatNumber(v.y, f), ", ", FormatNumber(v.z, f), ")"});
}

std::string FormatVector(Vector2 v, int decimals) {
    const std::string f = JoinText({"F", std::to_string(decimals)});
    return JoinText({"(", FormatNumber(v.x, f), ", ", FormatNumber(v.y, f), ")"});
}

std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<float> ParseFloatPointOrComma(std::string_view text) {
    std::string copy(text);
    for (char& c : copy) {
        if (c == ',') c = '.';
    }
    return ParseReal<float>(copy);
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
        case Kind::Int:
            return FormatInteger(int_, format, int_ >= INT32_MIN && int_ <= INT32_MAX ? 32 : 64);
        case Kind::Float:
            return FormatReal(double_, kFloatPrecision, format);
        case Kind::Double:
            return FormatReal(double_, kDoublePrecision, format);
        case Kind::Bool:
            return int_ ? "True" : "False";
        case Kind::Text:
            return std::string(text_);
    }
    return {};
}

std::string FormatComposite(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    std::size_t i = 0;
    while (i < composite.size()) {
        const char c = composite[i];
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') ++i;
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        const std::size_t close = composite.find('}', i);
        if (close == std::string_view::npos) {
            out.append(composite.substr(i));
            break;
        }
        const std::string_view item = composite.substr(i + 1, close - i - 1);
        const std::string_view literal = composite.substr(i, close - i + 1);
        i = close + 1;
        // index[,alignment][:format]
        const std::size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view format = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        const std::size_t comma = head.find(',');
        const auto index = ParseWhole<int>(head.substr(0, comma));
        std::optional<int> alignment = 0;
        if (comma != std::string_view::npos) alignment = ParseWhole<int>(head.substr(comma + 1));
        if (!index || !alignment || *index < 0 || *index >= static_cast<int>(args.size()) ||
            head.substr(0, comma).find_first_not_of("0123456789 ") != std::string_view::npos) {
            out.append(literal);
            continue;
        }
        std::string text = args[*index].ToString(format);
        const int width = *alignment < 0 ? -*alignment : *alignment;
        if (static_cast<int>(text.size()) < width) {
            const std::string pad(width - text.size(), ' ');
            text = *alignment > 0 ? pad + text : text + pad;
        }
        out += text;
    }
    return out;
}

}  // namespace engine
