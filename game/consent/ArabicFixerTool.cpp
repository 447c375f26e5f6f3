/*
 * Turns one line of Arabic from reading order into joined glyph codes in drawing order. FixLine
 * drives the rest: RemoveTashkeel takes the vowel marks out so that letters see their real
 * neighbours, the table maps letters to isolated forms, the three position tests choose an offset
 * from that form, and ReturnTashkeel puts the marks back before the line is reversed. The static
 * flags are read during the call, so a caller that wants other values sets them first.
 */
#include "game/consent/ArabicFixerTool.h"

#include "engine/core/World.h"
#include "game/consent/ArabicTable.h"

bool ArabicFixerTool::showTashkeel = true;
bool ArabicFixerTool::combineTashkeel = true;
bool ArabicFixerTool::useHinduNumbers = false;

namespace {
// The comma expression registers the hook during static initialisation and yields true for the
// constant. The hook repeats the defaults above, so change both places together.
[[maybe_unused]] const bool resetRegistered = (engine::World::AddResetHook([] {
                                                   ArabicFixerTool::showTashkeel = true;
                                                   ArabicFixerTool::combineTashkeel = true;
                                                   ArabicFixerTool::useHinduNumbers = false;
                                               }),
                                               true);

// Isolated forms, compared with text the table has already mapped; a general letter such as U+0644
// matches none of them.
constexpr char16_t Hamza = 0xFE80;
constexpr char16_t Lam = 0xFEDD;
constexpr char16_t AlefMad = 0xFE81, AlefHamza = 0xFE83, AlefMaksoor = 0xFE87, Alef = 0xFE8D;
constexpr char16_t Removed = 0xFFFF;  // the Alef folded into a Lam-Alef ligature

// Character classes as the text renderer's runtime defines them, for the ranges the consent texts use.
bool IsPunctuation(char16_t c) {
    switch (c) {
        case '!':
        case '"':
        case '#':
        case '%':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case ',':
        case '-':
        case '.':
        case '/':
        case ':':
        case ';':
        case '?':
        case '@':
        case '[':
        case '\\':
        case ']':
        case '_':
        case '{':
        case '}':
        case 0x00A1:
        case 0x00A7:
        case 0x00AB:
        case 0x00B6:
        case 0x00B7:
        case 0x00BB:
        case 0x00BF:
        case 0x060C:
        case 0x060D:
        case 0x061B:
        case 0x061E:
        case 0x061F:
        case 0x066A:
        case 0x066B:
        case 0x066C:
        case 0x066D:
        case 0x06D4:
            return true;
        default:
            // The gap from 2028 to 202F leaves out line separators and direction controls, which
            // are not punctuation.
            return (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E) || (c >= 0x3001 && c <= 0x3003);
    }
}

bool IsSymbol(char16_t c) {
    switch (c) {
        case '$':
        case '+':
        case '<':
        case '=':
        case '>':
        case '^':
        case '`':
        case '|':
        case '~':
        case 0x00A2:
        case 0x00A3:
        case 0x00A4:
        case 0x00A5:
        case 0x00A6:
        case 0x00A8:
        case 0x00A9:
        case 0x00AC:
        case 0x00AE:
        case 0x00AF:
        case 0x00B0:
        case 0x00B1:
        case 0x00B4:
        case 0x00B8:
        case 0x00D7:
        case 0x00F7:
        case 0x0606:
        case 0x0607:
        case 0x0608:
        case 0x060B:
        case 0x060E:
        case 0x060F:
            return true;
        default:
            return (c >= 0x20A0 && c <= 0x20C0) || (c >= 0x2100 && c <= 0x214F) || (c >= 0x2190 && c <= 0x23FF) ||
                   (c >= 0x25A0 && c <= 0x27BF);
    }
}

// Arabic-Indic digits count too, so a number that FixLine has already converted still forms a
// left-to-right run.
bool IsDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Upper- or lower-case letters: Latin, Greek and Cyrillic (Arabic letters have no case).
bool IsCasedLetter(char16_t c) {
    // D7 and F7 are the multiplication and division signs in the middle of the Latin letters;
    // IsSymbol has them.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) || (c >= 0x0370 && c <= 0x03FF) ||
           (c >= 0x0400 && c <= 0x04FF);
}

// Letters that never connect to the letter after them, such as Alef, Dal, Reh and Waw. Only
// isolated codes are listed, so the argument must be mapped but not yet shaped: FE8D is found, its
// final form FE8E is not.
bool IsNonJoining(char16_t c) {
    switch (c) {
        case 0xFE80:
        case 0xFE81:
        case 0xFE83:
        case 0xFE85:
        case 0xFE87:
        case 0xFE8D:
        case 0xFEA9:
        case 0xFEAB:
        case 0xFEAD:
        case 0xFEAF:
        case 0xFEED:
        case 0xFB8A:
            return true;
        default:
            return false;
    }
}

// The second range holds the combined Shadda marks, so those already present in the input are
// taken out and put back like the others.
bool IsTashkeel(char16_t c) { return (c >= 0x064B && c <= 0x0653) || (c >= 0xFC60 && c <= 0xFC62); }

// Reversing a line puts its opening bracket on the right, where it must look like its partner. For
// '(' beh ')' the walk from the end writes '(' first and ')' last, so the drawn pair still
// encloses the letter.
char16_t Mirror(char16_t c) {
    switch (c) {
        case '(':
            return ')';
        case ')':
            return '(';
        case '<':
            return '>';
        case '>':
            return '<';
        case '[':
            return ']';
        case ']':
            return '[';
        default:
            return c;
    }
}
}  // namespace

