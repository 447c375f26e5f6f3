#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/render/TextAnchor.h"

namespace engine {

/// The plain text widget: one font size (or the best fit between two), wrapping or
/// overflowing horizontally, truncating or overflowing vertically. Rich-text tags stay in `text`
/// as written; with `supportRichText` they are not measured. Sizes come from TextLayout.
class Text : public Graphic {
public:
    enum class HorizontalWrap : std::int32_t { Wrap = 0, Overflow = 1 };
    enum class VerticalWrap : std::int32_t { Truncate = 0, Overflow = 1 };
    enum class FontStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

    std::string text;
    Ref<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    /// The size drawn: the best fit in the rectangle when enabled, else fontSize.
    int fontSizeUsed() const;
    /// The lines drawn (tags removed when rich text is on; lines past the bottom dropped when
    /// truncating).
    std::vector<std::string> lines() const;
    /// Size the text wants at fontSize without wrapping (width) and wrapped to the rectangle (height).
    float preferredWidth() const;
    float preferredHeight() const;

    static void Bind(ClassInfo<Text>& c);

private:
    std::string Visible() const;
};

}  // namespace engine
