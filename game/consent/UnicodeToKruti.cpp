/*
 * Turns Hindi text in Unicode into the character codes of the Kruti Dev font, which stores glyphs
 * in the order they are drawn. Convert pairs straight quotes, joins nukta letters, moves the short
 * i and the reph to where they are drawn, and only then replaces each row of array_one by the same
 * row of array_two. That order is needed: the moves look for Devanagari characters that the tables
 * remove, and the tables emit quote characters that the pairing would take for punctuation. The
 * two tables are the only lasting state.
 */
#include "game/consent/UnicodeToKruti.h"

#include <string_view>

#include "game/consent/ConsentText.h"

// Kruti Dev 010 rows: punctuation and digits, nukta letters, conjuncts, ra with u signs and the
// subscript r, independent vowels, half and full consonants, vowel signs, the virama last.
const std::vector<std::u32string>& UnicodeToKruti::array_one() {
    // Row i becomes row i of array_two, and the rows run one after another over the same text, so
    // a row added or moved here must be added or moved there too. ASCII sources stand first
    // because later rows emit the same characters as glyphs: counting from 0, row 16 turns a comma
    // into ] before row 87 turns U+090F into a comma. The full stop (row 17) comes after the
    // hyphen (row 12); the other way round it would become - and then &.
    static const std::vector<std::u32string> rows = {U"\u2018",
                                                     U"\u2019",
                                                     U"\u201C",
                                                     U"\u201D",
                                                     U"(",
                                                     U")",
                                                     U"{",
                                                     U"}",
                                                     U"=",
                                                     U"\u0965",
                                                     U"\u0964",
                                                     U"?",
                                                     U"-",
                                                     U"\u00B5",
                                                     U"\u0970",
                                                     U"\u0950",
                                                     U",",
                                                     U".",
                                                     U"\u094D ",
                                                     U"\u0966",
                                                     U"\u0967",
                                                     U"\u0968",
                                                     U"\u0969",
                                                     U"\u096A",
                                                     U"\u096B",
                                                     U"\u096C",
                                                     U"\u096D",
                                                     U"\u096E",
                                                     U"\u096F",
                                                     U"\u095E\u094D",
                                                     U"\u0958",
                                                     U"\u0959",
                                                     U"\u095A",
                                                     U"\u095B\u094D",
                                                     U"\u095B",
                                                     U"\u095C",
                                                     U"\u095D",
                                                     U"\u095E",
                                                     U"\u095F",
                                                     U"\u0931",
                                                     U"\u0929",
                                                     U"\u0924\u094D\u0924\u094D",
                                                     U"\u0924\u094D\u0924",
                                                     U"\u0915\u094D\u0924",
                                                     U"\u0926\u0943",
                                                     U"\u0915\u0943",
                                                     U"\u0939\u094D\u0928",
                                                     U"\u0939\u094D\u092F",
                                                     U"\u0939\u0943",
                                                     U"\u0939\u094D\u092E",
                                                     U"\u0939\u094D\u0930",
                                                     U"\u0939\u094D",
                                                     U"\u0926\u094D\u0926",
                                                     U"\u0915\u094D\u0937\u094D",
                                                     U"\u0915\u094D\u0937",
                                                     U"\u0924\u094D\u0930\u094D",
                                                     U"\u0924\u094D\u0930",
                                                     U"\u091C\u094D\u091E",
                                                     U"\u091B\u094D\u092F",
                                                     U"\u091F\u094D\u092F",
                                                     U"\u0920\u094D\u092F",
                                                     U"\u0921\u094D\u092F",
                                                     U"\u0922\u094D\u092F",
                                                     U"\u0926\u094D\u092F",
                                                     U"\u0926\u094D\u0935",
                                                     U"\u0936\u094D\u0930",
                                                     U"\u091F\u094D\u0930",
                                                     U"\u0921\u094D\u0930",
                                                     U"\u0922\u094D\u0930",
                                                     U"\u091B\u094D\u0930",
                                                     U"\u0915\u094D\u0930",
                                                     U"\u092B\u094D\u0930",
                                                     U"\u0926\u094D\u0930",
                                                     U"\u092A\u094D\u0930",
                                                     U"\u0917\u094D\u0930",
                                                     U"\u0930\u0941",
                                                     U"\u0930\u0942",
                                                     U"\u094D\u0930",
                                                     U"\u0913",
                                                     U"\u0914",
                                                     U"\u0906",
                                                     U"\u0905",
                                                     U"\u0908",
                                                     U"\u0907",
                                                     U"\u0909",
                                                     U"\u090A",
                                                     U"\u0910",
                                                     U"\u090F",
                                                     U"\u090B",
                                                     U"\u0915\u094D",
                                                     U"\u0915",
                                                     U"\u0915\u094D\u0915",
                                                     U"\u0916\u094D",
                                                     U"\u0916",
                                                     U"\u0917\u094D",
                                                     U"\u0917",
                                                     U"\u0918\u094D",
                                                     U"\u0918",
                                                     U"\u0919",
                                                     U"\u091A\u0948",
                                                     U"\u091A\u094D",
                                                     U"\u091A",
                                                     U"\u091B",
                                                     U"\u091C\u094D",
                                                     U"\u091C",
                                                     U"\u091D\u094D",
                                                     U"\u091D",
                                                     U"\u091E",
                                                     U"\u091F\u094D\u091F",
                                                     U"\u091F\u094D\u0920",
                                                     U"\u091F",
                                                     U"\u0920",
                                                     U"\u0921\u094D\u0921",
                                                     U"\u0921\u094D\u0922",
                                                     U"\u0921",
                                                     U"\u0922",
                                                     U"\u0923\u094D",
                                                     U"\u0923",
                                                     U"\u0924\u094D",
                                                     U"\u0924",
                                                     U"\u0925\u094D",
                                                     U"\u0925",
                                                     U"\u0926\u094D\u0927",
                                                     U"\u0926",
                                                     U"\u0927\u094D",
                                                     U"\u0927",
                                                     U"\u0928\u094D",
                                                     U"\u0928",
                                                     U"\u092A\u094D",
                                                     U"\u092A",
                                                     U"\u092B\u094D",
                                                     U"\u092B",
                                                     U"\u092C\u094D",
                                                     U"\u092C",
                                                     U"\u092D\u094D",
                                                     U"\u092D",
                                                     U"\u092E\u094D",
                                                     U"\u092E",
                                                     U"\u092F\u094D",
                                                     U"\u092F",
                                                     U"\u0930",
                                                     U"\u0932\u094D",
                                                     U"\u0932",
                                                     U"\u0933",
                                                     U"\u0935\u094D",
                                                     U"\u0935",
                                                     U"\u0936\u094D",
                                                     U"\u0936",
                                                     U"\u0937\u094D",
                                                     U"\u0937",
                                                     U"\u0938\u094D",
                                                     U"\u0938",
                                                     U"\u0939",
                                                     U"\u0911",
                                                     U"\u0949",
                                                     U"\u094B",
                                                     U"\u094C",
                                                     U"\u093E",
                                                     U"\u0940",
                                                     U"\u0941",
                                                     U"\u0942",
                                                     U"\u0943",
                                                     U"\u0947",
                                                     U"\u0948",
                                                     U"\u0902",
                                                     U"\u0901",
                                                     U"\u0903",
                                                     U"\u0945",
                                                     U"\u093D",
                                                     U"\u094D"};
    // Order also decides between a conjunct and its parts. U+0915 U+094D U+0937 becomes {k at row
    // 54; row 89, if it ran earlier, would take the first two characters as the half letter D. Row
    // 18 catches a virama before a blank for a similar reason: U+0915 U+094D and a blank end as d~
    // and a blank, where row 89 alone would give D and a blank.
    return rows;
}

