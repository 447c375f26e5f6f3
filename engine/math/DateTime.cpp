#include "engine/math/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>

#include "engine/math/JoinText.h"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// ---- calendar (days counted from 0001-01-01) ----

std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162;  // 1970-based, then shifted to year 1
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::int64_t Saturate(double ticks) {
    if (std::isnan(ticks)) return 0;
    if (ticks >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (ticks <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::llround(ticks));
}

// ---- injected clocks ----

std::mutex g_clockMutex;
std::function<std::int64_t()> g_utcClock;
std::function<TimeSpan(std::int64_t)> g_localOffset;

std::int64_t SystemUtcTicks() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

TimeSpan SystemOffsetAt(std::int64_t utcTicks) {
    const std::int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return TimeSpan();
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

// ---- formatting helpers ----

std::string Padded(std::int64_t value, int width) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return value < 0 ? JoinText({"-", s}) : s;
}

int RunLength(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

std::string OffsetText(TimeSpan offset, int style) {  // style 1: +3, 2: +03, 3: +03:00
    const std::int64_t totalMinutes = offset.ticks / TimeSpan::TicksPerMinute;
    const char sign = totalMinutes < 0 ? '-' : '+';
    const std::int64_t m = totalMinutes < 0 ? -totalMinutes : totalMinutes;
    const std::string_view signText = sign == '-' ? "-" : "+";
    if (style == 1) return JoinText({signText, std::to_string(m / 60)});
    if (style == 2) return JoinText({signText, Padded(m / 60, 2)});
    return JoinText({signText, Padded(m / 60, 2), ":", Padded(m % 60, 2)});
}

// Standard date formats expanded to custom patterns (invariant culture).
std::string_view ExpandStandard(std::string_view format) {
    if (format.size() != 1) return format;
    switch (format[0]) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'R':
        case 'r':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            return format;
    }
}

// Appends the literal at f[i] (quote, escape or plain character) and returns the index after it.
std::size_t AppendLiteral(std::string_view f, std::size_t i, std::string& out) {
    const char c = f[i];
    if (c == '\\') {
        if (i + 1 < f.size()) out.push_back(f[i + 1]);
        return i + 2;
    }
    if (c == '\'' || c == '"') {
        std::size_t j = i + 1;
        while (j < f.size() && f[j] != c) {
            if (f[j] == '\\' && j + 1 < f.size()) ++j;
            out.push_back(f[j++]);
        }
        return j + 1;
    }
    out.push_back(c);
    return i + 1;
}

// ---- parsing helpers ----

struct Cursor {
    std::string_view s;
    std::size_t i = 0;

    [[nodiscard]] bool done() const { return i >= s.size(); }
    [[nodiscard]] char peek() const { return done() ? '\0' : s[i]; }
    bool take(char c) {
        if (peek() != c) return false;
        ++i;
        return true;
    }
    // Reads between minDigits and maxDigits decimal digits.
    std::optional<int> number(int minDigits, int maxDigits) {
        int value = 0, n = 0;
        while (n < maxDigits && !done() && s[i] >= '0' && s[i] <= '9') {
            value = value * 10 + (s[i++] - '0');
            ++n;
        }
        if (n < minDigits) return std::nullopt;
        return value;
    }
    // Fraction digits as ticks (first 7 digits count, the rest are read and dropped).
    std::optional<std::int64_t> fraction(int minDigits, int maxDigits) {
        std::int64_t ticks = 0;
        int n = 0;
        while (n < maxDigits && !done() && s[i] >= '0' && s[i] <= '9') {
            if (n < 7) ticks = ticks * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (n < minDigits) return std::nullopt;
        for (int k = n; k < 7; ++k) ticks *= 10;
        return ticks;
    }
    void skipBlanks() {
        while (!done() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
};

struct Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks
    int pm = -1;                // -1 none, 0 AM, 1 PM
    enum { None, Utc, Offset } zone = None;
    std::int64_t offsetMinutes = 0;
};

std::optional<DateTime> Build(const Parts& p) {
    int hour = p.hour;
    if (p.pm >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        hour = hour % 12 + (p.pm == 1 ? 12 : 0);
    }
    const auto base = DateTime::FromParts(p.year, p.month, p.day, hour, p.minute, p.second);
    if (!base) return std::nullopt;
    const std::int64_t ticks = base->ticks() + p.fraction;
    switch (p.zone) {
        case Parts::Utc:
            return DateTime(ticks, DateTimeKind::Utc);
        case Parts::Offset: {
            const std::int64_t utc = ticks - p.offsetMinutes * TimeSpan::TicksPerMinute;
            if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
            return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
        }
        case Parts::None:
            break;
    }
    return DateTime(ticks, DateTimeKind::Unspecified);
}

// "Z", "+hh", "+hhmm" or "+hh:mm".
bool ReadZone(Cursor& c, Parts& p) {
    if (c.take('Z') || c.take('z')) {
        p.zone = Parts::Utc;
        return true;
    }
    const char sign = c.peek();
    if (sign != '+' && sign != '-') return false;
    ++c.i;
    const auto hours = c.number(2, 2);
    if (!hours) return false;
    int minutes = 0;
    if (c.take(':')) {
        const auto m = c.number(2, 2);
        if (!m) return false;
        minutes = *m;
    } else if (c.peek() >= '0' && c.peek() <= '9') {
        const auto m = c.number(2, 2);
        if (!m) return false;
        minutes = *m;
    }
    if (*hours > 14 || minutes > 59) return false;
    p.zone = Parts::Offset;
    p.offsetMinutes = (sign == '-' ? -1 : 1) * (*hours * 60 + minutes);
    return true;
}

std::optional<DateTime> ParseIso(std::string_view text) {
    Cursor c{text};
    Parts p;
    const auto y = c.number(4, 4);
    if (!y || !c.take('-')) return std::nullopt;
    const auto mo = c.number(1, 2);
    if (!mo || !c.take('-')) return std::nullopt;
    const auto d = c.number(1, 2);
    if (!d) return std::nullopt;
    p.year = *y;
    p.month = *mo;
    p.day = *d;
    if (c.take('T') || c.take(' ')) {
        const auto h = c.number(1, 2);
        if (!h || !c.take(':')) return std::nullopt;
        const auto mi = c.number(2, 2);
        if (!mi) return std::nullopt;
        p.hour = *h;
        p.minute = *mi;
        if (c.take(':')) {
            const auto s = c.number(2, 2);
            if (!s) return std::nullopt;
            p.second = *s;
            if (c.take('.') || c.take(',')) {
                const auto f = c.fraction(1, 64);
                if (!f) return std::nullopt;
                p.fraction = *f;
            }
        }
    }
    if (!c.done() && !ReadZone(c, p)) return std::nullopt;
    if (!c.done()) return std::nullopt;
    return Build(p);
}

// "M/d/yyyy[ H:mm[:ss[.fffffff]]][ AM|PM]"
std::optional<DateTime> ParseInvariantGeneral(std::string_view text) {
    Cursor c{text};
    Parts p;
    const auto mo = c.number(1, 2);
    if (!mo || !c.take('/')) return std::nullopt;
    const auto d = c.number(1, 2);
    if (!d || !c.take('/')) return std::nullopt;
    const auto y = c.number(4, 4);
    if (!y) return std::nullopt;
    p.month = *mo;
    p.day = *d;
    p.year = *y;
    c.skipBlanks();
    if (!c.done()) {
        const auto h = c.number(1, 2);
        if (!h || !c.take(':')) return std::nullopt;
        const auto mi = c.number(1, 2);
        if (!mi) return std::nullopt;
        p.hour = *h;
        p.minute = *mi;
        if (c.take(':')) {
            const auto s = c.number(1, 2);
            if (!s) return std::nullopt;
            p.second = *s;
            if (c.take('.')) {
                const auto f = c.fraction(1, 64);
                if (!f) return std::nullopt;
                p.fraction = *f;
            }
        }
        c.skipBlanks();
        if (!c.done()) {
            const std::string_view rest = text.substr(c.i);
            if (rest == "AM" || rest == "am") {
                p.pm = 0;
            } else if (rest == "PM" || rest == "pm") {
                p.pm = 1;
            } else {
                Cursor z{rest};
                if (!ReadZone(z, p) || !z.done()) return std::nullopt;
            }
        }
    }
    return Build(p);
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r'))) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || (s.back() >= '\t' && s.back() <= '\r'))) s.remove_suffix(1);
    return s;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(Saturate(days * static_cast<double>(TicksPerDay))); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(Saturate(hours * static_cast<double>(TicksPerHour))); }
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(Saturate(minutes * static_cast<double>(TicksPerMinute)));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(Saturate(seconds * static_cast<double>(TicksPerSecond)));
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return TimeSpan(Saturate(ms * static_cast<double>(TicksPerMillisecond)));
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
    // Magnitudes of each part; the sign is written only by the standard formats.
    const bool negative = ticks < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    const int hours = static_cast<int>(magnitude / TicksPerHour % 24);
    const int minutes = static_cast<int>(magnitude / TicksPerMinute % 60);
    const int seconds = static_cast<int>(magnitude / TicksPerSecond % 60);
    const std::int64_t fraction = static_cast<std::int64_t>(magnitude % TicksPerSecond);
    const std::string_view sign = negative ? "-" : "";
    const auto d = static_cast<std::int64_t>(days);
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out = JoinText({sign, days ? JoinText({std::to_string(days), "."}) : "", Padded(hours, 2), ":",
                                    Padded(minutes, 2), ":", Padded(seconds, 2)});
        if (fraction) out += JoinText({".", Padded(fraction, 7)});
        return out;
    }
    if (format == "g") {
        std::string out = JoinText({sign, days ? JoinText({std::to_string(days), ":"}) : "", std::to_string(hours), ":",
                                    Padded(minutes, 2), ":", Padded(seconds, 2)});
        if (fraction) {
            std::string f = Padded(fraction, 7);
            while (f.back() == '0') f.pop_back();
            out += JoinText({".", f});
        }
        return out;
    }
    if (format == "G") {
        return JoinText({sign, std::to_string(days), ":", Padded(hours, 2), ":", Padded(minutes, 2), ":",
                         Padded(seconds, 2), ".", Padded(fraction, 7)});
    }
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int n = RunLength(format, i);
        switch (c) {
            case 'd':
                out += Padded(d, n);
                i += n;
                continue;
            case 'h':
                out += Padded(hours, n >= 2 ? 2 : 1);
                i += n;
                continue;
            case 'm':
                out += Padded(minutes, n >= 2 ? 2 : 1);
                i += n;
                continue;
            case 's':
                out += Padded(seconds, n >= 2 ? 2 : 1);
                i += n;
                continue;
            case 'f':
            case 'F': {
                const int count = n > 7 ? 7 : n;
                std::string digits = Padded(fraction, 7).substr(0, count);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                }
                out += digits;
                i += n;
                continue;
            }
            default:
                i = AppendLiteral(format, i, out);
                continue;
        }
    }
    return out;
}

