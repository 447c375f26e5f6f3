#include <gtest/gtest.h>

#include <climits>
#include <string_view>

#include "game/foundation/NumberFormattingUtils.h"

TEST(NumberFormattingUtils, CompactTextOfIntegers) {
    struct Case {
        int value;
        std::string_view text;
    };
    for (auto [value, text] :
         {Case{0, "0"}, Case{9'999, "9999"}, Case{-9'999, "-9999"}, Case{10'000, "10.00k"}, Case{-10'000, "-10.00k"},
          Case{12'345, "12.35k"}, Case{-12'345, "-12.35k"}, Case{99'999, "100.0k"}, Case{999'999, "1000k"},
          Case{1'234'567, "1235k"}, Case{9'999'499, "9999k"}, Case{9'999'500, "10.00m"}, Case{-9'999'500, "-10.00m"},
          Case{12'345'678, "12.35m"}, Case{123'456'789, "123.5m"}, Case{2'000'000'000, "2000m"}, Case{INT_MAX, "2147m"},
          Case{INT_MIN, "-2147m"}}) {
        EXPECT_EQ(NumberFormattingUtils::FormatToRoundString(value), text) << value;
    }
}

TEST(NumberFormattingUtils, FloatsRoundHalfToEvenFirst) {
    struct Case {
        float value;
        std::string_view text;
    };
    for (auto [value, text] : {Case{9'999.5f, "10.00k"}, Case{9'999.4f, "9999"}, Case{2.5f, "2"}, Case{3.5f, "4"},
                               Case{-2.5f, "-2"}, Case{0.49f, "0"}, Case{1e12f, "2147m"}, Case{-1e12f, "-2147m"}}) {
        EXPECT_EQ(NumberFormattingUtils::FormatToRoundString(value), text) << value;
    }
}