const std::vector<std::u32string>& UnicodeToKruti::array_two() {
    // A source may need several codes, as U+0916 gives [k, and two sources may share one, as the
    // hyphen and U+00B5 both give &, so the table cannot simply be read backwards. A new entry
    // must not contain the source of a later row, or that row would replace it again. Convert
    // takes its loop bound from array_one, so a missing entry here would be read past the end of
    // the vector.
    static const std::vector<std::u32string> rows = {
        U"^",       U"*",      U"\u00DE", U"\u00DF",  U"\u00BC",  U"\u00BD",  U"\u00BF",  U"\u00C0",  U"\u00BE",
        U"AA",      U"A",      U"\\",     U"&",       U"&",       U"\u0152",  U"\u00AC",  U"]",       U"-",
        U"~ ",      U"\u00E5", U"\u0192", U"\u201E",  U"\u2026",  U"\u2020",  U"\u2021",  U"\u02C6",  U"\u2030",
        U"\u0160",  U"\u2039", U"\u00B6", U"d",       U"[k",      U"x",       U"T",       U"t",       U"M+",
        U"<+",      U"Q",      U";",      U"j",       U"u",       U"\u00D9",  U"\u00D9k", U"Dr",      U"\u2013",
        U"\u2014",  U"\u00E0", U"\u00E1", U"\u00E2",  U"\u00E3",  U"\u00BAz", U"\u00BA",  U"\u00ED",  U"{",
        U"{k",      U"\u00AB", U"=",      U"K",       U"N\u00EE", U"V\u00EE", U"B\u00EE", U"M\u00EE", U"<\u00EE",
        U"|",       U"}",      U"J",      U"V\u00AA", U"M\u00AA", U"<\u00AA", U"N\u00AA", U"\u00D8",  U"\u00DD",
        U"\u00E6",  U"\u00E7", U"xz",     U"#",       U":",       U"z",       U"vks",     U"vkS",     U"vk",
        U"v",       U"bZ",     U"b",      U"m",       U"\u00C5",  U",s",      U",",       U"_",       U"D",
        U"d",       U"\u00F4", U"[",      U"[k",      U"X",       U"x",       U"?",       U"?k",      U"\u00B3",
        U"pkS",     U"P",      U"p",      U"N",       U"T",       U"t",       U"\u00F7",  U">",       U"\u00A5",
        U"\u00EA",  U"\u00EB", U"V",      U"B",       U"\u00EC",  U"\u00EF",  U"M",       U"<",       U".",
        U".k",      U"R",      U"r",      U"F",       U"Fk",      U")",       U"n",       U"/",       U"/k",
        U"U",       U"u",      U"I",      U"i",       U"\u00B6",  U"Q",       U"C",       U"c",       U"H",
        U"Hk",      U"E",      U"e",      U"\u00B8",  U";",       U"j",       U"Y",       U"y",       U"G",
        U"O",       U"o",      U"'",      U"'k",      U"\"",      U"\"k",     U"L",       U"l",       U"g",
        U"v\u201A", U"\u201A", U"ks",     U"kS",      U"k",       U"h",       U"q",       U"w",       U"`",
        U"s",       U"S",      U"a",      U"\u00A1",  U"%",       U"W",       U"\u00B7",  U"~"};
    return rows;
}

