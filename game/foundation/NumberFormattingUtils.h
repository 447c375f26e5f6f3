#pragma once
#include <string>

/// Compact number text of the money counters, the reward-fly effect, the shop and the
/// leaderboard: 9999, 12.35k, 1235k, 10.00m. Always a point as the decimal separator.
class NumberFormattingUtils {
public:
    NumberFormattingUtils() = delete;

    /// Up to 9999 in magnitude the plain integer; below 9999500 thousands with "k", from there
    /// millions with "m", each with 4 minus the digit count of the rounded value as decimals.
    static std::string FormatToRoundString(int x);
    /// Rounds `x` to the nearest integer, ties to even, then formats it as the int form does.
    static std::string FormatToRoundString(float x);
};
