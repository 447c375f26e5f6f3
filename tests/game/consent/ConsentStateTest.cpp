/*
 * Checks how consent answers and accepted versions are kept in Prefs. The tests write through the
 * context and read the raw keys, or the other way round, so both the key names and the stored text
 * are fixed here. SetNow supplies the time, which lets the age limit be tested to the second.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/consent/UserConsentContext.h"
#include "tests/game/consent/ConsentFixture.h"

using engine::io::Prefs;

namespace {

class ConsentStateTest : public consent_test::ConsentFixture {
protected:
    UserConsentContext context_{ConsentVersion{6, 0, 2}};
};

TEST_F(ConsentStateTest, FormAnswerCountsForThirtyDays) {
    struct Case {
        const char* stored;
        int y, mo, d, h, mi, s;
        bool shown;
    };
    // The limit is exclusive: 15 March 14:05:09 plus 30 days is 14 April 14:05:09, and at that
    // second the answer no longer counts.
    for (const Case& c : {Case{"03/15/2024 14:05:09", 2024, 4, 10, 12, 0, 0, true},   // about 25.9 days
                          Case{"03/15/2024 14:05:09", 2024, 4, 14, 14, 5, 8, true},   // one second short of 30
                          Case{"03/15/2024 14:05:09", 2024, 4, 14, 14, 5, 9, false},  // exactly 30 days
                          Case{"03/15/2024 14:05:09", 2024, 4, 14, 14, 5, 10, false},
                          Case{"04/10/2024 12:00:00", 2024, 4, 10, 12, 0, 0, true},  // just answered
                          Case{"", 2024, 4, 10, 12, 0, 0, false}}) {
        SetNow(c.y, c.mo, c.d, c.h, c.mi, c.s);
        // A row without text tests a missing key; the delete also clears what the row before left.
        if (*c.stored)
            Prefs::SetString("conscmp", c.stored);
        else
            Prefs::DeleteKey("conscmp");
        EXPECT_EQ(context_.CmpEverShown(), c.shown)
            << c.stored << " at " << c.mo << "/" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    }
}

TEST_F(ConsentStateTest, UnreadableAnswerIsDeletedAndCountsAsNeverAnswered) {
    Prefs::SetString("conscmp", "yesterday-ish");
    // The read itself deletes the bad text, so it has to come before the key check.
    EXPECT_FALSE(context_.CmpEverShown());
    EXPECT_FALSE(Prefs::HasKey("conscmp"));
}

TEST_F(ConsentStateTest, AnswerIsStoredAsInvariantUtcTextAndSaved) {
    SetNow(2024, 3, 15, 14, 5, 9);
    context_.SetCmpAnswered();
    EXPECT_EQ(Prefs::GetString("conscmp"), "03/15/2024 14:05:09");
    Prefs::Reload();  // the write was saved, not only kept in memory
    EXPECT_EQ(Prefs::GetString("conscmp"), "03/15/2024 14:05:09");
    EXPECT_TRUE(context_.CmpEverShown());
    context_.ResetCmpAnswered();
    EXPECT_FALSE(Prefs::HasKey("conscmp"));
}

TEST_F(ConsentStateTest, TermsVersionMatchesOnlyItsExactText) {
    EXPECT_FALSE(context_.IsTermsPrivacyVersionMatch({1, 0}));  // nothing accepted yet
    context_.SaveTermsPrivacyVersion({1, 0});
    EXPECT_EQ(Prefs::GetString("constpver"), "1.0");
    EXPECT_TRUE(context_.IsTermsPrivacyVersionMatch({1, 0}));
    // The comparison is not numeric: "1.0" and "1.0.0" differ though the extra part is zero.
    EXPECT_FALSE(context_.IsTermsPrivacyVersionMatch({1, 0, 0}));
    EXPECT_FALSE(context_.IsTermsPrivacyVersionMatch({1, 1}));
}

TEST_F(ConsentStateTest, TermsConsentAndVersionKeys) {
    EXPECT_FALSE(context_.GdprEverAnswered());
    context_.SetGdprConsent(true);
    EXPECT_EQ(Prefs::GetInt("cons"), 1);
    EXPECT_TRUE(context_.GdprConsent());
    context_.SetGdprConsent(false);
    // Refusing removes the key instead of storing 0, so it reads like no answer at all.
    EXPECT_FALSE(Prefs::HasKey("cons"));
    EXPECT_FALSE(context_.GdprEverAnswered());
    context_.SaveVersionOfQuillonAsCurrent();
    EXPECT_EQ(Prefs::GetString("consver"), "6.0.2");
    context_.SetAttAnswered();
    EXPECT_TRUE(context_.AttEverAnswered());
}

TEST(ConsentVersionTest, ParsesTheSettingsForms) {
    ConsentVersion v;
    EXPECT_TRUE(v.Parse("1.1"));
    EXPECT_EQ(v.ToString(), "1.1");
    EXPECT_TRUE(v.Parse("6.0.2"));
    EXPECT_EQ(v.ToString(), "6.0.2");
    // Two or three numeric parts are accepted; an empty part, a letter or a fourth part is not.
    for (const char* bad : {"", "1.", ".1", "1.a", "1.2.3.4"}) EXPECT_FALSE(v.Parse(bad)) << bad;
}

}  // namespace