std::u32string UnicodeToKruti::ReplaceFirstOccurrence(const std::u32string& text, const std::u32string& search,
                                                      const std::u32string& replacement) {
    // An empty search string would be found at position 0 and put the replacement in front of the
    // text; it counts as not found instead, and the text comes back unchanged.
    const std::size_t at = search.empty() ? std::u32string::npos : text.find(search);
    if (at == std::u32string::npos) return text;
    return text.substr(0, at) + replacement + text.substr(at + search.size());
}

namespace {
// The vowel sign i, the sign that joins a consonant to the next one, and the letter ra. Ra
// followed directly by the virama is the reph that Convert moves.
constexpr char32_t ShortI = U'\u093F';
constexpr char32_t Virama = U'\u094D';
constexpr char32_t Ra = U'\u0930';

// Replaces the first and then the next occurrence of `mark` by `open` and `close`, pair by pair.
// A last mark without a partner becomes `open`.
void PairMarks(std::u32string& text, char32_t mark, char32_t open, char32_t close) {
    // Each turn handles one pair and then searches on behind its closing mark. With ^ and * as
    // replacements, 'a' 'b' becomes ^a* ^b*, and three marks as in 'a'b' give ^a*b^.
    for (std::size_t at = text.find(mark); at != std::u32string::npos; at = text.find(mark, at + 1)) {
        text[at] = open;
        const std::size_t next = text.find(mark, at + 1);
        if (next == std::u32string::npos) break;
        text[next] = close;
        at = next;
    }
}

// Builds the result in one pass from left to right and never searches the inserted text again, so
// a replacement that contains the searched string cannot make it loop.
void ReplaceAll(std::u32string& text, const std::u32string& from, const std::u32string& to) {
    // An empty string is found at every position without moving start forward, so the loop below
    // would never end.
    if (from.empty()) return;
    std::u32string out;
    std::size_t start = 0;
    // start is the end of the last match. For a-b with - replaced by &, the first turn appends a
    // and &, and the append after the loop adds the remaining b. Without a match that last append
    // copies the whole text.
    for (std::size_t at = text.find(from); at != std::u32string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start, std::u32string::npos);
    text = std::move(out);
}
}  // namespace