// True for what must not get a form offset, because adding 1 to 3 to a space, digit or Latin
// letter would make another character. A letter whose isolated form lies outside FE70-FEFF has to
// be listed here, or FixLine leaves it unjoined.
bool ArabicFixerTool::IsIgnoredCharacter(char16_t ch) {
    const bool presentation = (ch >= 0xFE70 && ch <= 0xFEFF) || ch == 0xFB56 || ch == 0xFB7A || ch == 0xFB8A ||
                              ch == 0xFB8E || ch == 0xFB92 || ch == 0xFBFC;
    return IsPunctuation(ch) || IsDigit(ch) || IsCasedLetter(ch) || IsSymbol(ch) || !presentation || ch == 'a' ||
           ch == '<' || ch == '>' || ch == 0x061B;
}

// The letter opens a joined group: the one before it does not connect forward, and the one after
// it can be connected to. The last letter of a line fails the second condition, so it is never
// leading.
bool ArabicFixerTool::IsLeadingLetter(const std::u16string& letters, std::size_t i) {
    const std::size_t n = letters.size();
    const char16_t c = letters[i];
    bool startsHere = i == 0;
    if (!startsHere) {
        const char16_t p = letters[i - 1];
        startsHere = p == ' ' || p == '*' || p == 'A' || p == '<' || p == '>' || IsPunctuation(p) || IsNonJoining(p);
    }
    if (!startsHere || c == ' ' || IsNonJoining(c) || i + 1 >= n) return false;
    const char16_t x = letters[i + 1];
    return !(x == ' ' || x == '\n' || x == '\r' || x == Hamza || IsPunctuation(x) || IsDigit(x) || IsSymbol(x) ||
             IsCasedLetter(x));
}

// Looks only at the letter before, so it is true for middle letters as well; FixLine therefore has
// to ask IsMiddleLetter first. Hamza is excluded because it does not join to what precedes it.
bool ArabicFixerTool::IsFinishingLetter(const std::u16string& letters, std::size_t i) {
    if (i == 0) return false;
    const char16_t p = letters[i - 1];
    const char16_t c = letters[i];
    if (p == ' ' || p == '<' || p == '>' || IsPunctuation(p) || IsSymbol(p) || IsNonJoining(p)) return false;
    return c != ' ' && c != Hamza;
}

// Needs a neighbour on both sides, so the first and last letters never qualify. A non-joining
// letter cannot be medial, since it has no connection forward.
bool ArabicFixerTool::IsMiddleLetter(const std::u16string& letters, std::size_t i) {
    const std::size_t n = letters.size();
    if (i == 0 || i + 1 >= n) return false;
    const char16_t c = letters[i], p = letters[i - 1], x = letters[i + 1];
    if (IsNonJoining(c)) return false;
    if (p == ' ' || p == '*' || p == '<' || p == '>' || IsPunctuation(p) || IsNonJoining(p)) return false;
    return !(x == '\r' || x == ' ' || x == Hamza || IsDigit(x) || IsSymbol(x) || IsPunctuation(x));
}

std::u16string ArabicFixerTool::RemoveTashkeel(const std::u16string& text, std::vector<TashkeelLocation>& locations) {
    locations.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (!IsTashkeel(c)) continue;
        const bool vowel = c == 0x064E || c == 0x064F || c == 0x0650;  // fatha, damma, kasra
        // A vowel directly after a Shadda replaces the recorded Shadda instead of adding an entry:
        // fatha 064E gives FC60, damma 064F gives FC61, kasra 0650 gives FC62. The merged mark
        // keeps the Shadda's position. A vowel written before the Shadda stays separate.
        if (combineTashkeel && vowel && i > 0 && text[i - 1] == 0x0651 && !locations.empty() &&
            locations.back().tashkeel == 0x0651 && locations.back().position == static_cast<int>(i) - 1) {
            locations.back().tashkeel = static_cast<char16_t>(0xFC60 + (c - 0x064E));
            continue;
        }
        locations.push_back({c, static_cast<int>(i)});
    }
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text)
        if (!IsTashkeel(c)) out.push_back(c);
    return out;
}

