#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A duration in 100-nanosecond ticks (the .NET unit), signed.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;  ///< 100-ns units; negative spans go backward.

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t t) : ticks(t) {}
    /// days:hours:minutes:seconds (each may be any size or sign; they are simply added).
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                milliseconds * TicksPerMillisecond) {}

    /// From a fractional count, rounded to the nearest tick and saturating at the 64-bit range.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    /// Whole days, toward zero (a span of -1.5 days has Days() == -1).
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    /// Hour component, -23..23, toward zero like Days().
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    [[nodiscard]] constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    [[nodiscard]] constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    [[nodiscard]] constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks) / TicksPerMillisecond;
    }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.02:03:04" or "00:00:01.5000000".
    [[nodiscard]] std::string ToString() const;
    /// .NET time-span format: "c", "g", "G", or custom with d, h, hh, m, mm, s, ss, f.., F.., '\'
    /// escapes and quoted text ("mm\\:ss" gives "01:05"; "hh\\h mm\\m"). Custom parts show magnitudes.
    [[nodiscard]] std::string ToString(std::string_view format) const;
};

/// Which clock a DateTime's ticks are on.
enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day as .NET ticks: 100 ns since 0001-01-01 00:00, proleptic
/// Gregorian, up to 9999-12-31 23:59:59.9999999, with a kind. Texts are culture-invariant.
///
/// No wall clock in game logic: "now" comes from an injected UTC clock (the system clock unless a
/// test or the headless runner sets one) and the local offset from an injected function (the
/// system's time zone unless set). Arithmetic saturates at MinValue / MaxValue instead of failing.
/// As in .NET, comparisons look at the ticks only, not the kind.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      ///< 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  ///< 1970-01-01 00:00

    /// The minimum date (0001-01-01 00:00), unspecified kind.
    constexpr DateTime() = default;
    /// From ticks, clamped to [0, MaxTicks].
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
    /// From calendar parts; none when a part is out of range (month 13, 30 February, hour 24...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    /// The current time from the injected UTC clock, kind Utc.
    static DateTime UtcNow();
    /// The current local time (UtcNow plus the local offset), kind Local.
    static DateTime Now();
    /// Today's local date at midnight, kind Local.
    static DateTime Today();

    /// Replaces the UTC clock; the function returns UTC ticks. An empty function restores the system clock.
    static void SetUtcClock(std::function<std::int64_t()> utcTicks);
    /// Replaces the local time zone; the function gives the offset from UTC (local = UTC + offset)
    /// at a UTC instant in ticks. An empty function restores the system's time zone.
    static void SetLocalOffset(std::function<TimeSpan(std::int64_t utcTicks)> offsetAt);
    /// A fixed local offset, e.g. TimeSpan(0, 3, 0, 0) for UTC+03:00.
    static void SetFixedLocalOffset(TimeSpan offset);
    /// The local offset at a UTC instant.
    static TimeSpan LocalOffsetAt(DateTime utc);

    [[nodiscard]] constexpr std::int64_t ticks() const { return ticks_; }
    [[nodiscard]] constexpr DateTimeKind kind() const { return kind_; }
    /// The same ticks with another kind (no conversion).
    [[nodiscard]] constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;  ///< 1..12
    [[nodiscard]] int Day() const;    ///< 1..31
    [[nodiscard]] constexpr int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    [[nodiscard]] constexpr int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    [[nodiscard]] constexpr int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    [[nodiscard]] constexpr int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    [[nodiscard]] enum DayOfWeek DayOfWeek() const;
    [[nodiscard]] int DayOfYear() const;  ///< 1..366
    /// Midnight of the same day, same kind.
    [[nodiscard]] constexpr DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    [[nodiscard]] constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    [[nodiscard]] DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
    [[nodiscard]] DateTime AddTicks(std::int64_t ticks) const;
    [[nodiscard]] DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    [[nodiscard]] DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    [[nodiscard]] DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    [[nodiscard]] DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    /// Calendar months; the day is cut to the month's length (31 January + 1 month = 28/29 February).
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// Local kind becomes UTC; Utc stays; Unspecified is taken as local.
    [[nodiscard]] DateTime ToUniversalTime() const;
    /// Utc and Unspecified become local (Unspecified is taken as UTC); Local stays.
    [[nodiscard]] DateTime ToLocalTime() const;

    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.ticks); }
    DateTime operator+(TimeSpan s) const { return AddTicks(s.ticks); }
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    /// The invariant default text, "MM/dd/yyyy HH:mm:ss" (e.g. "05/01/2024 13:45:12").
    [[nodiscard]] std::string ToString() const;
    /// .NET date format. Standard: "d" MM/dd/yyyy, "D" dddd, dd MMMM yyyy, "t" HH:mm, "T" HH:mm:ss,
    /// "g", "G", "f", "F", "M", "Y", "s" (sortable), "u" (universal, ends in Z), "o"/"O" (round trip:
    /// 2024-05-01T13:45:12.1234567+03:00, Z for Utc, no suffix for Unspecified). Custom: yyyy yy y,
    /// MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f.. F.. (up to 7), tt t, K, zzz zz z, with
    /// quoted text and '\' escapes. ':' and '/' are literal.
    [[nodiscard]] std::string ToString(std::string_view format) const;

    /// Reads ISO 8601 ("2024-05-01", "2024-05-01T13:45", "...:12.1234567", with "Z", "+03:00" or
    /// "+0300") and the invariant "MM/dd/yyyy HH:mm:ss" family ("5/1/2024 1:45:12 PM", date only).
    /// "Z" gives kind Utc; an offset is converted to local time, kind Local; no zone, Unspecified.
    /// None when the text is not a valid date.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads text written with a custom format (the specifiers of ToString; "o" and "s" too).
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
