#pragma once
#include <string>

/// Arabic text prepared for a renderer that neither joins letters nor lays out right to left:
/// presentation forms in visual order, line by line (lines keep their order). UTF-8 in and out.
class ArabicFixer {
public:
    /// Fix(text, false, true): no vowel marks, Arabic-Indic digits.
    static std::string Fix(const std::string& text);
    static std::string Fix(const std::string& text, bool showTashkeel, bool useHinduNumbers);
    static std::string Fix(const std::string& text, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers);
    /// With `rtl` true the same as Fix(text); false shapes a text mixing Latin and Arabic words word by word.
    static std::string Fix(const std::string& text, bool rtl);
};
