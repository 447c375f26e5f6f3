#pragma once
#include <string>
#include <vector>

/// A vowel mark taken out of a text and where it stood.
struct TashkeelLocation {
    char16_t tashkeel = 0;
    int position = 0;
};

/// Shapes one line of Arabic text: vowel marks out, letters into their joined presentation forms
/// (Lam-Alef ligatures included), then the visual right-to-left order with left-to-right runs
/// (Latin words, digits) kept in reading order. Works on UTF-16 code units. Main thread only (the
/// flags are shared).
class ArabicFixerTool {
public:
    static bool showTashkeel;     ///< Put the vowel marks back (default true).
    static bool combineTashkeel;  ///< Shadda followed by fatha, damma or kasra as one mark (default true).
    static bool useHinduNumbers;  ///< ASCII digits become Arabic-Indic digits (default false).

    /// One shaped line in visual order.
    static std::u16string FixLine(const std::u16string& line);
    /// The text without vowel marks; their marks and positions go to `locations`.
    static std::u16string RemoveTashkeel(const std::u16string& text, std::vector<TashkeelLocation>& locations);
    /// The letters with the marks inserted back at their positions, in recorded order.
    static std::u16string ReturnTashkeel(std::u16string letters, const std::vector<TashkeelLocation>& locations);

    static bool IsIgnoredCharacter(char16_t ch);
    static bool IsLeadingLetter(const std::u16string& letters, std::size_t i);
    static bool IsMiddleLetter(const std::u16string& letters, std::size_t i);
    static bool IsFinishingLetter(const std::u16string& letters, std::size_t i);
};