// A position counts the marks in front of it, so insertion must run in ascending order. With marks
// recorded at 1 and 3 and two letters left, the first goes between the letters and the second, now
// at index 3, to the end.
std::u16string ArabicFixerTool::ReturnTashkeel(std::u16string letters, const std::vector<TashkeelLocation>& locations) {
    for (const TashkeelLocation& t : locations) {
        // Clamped to the text, so a position past the end appends the mark and a negative one puts
        // it first.
        const std::size_t at = std::min(letters.size(), static_cast<std::size_t>(std::max(0, t.position)));
        letters.insert(letters.begin() + static_cast<std::ptrdiff_t>(at), t.tashkeel);
    }
    return letters;
}

// Traced for beh, alef, beh: mapped is FE8F FE8D FE8F. The first beh is leading and becomes FE91,
// the alef is finishing and becomes FE8E, and the last beh follows a non-joining letter and keeps
// 0628. Reversed, the result is 0628 FE8E FE91.
std::u16string ArabicFixerTool::FixLine(const std::u16string& line) {
    std::vector<TashkeelLocation> marks;
    const std::u16string letters = RemoveTashkeel(line, marks);
    const ArabicTable& table = ArabicTable::ArabicMapper();
    std::u16string mapped(letters);
    for (char16_t& c : mapped) c = table.Convert(c);
    // Shapes go into this copy while mapped keeps isolated codes, because the position tests
    // recognise neighbours by those. A letter that matches no test keeps its general code.
    std::u16string final = letters;
    const std::size_t n = mapped.size();

    for (std::size_t i = 0; i < n; ++i) {
        bool skipNext = false;
        // Each base lies two below the isolated ligature, so the usual offsets fit: for AlefMad a
        // leading Lam gives FEF3 + 2 = FEF5, the isolated ligature, and a middle one gives FEF3 +
        // 3 = FEF6, the final one.
        if (mapped[i] == Lam && i + 1 < n) {
            const char16_t next = mapped[i + 1];
            char16_t ligature = 0;
            if (next == AlefMad)
                ligature = 0xFEF3;
            else if (next == AlefHamza)
                ligature = 0xFEF5;
            else if (next == AlefMaksoor)
                ligature = 0xFEF7;
            else if (next == Alef)
                ligature = 0xFEF9;
            if (ligature != 0) {
                mapped[i] = ligature;
                // Marked, not erased, so that indexes still match mapped and the recorded mark
                // positions. The Alef stays in mapped, where it tells the following letter that
                // nothing joins to it.
                final[i + 1] = Removed;
                skipNext = true;
            }
        }
        if (!IsIgnoredCharacter(mapped[i])) {
            // The middle test must come before the finishing test, which would also accept each
            // middle letter.
            if (IsMiddleLetter(mapped, i))
                final[i] = static_cast<char16_t>(mapped[i] + 3);
            else if (IsFinishingLetter(mapped, i))
                final[i] = static_cast<char16_t>(mapped[i] + 1);
            else if (IsLeadingLetter(mapped, i))
                final[i] = static_cast<char16_t>(mapped[i] + 2);
        }
        if (useHinduNumbers && final[i] >= '0' && final[i] <= '9')
            final[i] = static_cast<char16_t>(0x0660 + (final[i] - '0'));
        if (skipNext) ++i;
    }
    if (showTashkeel) final = ReturnTashkeel(final, marks);

    // Visual order: right to left, with left-to-right runs kept in reading order.
    std::u16string out, pending;
    // The walk below collects a left-to-right run backwards; reversing it here restores its
    // reading order. It runs whenever other text interrupts the run and once after the loop, for a
    // run that opens the line.
    auto flush = [&] {
        out.append(pending.rbegin(), pending.rend());
        pending.clear();
    };
    const std::size_t m = final.size();
    // NOLINTBEGIN(bugprone-branch-clone): a space between two letters and a surrogate half are kept
    // for different reasons, each a rule of its own.
    for (std::size_t k = m; k-- > 0;) {
        const char16_t c = final[k];
        const bool inner = k > 0 && k + 1 < m;
        // Punctuation beside punctuation is written in walking order, as Arabic letters are: "?!"
        // inside a line comes out as "!?".
        if (IsPunctuation(c) && inner && (IsPunctuation(final[k - 1]) || IsPunctuation(final[k + 1]))) {
            out.push_back(Mirror(c));
        } else if (c == ' ' && inner && (IsCasedLetter(final[k - 1]) || IsDigit(final[k - 1])) &&
                   (IsCasedLetter(final[k + 1]) || IsDigit(final[k + 1]))) {
            // Keeps neighbouring Latin words or numbers in one run; flushing at this space would
            // put the second word before the first.
            pending.push_back(c);
        } else if (IsDigit(c) || IsCasedLetter(c) || IsSymbol(c) || IsPunctuation(c)) {
            pending.push_back(Mirror(c));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // The walk meets the low half first. Going through pending turns the pair round again,
            // so the high half leads in the output.
            pending.push_back(c);
        } else {
            flush();
            if (c != Removed) out.push_back(c);
        }
    }
    // NOLINTEND(bugprone-branch-clone)
    flush();
    return out;
}
