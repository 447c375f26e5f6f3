#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/math/Numbers.h"

using namespace engine;

TEST(NumberText, FloatDefaultIsShortestRoundTrip) {
    struct Case {
        float value;
        std::string_view text;
    };
    for (auto [value, text] :
         {Case{1.1f, "1.1"}, Case{2.0f, "2"}, Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{-3.25f, "-3.25"},
          Case{0.1f + 0.2f, "0.3"}, Case{1.0f / 3.0f, "0.33333334"}, Case{100.0f, "100"}, Case{-60.0f, "-60"},
          Case{1234567.0f, "1234567"}, Case{12345678.0f, "12345678"}, Case{1e7f, "1E+07"}, Case{1.5e10f, "1.5E+10"},
          Case{0.0001f, "0.0001"}, Case{0.00005f, "5E-05"}, Case{1e-10f, "1E-10"},
          Case{std::numeric_limits<float>::infinity(), "Infinity"},
          Case{-std::numeric_limits<float>::infinity(), "-Infinity"},
          Case{std::numeric_limits<float>::quiet_NaN(), "NaN"}}) {
        EXPECT_EQ(FormatFloat(value), text) << text;
        if (std::isfinite(value)) {
            EXPECT_EQ(ParseFloat(FormatFloat(value)), value) << text;
        }
    }
    EXPECT_EQ(FormatDouble(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FormatDouble(1e15), "1E+15");
    EXPECT_EQ(FormatDouble(123456789012345.0), "123456789012345");
}

TEST(NumberText, FixedFormatsRoundHalfAwayFromZeroOnTheFloatsDigits) {
    struct Case {
        float value;
        std::string_view format, text;
    };
    for (auto [value, format, text] :
         {Case{1.5f, "0.00", "1.50"},        Case{2.675f, "0.00", "2.68"},    Case{0.125f, "0.00", "0.13"},
          Case{-0.125f, "0.00", "-0.13"},    Case{-0.001f, "0.00", "0.00"},   Case{1.005f, "F2", "1.01"},
          Case{12.5f, "F1", "12.5"},         Case{0.05f, "F1", "0.1"},        Case{2.5f, "F0", "3"},
          Case{99.996f, "F2", "100.00"},     Case{3.0f, "F", "3.00"},         Case{1234567.0f, "N0", "1,234,567"},
          Case{1234.5f, "N1", "1,234.5"},    Case{0.5f, "#.##", ".5"},        Case{0.0f, "#", ""},
          Case{7.0f, "0.##", "7"},           Case{7.25f, "0.0#", "7.25"},     Case{12.0f, "000", "012"},
          Case{0.256f, "0%", "26%"},         Case{1500.0f, "#,##0", "1,500"}, Case{5.0f, "+0;-0;0", "+5"},
          Case{-5.0f, "+0;-0;0", "-5"},      Case{0.0f, "+0;-0;0", "0"},      Case{3.14159f, "E2", "3.14E+000"},
          Case{12345.0f, "G3", "1.23E+04"},  Case{1.1f, "R", "1.1"},          Case{1.1f, "", "1.1"},
          Case{2.0f, "'x'0.0' m'", "x2.0 m"}}) {
        EXPECT_EQ(FormatNumber(value, format), text) << value << " " << format;
    }
    EXPECT_EQ(FormatNumber(2.675, "0.00"), "2.68");
    EXPECT_EQ(FormatVector(Vector3(12.5f, 0.0f, -3.25f)), "(12.50, 0.00, -3.25)");
    EXPECT_EQ(FormatVector(Vector2(1, -0.004f), 1), "(1.0, 0.0)");
}

TEST(NumberText, IntegerFormats) {
    struct Case {
        int value;
        std::string_view format, text;
    };
    for (auto [value, format, text] :
         {Case{7, "D2", "07"}, Case{123, "D2", "123"}, Case{-5, "D3", "-005"}, Case{0, "D", "0"}, Case{255, "X", "FF"},
          Case{255, "x4", "00ff"}, Case{-1, "X", "FFFFFFFF"}, Case{1234567, "N0", "1,234,567"}, Case{5, "F2", "5.00"},
          Case{42, "", "42"}, Case{-42, "G", "-42"}, Case{1500, "#,##0.00", "1,500.00"}, Case{5, "00.0", "05.0"}}) {
        EXPECT_EQ(FormatNumber(value, format), text) << value << " " << format;
    }
    EXPECT_EQ(FormatNumber(std::int64_t{638500000000000000}, ""), "638500000000000000");
}

TEST(NumberText, ParsesFloatsWithAPointWhateverTheLocale) {
    struct Case {
        std::string_view text;
        std::optional<float> value;
    };
    for (auto [text, value] : {Case{"1.5", 1.5f},
                               Case{" 0.7 ", 0.7f},
                               Case{"-.5", -0.5f},
                               Case{"+2", 2.0f},
                               Case{"5.", 5.0f},
                               Case{"1e3", 1000.0f},
                               Case{"2.5E-1", 0.25f},
                               Case{"0", 0.0f},
                               Case{"1e39", std::numeric_limits<float>::infinity()},
                               Case{"1e-50", 0.0f},
                               Case{"Infinity", std::numeric_limits<float>::infinity()},
                               Case{"0,56", std::nullopt},
                               Case{"1,000", std::nullopt},
                               Case{"", std::nullopt},
                               Case{" ", std::nullopt},
                               Case{".", std::nullopt},
                               Case{"1e", std::nullopt},
                               Case{"abc", std::nullopt},
                               Case{"1.5f", std::nullopt},
                               Case{"0x10", std::nullopt},
                               Case{"--1", std::nullopt},
                               Case{"1 2", std::nullopt}}) {
        EXPECT_EQ(ParseFloat(text), value) << "'" << text << "'";
    }
    EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
    EXPECT_EQ(ParseFloatPointOrComma("0,56"), 0.56f);
    EXPECT_EQ(ParseFloatPointOrComma("0.56"), 0.56f);
    EXPECT_EQ(ParseFloatPointOrComma("1,2,3"), std::nullopt);
    EXPECT_EQ(ParseDouble("0.1"), 0.1);
}

TEST(NumberText, ParsesIntegersAndReportsFailure) {
    struct Case {
        std::string_view text;
        std::optional<int> value;
    };
    for (auto [text, value] :
         {Case{"42", 42}, Case{" -7 ", -7}, Case{"+3", 3}, Case{"05", 5}, Case{"2147483647", INT32_MAX},
          Case{"-2147483648", INT32_MIN}, Case{"2147483648", std::nullopt}, Case{"99999999999", std::nullopt},
          Case{"1.0", std::nullopt}, Case{"", std::nullopt}, Case{"-", std::nullopt}, Case{"1_2", std::nullopt},
          Case{"ab", std::nullopt}, Case{"- 1", std::nullopt}}) {
        EXPECT_EQ(ParseInt(text), value) << "'" << text << "'";
    }
    EXPECT_EQ(ParseInt64("638500000000000000"), std::int64_t{638500000000000000});
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(NumberText, CompositeFormatting) {
    EXPECT_EQ(Format("{0:D2}h {1:D2}m", 7, 5), "07h 05m");
    EXPECT_EQ(Format("{0}{1} {2}{3}", 3, "d", 4, "h"), "3d 4h");
    EXPECT_EQ(Format("url={0} http={1} ok={2}", std::string("a/b"), 404, false), "url=a/b http=404 ok=False");
    EXPECT_EQ(Format("[{0,5}|{0,-5}]", 42), "[   42|42   ]");
    EXPECT_EQ(Format("{0:0.00} {1}", 1.5f, 2.0), "1.50 2");
    EXPECT_EQ(Format("{{literal}} {0}", 1), "{literal} 1");
    // Broken items are kept as written rather than failing the whole text.
    EXPECT_EQ(Format("{1} {x} {0", 9), "{1} {x} {0");
    EXPECT_EQ(Format("no items"), "no items");
}
