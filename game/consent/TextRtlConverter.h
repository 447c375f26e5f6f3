#pragma once
#include <string>

/// Hebrew text for a left-to-right renderer: its characters in reverse order. UTF-8 in and out.
class TextRtlConverter {
public:
    /// The text with its characters (code points) reversed; empty stays empty.
    static std::string SwitchRTL(const std::string& text);
};