// Traced for U+0939 U+093F U+0928 U+094D U+0926 U+0940: the short i moves to the front as f, then
// the tables give g, U for the half letter, n and h, so the result is fgUnh. Characters without a
// row, such as Latin letters and ASCII digits, pass unchanged. The result must not be converted
// again: a full stop becomes - the first time and & the second.
std::string UnicodeToKruti::Convert(const std::string& input) {
    // The steps below swap and test neighbouring characters by index. That works on code points
    // only, since a Devanagari letter takes three bytes in UTF-8.
    std::u32string text = consent_text::ToUtf32(input);

    // Straight quotes have to be paired before the tables run, because the tables emit the same
    // two characters as glyphs: U+0936 becomes 'k, and its quote would otherwise be taken for an
    // opening mark.
    PairMarks(text, U'\'', U'^', U'*');
    PairMarks(text, U'"', U'\u00DF', U'\u00DE');

    // Nukta letters written as consonant plus nukta sign become the precomposed letter.
    static constexpr std::pair<char32_t, char32_t> nukta[] = {
        {U'\u0915', U'\u0958'}, {U'\u0916', U'\u0959'}, {U'\u0917', U'\u095A'}, {U'\u091C', U'\u095B'},
        {U'\u0921', U'\u095C'}, {U'\u0922', U'\u095D'}, {U'\u092B', U'\u095E'}, {U'\u092F', U'\u095F'},
        {U'\u0928', U'\u0929'}, {U'\u0930', U'\u0931'}};
    // This has to come before the short i is moved, because the nukta sign stands between the
    // consonant and the vowel sign. U+0921 U+093C U+093F first becomes U+095C U+093F and ends as
    // fM+; without the joining, the f would land between the letter and its nukta. The tables have
    // no row for a nukta sign on its own.
    for (auto [base, precomposed] : nukta)
        ReplaceAll(text, std::u32string{base, U'\u093C'}, std::u32string(1, precomposed));

    // The short i is written before its consonant (and before a whole cluster joined by viramas).
    for (std::size_t at = text.find(ShortI); at != std::u32string::npos; at = text.find(ShortI)) {
        // The loop searches from the start each time and ends because every turn, this one
        // included, turns exactly one short i into f.
        if (at == 0) {  // nothing to move in front of
            text[0] = U'f';
            continue;
        }
        // The consonant and the sign change places within the same length: U+0915 U+093F becomes f
        // U+0915, later fd. The character before the sign is never another short i, since find
        // returns the first one.
        text[at] = text[at - 1];
        std::size_t f = at - 1;
        text[f] = U'f';
        // Every turn carries the f over one more joined consonant. For U+0938 U+094D U+0925 U+093F
        // the swap above leaves U+0938 U+094D f U+0925; this loop makes it f U+0938 U+094D U+0925,
        // which the tables turn into fLFk. The test f >= 2 keeps text[f - 2] inside the string
        // when a virama has no consonant before it.
        while (f >= 2 && text[f - 1] == Virama) {
            // ... C1 virama f C2 -> ... f C1 virama C2
            const char32_t c1 = text[f - 2];
            text[f - 2] = U'f';
            text[f - 1] = c1;
            text[f] = Virama;
            f -= 2;
        }
    }

    // The reph (ra + virama before a consonant) is drawn after its syllable, as "Z".
    static const std::u32string followers =
        U"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:\u0901\u0945";
    // Two blanks guarantee that a character follows even a reph that ends the text. Without them
    // end would be one past the size there, and text.substr(end) would throw std::out_of_range. An
    // empty input becomes two blanks here and is empty again once they are removed.
    text += U"  ";
    // Every turn takes out ra and virama and puts in one Z, so the text shrinks by one character
    // and the search runs out of pairs; the guard is an upper bound on top of that.
    for (std::size_t guard = 0; guard < input.size() + 2; ++guard) {
        const std::size_t at = text.find(std::u32string{Ra, Virama});
        if (at == std::u32string::npos || at == 0) break;
        // The syllable is one character plus the vowel signs and marks that follow it. In U+0936
        // U+0930 U+094D U+092E U+093E the reph is at 1, so end starts at 4 and steps over U+093E
        // to 5.
        std::size_t end = at + 3;  // the character right after the reph
        while (end < text.size() && followers.find(text[end]) != std::u32string::npos) ++end;
        // Continuing that example, moved holds U+092E U+093E and then Z, and the text becomes
        // U+0936 U+092E U+093E Z, which the tables turn into 'kekZ.
        std::u32string moved = text.substr(at + 2, end - (at + 2));
        moved.push_back(U'Z');
        text = text.substr(0, at) + moved + text.substr(end);
    }
    // Take the padding off again (a reph at the very end moved one blank before its "Z").
    for (int pad = 0; pad < 2 && !text.empty() && text.back() == U' '; ++pad) text.pop_back();

    const auto& from = array_one();
    const auto& to = array_two();
    // The f and Z put in above and the codes chosen for the quotes are no source in array_one, so
    // they come through these replacements unchanged. Each row scans the whole text, so the work
    // grows with the number of rows times the text length.
    for (std::size_t i = 0; i < from.size(); ++i) ReplaceAll(text, from[i], to[i]);
    // The result is valid UTF-8 but reads as Hindi only when drawn with a Kruti Dev font; any
    // other font shows the plain codes, such as fgUnh.
    return consent_text::FromUtf32(text);
}
