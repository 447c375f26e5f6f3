/*
 * Checks the nickname tables and the random names drawn from the generator. The table test fixes
 * sizes, end entries and word lengths; the other two draw many names under a fixed seed and test
 * their form and how often each form occurs. The seed makes the draws repeatable, so adding or
 * reordering random calls in the generator can shift the measured shares.
 */
#include "game/progression/Leaderboard/NicknameGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/core/Random.h"

namespace {

TEST(NicknameGenerator, TablesAsListed) {
    EXPECT_EQ(NicknameGenerator::englishNicknames().size(), 310u);
    EXPECT_EQ(NicknameGenerator::latinRandom().size(), 100u);
    EXPECT_EQ(NicknameGenerator::randomEngNames().size(), 300u);
    const auto& w = NicknameGenerator::randomEngNames();
    // Duplicates belong to the table: removing the repeated "romy" entries would also break the
    // size of 300.
    EXPECT_EQ(std::count(w.begin(), w.end(), "romy"), 3);
    EXPECT_EQ(NicknameGenerator::englishNicknames().front(), "Echo");
    EXPECT_EQ(NicknameGenerator::englishNicknames().back(), "Sky Sentinel");
    EXPECT_EQ(w.back(), "wren");
    for (const auto* table : {&NicknameGenerator::englishNicknames(), &NicknameGenerator::latinRandom(), &w})
        for (const std::string& entry : *table) {
            // Splits each entry at whitespace. With three characters as the shortest word, a
            // one-character name in the shares test cannot be a whole table word.
            std::istringstream words(entry);
            for (std::string word; words >> word;) EXPECT_GE(word.size(), 3u) << entry;
        }
}

TEST(NicknameGenerator, AWordOfAnEntryLowerCase) {
    engine::Random::SeedScope seed(1);
    for (int i = 0; i < 500; ++i) {
        const std::string word = NicknameGenerator::GetPureEnglishNickname();
        EXPECT_EQ(word.find(' '), std::string::npos);
        EXPECT_TRUE(std::none_of(word.begin(), word.end(), [](char c) { return std::isupper(c); })) << word;
        EXPECT_NE(word, "storm bringer");
    }
}

TEST(NicknameGenerator, SharesOfTheDraws) {
    engine::Random::SeedScope seed(42);
    const int n = 20000;
    int players = 0, capitalised = 0, lowercase = 0, single = 0;
    for (int i = 0; i < n; ++i) {
        const std::string name = NicknameGenerator::GenerateName();
        // Numbered player names are counted and skipped, so the two letter-case shares are taken
        // over the remaining names only.
        if (std::regex_match(name, std::regex("Player[0-9]{7}"))) {
            ++players;
            continue;
        }
        ASSERT_FALSE(name.empty());
        if (std::isupper(static_cast<unsigned char>(name[0]))) ++capitalised;
        if (std::none_of(name.begin(), name.end(), [](char c) { return std::isupper(c); })) ++lowercase;
    }
    for (int i = 0; i < n; ++i)
        if (NicknameGenerator::GenerateNameStep1().size() == 1) ++single;
    EXPECT_NEAR(players / double(n), 0.25, 0.015);
    // About 15000 of the 20000 names are left here. The two shares add up to 1, which leaves
    // almost no room for a name that starts small but has a capital later.
    EXPECT_NEAR(capitalised / double(n - players), 0.82, 0.015);
    EXPECT_NEAR(lowercase / double(n - players), 0.18, 0.015);
    // Expects about 1000 single-character results in 20000, give or take 120, roughly four
    // standard deviations.
    EXPECT_NEAR(single / double(n), 0.05, 0.006);
}

}  // namespace
