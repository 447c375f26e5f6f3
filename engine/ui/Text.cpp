/*
 * Answers size and line queries for a text widget by passing its settings and rectangle to
 * TextLayout. All measuring starts from Visible, so removed tags take no space. What is drawn uses
 * fontSizeUsed, which may be the best fit, while the preferred sizes use the plain fontSize.
 * Nothing is cached, so each query lays the text out again.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

ENGINE_REGISTER_CLASS(engine::Text)

namespace engine {

void Text::Bind(ClassInfo<Text>& c) {
    c.Base<Graphic>();
    c.Field("text", &Text::text);
    c.Field("font", &Text::font);
    c.Field("fontSize", &Text::fontSize);
    c.Field("fontStyle", &Text::fontStyle);
    c.Field("lineSpacing", &Text::lineSpacing);
    c.Field("supportRichText", &Text::supportRichText);
    c.Field("alignment", &Text::alignment);
    c.Field("horizontalOverflow", &Text::horizontalOverflow);
    c.Field("verticalOverflow", &Text::verticalOverflow);
    c.Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    c.Field("resizeTextMinSize", &Text::resizeTextMinSize);
    c.Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

std::string Text::Visible() const { return supportRichText ? TextLayout::StripTags(text) : text; }

int Text::fontSizeUsed() const {
    const RectTransform* rt = rectTransform();
    // With no rectangle there is nothing to fit into, so fontSize applies even when best fit is
    // on.
    if (!resizeTextForBestFit || rt == nullptr) return fontSize;
    const Rect r = rt->rect();
    return TextLayout::BestFitSize(Visible(), resizeTextMinSize, resizeTextMaxSize, lineSpacing, r.width, r.height,
                                   horizontalOverflow == HorizontalWrap::Wrap);
}

std::vector<std::string> Text::lines() const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const float size = static_cast<float>(fontSizeUsed());
    // A maximum width of 0 tells Layout not to wrap.
    TextLayout::Result l =
        TextLayout::Layout(Visible(), size, lineSpacing, horizontalOverflow == HorizontalWrap::Wrap ? r.width : 0.0f);
    if (verticalOverflow == VerticalWrap::Truncate && rt != nullptr) {
        const float lineHeight = size * TextLayout::kLineEm * lineSpacing;
        // Counts whole lines: size 14 at spacing 1 gives 16.8 per line, so a height of 50 keeps 2.
        // The small addend stops float error from losing a line that fits exactly. A line height
        // of zero or less keeps every line and avoids the division.
        const auto fit = lineHeight > 0 ? static_cast<std::size_t>(r.height / lineHeight + 1e-4f) : l.lines.size();
        if (l.lines.size() > fit) l.lines.resize(fit);
    }
    return l.lines;
}

float Text::preferredWidth() const {
    // Ten code points on one line at size 14 want 70 units.
    return TextLayout::Layout(Visible(), static_cast<float>(fontSize), lineSpacing, 0).width;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // Without a rectangle or with horizontal overflow, only line breaks in the text add height.
    const float w = (rt && horizontalOverflow == HorizontalWrap::Wrap) ? rt->rect().width : 0.0f;
    return TextLayout::Layout(Visible(), static_cast<float>(fontSize), lineSpacing, w).height;
}

}  // namespace engine