// ---- DateTime ----

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
                               minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                               millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
    std::function<std::int64_t()> clock;
    {
        std::lock_guard lock(g_clockMutex);
        clock = g_utcClock;
    }
    return DateTime(clock ? clock() : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

void DateTime::SetUtcClock(std::function<std::int64_t()> utcTicks) {
    std::lock_guard lock(g_clockMutex);
    g_utcClock = std::move(utcTicks);
}

void DateTime::SetLocalOffset(std::function<TimeSpan(std::int64_t)> offsetAt) {
    std::lock_guard lock(g_clockMutex);
    g_localOffset = std::move(offsetAt);
}

void DateTime::SetFixedLocalOffset(TimeSpan offset) {
    SetLocalOffset([offset](std::int64_t) { return offset; });
}

TimeSpan DateTime::LocalOffsetAt(DateTime utc) {
    std::function<TimeSpan(std::int64_t)> offset;
    {
        std::lock_guard lock(g_clockMutex);
        offset = g_localOffset;
    }
    return offset ? offset(utc.ticks()) : SystemOffsetAt(utc.ticks());
}

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay).day; }

enum DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<enum DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks_ / kTicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t t) const {
    // Saturate instead of overflowing: the sum is clamped to [0, MaxTicks] by the constructor.
    if (t > 0 && ticks_ > MaxTicks - t) return DateTime(MaxTicks, kind_);
    if (t < 0 && ticks_ < -t) return DateTime(0, kind_);
    return DateTime(ticks_ + t, kind_);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilFromDays(ticks_ / kTicksPerDay);
    const std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    std::int64_t year = total / 12;
    int month = static_cast<int>(total % 12) + 1;
    if (year < 1) return DateTime(0, kind_);
    if (year > 9999) return DateTime(MaxTicks, kind_);
    const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    return DateTime(DaysFromCivil(year, month, day) * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC instant; estimate it from the local ticks, then correct once.
    TimeSpan offset = LocalOffsetAt(DateTime(ticks_, DateTimeKind::Utc));
    offset = LocalOffsetAt(DateTime(ticks_, DateTimeKind::Utc).AddTicks(-offset.ticks));
    return DateTime(ticks_, DateTimeKind::Utc).AddTicks(-offset.ticks);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_, DateTimeKind::Local).AddTicks(LocalOffsetAt(*this).ticks);
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
    const std::string_view f = ExpandStandard(format.empty() ? std::string_view("G") : format);
    const Civil c = CivilFromDays(ticks_ / kTicksPerDay);
    const std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    // The offset shown by "zzz" and by "K" on local times: the local zone's at this instant.
    auto localOffset = [&] {
        const DateTime utc = kind_ == DateTimeKind::Utc ? *this : ToUniversalTime();
        return LocalOffsetAt(utc);
    };
    std::string out;
    for (std::size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int n = RunLength(f, i);
        switch (ch) {
            case 'y':
                if (n == 1)
                    out += std::to_string(c.year % 100);
                else if (n == 2)
                    out += Padded(c.year % 100, 2);
                else
                    out += Padded(c.year, n);
                break;
            case 'M':
                if (n >= 4)
                    out += kMonthNames[c.month - 1];
                else if (n == 3)
                    out += std::string(kMonthNames[c.month - 1]).substr(0, 3);
                else
                    out += Padded(c.month, n);
                break;
            case 'd':
                if (n >= 4)
                    out += kDayNames[static_cast<int>(DayOfWeek())];
                else if (n == 3)
                    out += std::string(kDayNames[static_cast<int>(DayOfWeek())]).substr(0, 3);
                else
                    out += Padded(c.day, n);
                break;
            case 'H':
                out += Padded(Hour(), n >= 2 ? 2 : 1);
                break;
            case 'h':
                out += Padded(Hour() % 12 == 0 ? 12 : Hour() % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                out += Padded(Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                out += Padded(Second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                std::string digits = Padded(fraction, 7).substr(0, n > 7 ? 7 : n);
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += n >= 2 ? (Hour() < 12 ? "AM" : "PM") : (Hour() < 12 ? "A" : "P");
                break;
            case 'K':  // each K is its own token
                if (kind_ == DateTimeKind::Utc)
                    out += "Z";
                else if (kind_ == DateTimeKind::Local)
                    out += OffsetText(localOffset(), 3);
                i += 1;
                continue;
            case 'z':
                out += OffsetText(localOffset(), n >= 3 ? 3 : n);
                break;
            case '%':
                i += 1;
                continue;
            default:
                i = AppendLiteral(f, i, out);
                continue;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    if (s.size() >= 5 && s[4] == '-') return ParseIso(s);
    return ParseInvariantGeneral(s);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    if (format == "o" || format == "O" || format == "s") return ParseIso(text);
    const std::string_view f = ExpandStandard(format);
    Cursor c{text};
    Parts p;
    for (std::size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int n = RunLength(f, i);
        std::optional<int> v;
        switch (ch) {
            case 'y':
                v = n <= 2 ? c.number(n == 1 ? 1 : 2, 2) : c.number(n, n > 4 ? n : 4);
                if (!v) return std::nullopt;
                p.year = n <= 2 ? 2000 + *v - (*v > 49 ? 100 : 0) : *v;
                break;
            case 'M':
                if (n >= 3) return std::nullopt;  // month names are not read
                v = c.number(n, 2);
                if (!v) return std::nullopt;
                p.month = *v;
                break;
            case 'd':
                if (n >= 3) return std::nullopt;
                v = c.number(n, 2);
                if (!v) return std::nullopt;
                p.day = *v;
                break;
            case 'H':
            case 'h':
                v = c.number(n >= 2 ? 2 : 1, 2);
                if (!v) return std::nullopt;
                p.hour = *v;
                break;
            case 'm':
                v = c.number(n >= 2 ? 2 : 1, 2);
                if (!v) return std::nullopt;
                p.minute = *v;
                break;
            case 's':
                v = c.number(n >= 2 ? 2 : 1, 2);
                if (!v) return std::nullopt;
                p.second = *v;
                break;
            case 'f':
            case 'F': {
                const auto fr = c.fraction(ch == 'f' ? n : 0, n);
                if (!fr) return std::nullopt;
                p.fraction = *fr;
                break;
            }
            case 't':
                if (c.take('A'))
                    p.pm = 0;
                else if (c.take('P'))
                    p.pm = 1;
                else
                    return std::nullopt;
                if (n >= 2 && !c.take('M')) return std::nullopt;
                break;
            case 'K':
                if (!c.done() && (c.peek() == 'Z' || c.peek() == '+' || c.peek() == '-') && !ReadZone(c, p)) {
                    return std::nullopt;
                }
                i += 1;
                continue;
            case 'z':
                if (!ReadZone(c, p) || p.zone != Parts::Offset) return std::nullopt;
                break;
            default: {
                std::string literal;
                const std::size_t next = AppendLiteral(f, i, literal);
                if (c.s.substr(c.i, literal.size()) != literal) return std::nullopt;
                c.i += literal.size();
                i = next;
                continue;
            }
        }
        i += n;
    }
    if (!c.done()) return std::nullopt;
    return Build(p);
}

}  // namespace engine
