/*
 * Shapes Arabic text through ArabicFixerTool, working in UTF-16 between two conversions. The Fix
 * overloads write their options to static members of the tool before shaping, so the settings of
 * one call stay in force until another overwrites them.
 */
#include "game/consent/ArabicFixer.h"

#include "game/consent/ArabicFixerTool.h"
#include "game/consent/ConsentText.h"

namespace {
std::string Shape(const std::string& text) {
    const std::u16string utf16 = consent_text::ToUtf16(text);
    // The platform line break is a line feed; each line is shaped on its own.
    std::u16string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = utf16.find(u'\n', start);
        out += ArabicFixerTool::FixLine(
            utf16.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
        // Tested after shaping, so the last line is handled too; a trailing line feed yields one
        // more, empty line.
        if (end == std::u16string::npos) break;
        out.push_back(u'\n');
        start = end + 1;
    }
    return consent_text::FromUtf16(out);
}

// One character from the Arabic block, or from the span holding the presentation forms, marks the
// whole word, so already shaped letters count as well.
bool HasArabic(const std::u16string& word) {
    for (char16_t c : word)
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFF)) return true;
    return false;
}
}  // namespace

std::string ArabicFixer::Fix(const std::string& text) { return Fix(text, false, true); }

std::string ArabicFixer::Fix(const std::string& text, bool showTashkeel, bool useHinduNumbers) {
    ArabicFixerTool::showTashkeel = showTashkeel;
    ArabicFixerTool::useHinduNumbers = useHinduNumbers;
    return Shape(text);
}

std::string ArabicFixer::Fix(const std::string& text, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers) {
    // The other overloads do not touch this option and so run with whatever was set last.
    ArabicFixerTool::combineTashkeel = combineTashkeel;
    return Fix(text, showTashkeel, useHinduNumbers);
}

std::string ArabicFixer::Fix(const std::string& text, bool rtl) {
    if (rtl) return Fix(text);
    // Left-to-right paragraph: Latin words stay as they are, each Arabic word is shaped alone.
    ArabicFixerTool::showTashkeel = false;
    ArabicFixerTool::useHinduNumbers = true;
    const std::u16string utf16 = consent_text::ToUtf16(text);
    std::u16string out, word;
    auto emit = [&] {
        // Two separators in a row emit an empty word, which adds nothing.
        out += HasArabic(word) ? ArabicFixerTool::FixLine(word) : word;
        word.clear();
    };
    for (char16_t c : utf16) {
        if (c == u' ' || c == u'\n') {
            emit();
            out.push_back(c);
        } else {
            word.push_back(c);
        }
    }
    // No separator follows the last word, so without this call it would be lost.
    emit();
    return consent_text::FromUtf16(out);
}
