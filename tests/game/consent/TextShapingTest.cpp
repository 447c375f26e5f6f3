#include <gtest/gtest.h>

#include "game/consent/ArabicFixer.h"
#include "game/consent/ArabicTable.h"
#include "game/consent/TextRtlConverter.h"
#include "game/consent/UnicodeToKruti.h"
#include "game/consent/UserConsentLanguage.h"

namespace {

TEST(TextShapingTest, ArabicLettersJoinAndRunRightToLeft) {
    struct Case {
        const char* name;
        const char* text;
        const char* shaped;
    };
    for (const Case& c : {
             // Ba Ya Ta: initial, medial, final, in reversed order.
             Case{"three joining letters", "\u0628\u064A\u062A", "\uFE96\uFEF4\uFE91"},
             // Lam Alef at the start of a word: one ligature, the Alef gone.
             Case{"lam-alef", "\u0644\u0627", "\uFEFB"},
             // Lam Alef after a joining letter takes the final ligature form.
             Case{"lam-alef joined", "\u0628\u0644\u0627", "\uFEFC\uFE91"},
             // Seen Waw Ba: Ba after the non-joining Waw at the end of the word stays plain.
             Case{"after waw", "\u0633\u0648\u0628", "\u0628\uFEEE\uFEB3"},
             // A Latin word keeps its reading order inside the reversed line.
             Case{"latin run", "\u0628\u064A\u062A OK", "OK \uFE96\uFEF4\uFE91"},
             // Digits become Arabic-Indic digits, left to right.
             Case{"digits", "123", "\u0661\u0662\u0663"},
             // Vowel marks are dropped.
             Case{"vowel marks", "\u0628\u064E\u064A\u062A", "\uFE96\uFEF4\uFE91"},
             // Lines stay in their order, each shaped alone.
             Case{"two lines", "\u0628\u064A\u062A\n\u0644\u0627", "\uFE96\uFEF4\uFE91\n\uFEFB"},
         }) {
        EXPECT_EQ(ArabicFixer::Fix(c.text, false, true), c.shaped) << c.name;
    }
    EXPECT_EQ(ArabicTable::ArabicMapper().Convert(u'\u0649'), u'\uFBFC');  // Alef Maksura: the Farsi Yeh form
    EXPECT_EQ(ArabicTable::ArabicMapper().Convert(u'x'), u'x');
}

TEST(TextShapingTest, HebrewIsReversed) {
    EXPECT_EQ(TextRtlConverter::SwitchRTL("\u05E9\u05DC\u05D5\u05DD"), "\u05DD\u05D5\u05DC\u05E9");
    EXPECT_EQ(TextRtlConverter::SwitchRTL("ab cd"), "dc ba");
    EXPECT_EQ(TextRtlConverter::SwitchRTL(""), "");
}

TEST(TextShapingTest, HindiBecomesKrutiDev) {
    struct Case {
        const char* text;
        const char* kruti;
    };
    for (const Case& c : {
             Case{"\u0915\u093F", "fd"},                              // ki: the short i goes first
             Case{"\u092A\u094D\u0930\u093F", "f\u00E7"},             // pri: in front of the whole conjunct
             Case{"\u0927\u0930\u094D\u092E", "/keZ"},                // dharma: the reph after its syllable
             Case{"\u0915\u093C", "d"},                               // ka + nukta: the precomposed letter
             Case{"\u0905\u0928\u0941\u092E\u0924\u093F", "vuqefr"},  // anumati
             Case{"\u0915\u0964", "dA"},                              // danda
             Case{"'\u0915'", "^d*"},                                 // paired quotation marks
             // Texts the table was not written for must still convert without failing.
             Case{"'\u0915", "^d"},              // an unpaired quotation mark
             Case{"\u093F\u0915", "fd"},         // a short i with nothing before it
             Case{"\u0915\u0930\u094D", "d Z"},  // a reph at the very end
         }) {
        EXPECT_EQ(UnicodeToKruti::Convert(c.text), c.kruti) << c.text;
    }
    EXPECT_EQ(UnicodeToKruti::array_one().size(), 170u);
    EXPECT_EQ(UnicodeToKruti::array_two().size(), 170u);
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(U"abab", U"b", U"x"), U"axab");
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(U"abab", U"z", U"x"), U"abab");
}

TEST(TextShapingTest, ArabicDescriptionBreaksLinesOnlyWhereItCan) {
    UserConsentLanguage ar;
    ar.languageIso = "ar";
    // A line break one before the company name; the lines then go bottom-up.
    ar.GDPRDescription = "<companyname> \u0628\u064A\u062A";
    EXPECT_EQ(ar.Description("Acme", false), " Acme\n\uFE96\uFEF4\uFE91\n");
    // The company name at the very start of the shaped line and no unjoined Tah: no position to
    // break at, so the text comes out as one line.
    ar.GDPRDescription = "\u0628\u064A\u062A <companyname>";
    EXPECT_EQ(ar.Description("Acme", false), "Acme \uFE96\uFEF4\uFE91\n");
    // Empty company name and empty text.
    ar.GDPRDescription = "";
    EXPECT_EQ(ar.Description("", false), "\n");
}

}  // namespace
