#include <gtest/gtest.h>

#include <string_view>

#include "engine/math/DateTime.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// Fixes "now" and the local zone, and puts the system ones back afterwards.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 2024-05-01 10:45:12.1234567 UTC, local zone UTC+03:00.
        now_ = DateTime::FromParts(2024, 5, 1, 10, 45, 12, 0, DateTimeKind::Utc)->ticks() + 1234567;
        DateTime::SetUtcClock([this] { return now_; });
        DateTime::SetFixedLocalOffset(TimeSpan(0, 3, 0, 0));
    }
    void TearDown() override {
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset({});
    }
    std::int64_t now_ = 0;
};

}  // namespace

TEST_F(DateTimeTest, NowComesFromTheInjectedClockAndZone) {
    EXPECT_EQ(DateTime::UtcNow().ticks(), 638'501'571'121'234'567);  // .NET ticks of that instant
    EXPECT_EQ(std::to_string(DateTime::UtcNow().ticks()), "638501571121234567");
    EXPECT_EQ(DateTime::UtcNow().kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().ToString(), "05/01/2024 13:45:12");
    EXPECT_EQ(DateTime::Now().kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today().ToString("o"), "2024-05-01T00:00:00.0000000+03:00");
    now_ += TimeSpan(0, 10, 30, 0).ticks;  // 21:15 UTC is already the next local day
    EXPECT_EQ(DateTime::Today().ToString("yyyy-MM-dd"), "2024-05-02");
}

TEST_F(DateTimeTest, FormatsInvariantAndRoundTripTexts) {
    const DateTime local = DateTime::Now();
    const DateTime utc = DateTime::UtcNow();
    const DateTime plain = utc.WithKind(DateTimeKind::Unspecified);
    struct Case {
        DateTime value;
        std::string_view format, text;
    };
    for (auto [value, format, text] :
         {Case{local, "o", "2024-05-01T13:45:12.1234567+03:00"}, Case{utc, "o", "2024-05-01T10:45:12.1234567Z"},
          Case{plain, "o", "2024-05-01T10:45:12.1234567"}, Case{local, "yyyy-MM-dd", "2024-05-01"},
          Case{local, "MM/dd/yyyy HH:mm:ss", "05/01/2024 13:45:12"}, Case{local, "G", "05/01/2024 13:45:12"},
          Case{local, "d", "05/01/2024"}, Case{local, "s", "2024-05-01T13:45:12"},
          Case{utc, "u", "2024-05-01 10:45:12Z"}, Case{local, "dddd, MMM d", "Wednesday, May 1"},
          Case{local, "h:mm tt", "1:45 PM"}, Case{local, "HH:mm:ss.fff", "13:45:12.123"},
          Case{local.Date(), "HH:mm:ss.FFF", "00:00:00"}, Case{local, "zzz", "+03:00"},
          Case{DateTime::MinValue(), "", "01/01/0001 00:00:00"}}) {
        EXPECT_EQ(value.ToString(format), text) << format;
    }
}

TEST_F(DateTimeTest, ParseKeepsTheStatedZoneKind) {
    struct Case {
        std::string_view text;
        DateTimeKind kind;
        std::string_view roundTrip;
    };
    for (auto [text, kind, roundTrip] :
         {Case{"2024-05-01T13:45:12.1234567+03:00", DateTimeKind::Local, "2024-05-01T13:45:12.1234567+03:00"},
          // Another offset is converted to the local zone.
          Case{"2024-05-01T12:45:12.1234567+02:00", DateTimeKind::Local, "2024-05-01T13:45:12.1234567+03:00"},
          Case{"2024-05-01T10:45:12.1234567Z", DateTimeKind::Utc, "2024-05-01T10:45:12.1234567Z"},
          Case{"2024-05-01T10:45:12", DateTimeKind::Unspecified, "2024-05-01T10:45:12.0000000"},
          Case{"2024-05-01", DateTimeKind::Unspecified, "2024-05-01T00:00:00.0000000"},
          Case{"2024-05-01T10:45:12.5-0130", DateTimeKind::Local, "2024-05-01T15:15:12.5000000+03:00"},
          Case{"05/01/2024 13:45:12", DateTimeKind::Unspecified, "2024-05-01T13:45:12.0000000"},
          Case{"5/1/2024 1:45:12 PM", DateTimeKind::Unspecified, "2024-05-01T13:45:12.0000000"},
          Case{"01/01/0001 00:00:00", DateTimeKind::Unspecified, "0001-01-01T00:00:00.0000000"}}) {
        const auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->kind(), kind) << text;
        EXPECT_EQ(parsed->ToString("o"), roundTrip) << text;
    }
    const DateTime now = DateTime::Now();
    EXPECT_EQ(DateTime::Parse(now.ToString("o"))->ticks(), now.ticks());
    EXPECT_EQ(DateTime::Parse(now.ToString())->ticks(), now.ticks() - now.ticks() % TimeSpan::TicksPerSecond);
}

