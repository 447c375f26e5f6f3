#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Headless text measuring shared by the text widgets. The advance model is fixed so layouts are
/// the same on every machine: every code point advances 0.5 em (a space too), a line is 1.2 em
/// times the line spacing, and "\n" or "\r\n" breaks a line. The desktop program measures real
/// glyphs; game logic must not depend on these numbers beyond "fits / does not fit".
class TextLayout {
public:
    static constexpr float kAdvanceEm = 0.5f;  ///< Width of one code point, in font sizes.
    static constexpr float kLineEm = 1.2f;     ///< Height of one line, in font sizes.

    struct Result {
        std::vector<std::string> lines;  ///< Visible text of each line.
        float width = 0;                 ///< Widest line, UI units.
        float height = 0;                ///< All lines, UI units.
    };

    /// The text without rich-text tags (`<color=#FF0000>`, `</color>`, `<size=70%>`,
    /// `<voffset=0.16em>`...); other '<' characters stay.
    static std::string StripTags(std::string_view text);
    /// Code points in UTF-8 text.
    static int CodePoints(std::string_view text);
    /// Lays out visible text at `fontSize`; `maxWidth` > 0 wraps at spaces (a longer word breaks
    /// between characters), otherwise lines overflow.
    static Result Layout(std::string_view text, float fontSize, float lineSpacing, float maxWidth);
    /// The largest whole size in [minSize, maxSize] at which the text fits `width` × `height`
    /// (wrapping when `wrap`); minSize when none fits.
    static int BestFitSize(std::string_view text, int minSize, int maxSize, float lineSpacing, float width,
                           float height, bool wrap);
};

}  // namespace engine