TEST_F(DateTimeTest, RejectsTextThatIsNotADate) {
    for (std::string_view text : {"", "yesterday", "2024-13-01", "2024-02-30", "2023-02-29T00:00:00",
                                  "2024-05-01T25:00:00", "2024-05-01T10:45:12+03:00junk", "13/01/2024 00:00:00",
                                  "2024-05-01T10:60", "0000-01-01", "5/1/2024 13:45:12 PM"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_TRUE(DateTime::Parse("2024-02-29"));
    EXPECT_EQ(DateTime::ParseExact("2024-05-01", "yyyy-MM-dd")->ToString("d"), "05/01/2024");
    EXPECT_FALSE(DateTime::ParseExact("2024-5-01", "yyyy-MM-dd"));
    EXPECT_FALSE(DateTime::ParseExact("2024-05-01 ", "yyyy-MM-dd"));
}

TEST_F(DateTimeTest, SpansAndArithmetic) {
    const DateTime closed = DateTime::UtcNow();
    now_ += TimeSpan(0, 23, 59, 59).ticks;
    EXPECT_EQ((DateTime::UtcNow() - closed).Days(), 0);  // not yet one whole day
    now_ += TimeSpan::TicksPerSecond;
    EXPECT_EQ((DateTime::UtcNow() - closed).Days(), 1);
    EXPECT_EQ((closed - DateTime::UtcNow()).Days(), -1);

    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26 + 3 / 60.0 + 4.5 / 3600.0);
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(65).ToString("mm\\:ss"), "01:05");
    EXPECT_EQ(TimeSpan(0, 7, 5, 0).ToString("hh'h 'mm'm'"), "07h 05m");
    EXPECT_EQ((-TimeSpan(0, 0, 1, 30)).ToString(), "-00:01:30");

    const DateTime jan31 = *DateTime::FromParts(2024, 1, 31, 12, 0, 0);
    EXPECT_EQ(jan31.AddDays(1).ToString("yyyy-MM-dd"), "2024-02-01");
    EXPECT_EQ(jan31.AddDays(-31).ToString("yyyy-MM-dd"), "2023-12-31");
    EXPECT_EQ(jan31.AddMonths(1).ToString("yyyy-MM-dd"), "2024-02-29");
    EXPECT_EQ(jan31.AddDays(0.5).ToString("G"), "02/01/2024 00:00:00");
    EXPECT_EQ(jan31.DayOfWeek(), engine::DayOfWeek::Wednesday);
    EXPECT_EQ(jan31.Date().AddDays(1) - jan31.Date(), TimeSpan(1, 0, 0, 0));
    // Arithmetic saturates at the ends of the calendar instead of failing.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
}

TEST_F(DateTimeTest, ZoneConversionsFollowTheOffsetFunction) {
    // A zone that moves from +01:00 to +02:00 at 2024-03-31 01:00 UTC.
    const std::int64_t change = DateTime::FromParts(2024, 3, 31, 1, 0, 0)->ticks();
    DateTime::SetLocalOffset([change](std::int64_t utc) { return TimeSpan(0, utc < change ? 1 : 2, 0, 0); });
    const DateTime before = *DateTime::FromParts(2024, 3, 31, 0, 30, 0, 0, DateTimeKind::Utc);
    const DateTime after = before.AddHours(1);
    EXPECT_EQ(before.ToLocalTime().ToString("o"), "2024-03-31T01:30:00.0000000+01:00");
    EXPECT_EQ(after.ToLocalTime().ToString("o"), "2024-03-31T03:30:00.0000000+02:00");
    EXPECT_EQ(after.ToLocalTime().ToUniversalTime(), after);
    EXPECT_EQ(before.ToLocalTime().ToUniversalTime(), before);
}
