/*
 * Measures tagged text and lays out one quad per character. Each measurement starts from
 * parsedText, so tags take no room when richText is on. The drawn size and lines come from
 * TextLayout, and ForceMeshUpdate turns them into characterInfo before handing the widget to
 * preRender listeners.
 */
#include "engine/ui/RichText.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

ENGINE_REGISTER_CLASS(engine::RichText)

namespace engine {

void RichText::Bind(ClassInfo<RichText>& c) {
    c.Base<Graphic>();
    c.Field("text", &RichText::text);
    c.Field("font", &RichText::font);
    c.Field("fontSize", &RichText::fontSize);
    c.Field("enableAutoSizing", &RichText::enableAutoSizing);
    c.Field("fontSizeMin", &RichText::fontSizeMin);
    c.Field("fontSizeMax", &RichText::fontSizeMax);
    c.Field("enableWordWrapping", &RichText::enableWordWrapping);
    c.Field("overflowMode", &RichText::overflowMode);
    c.Field("alignment", &RichText::alignment);
    c.Field("lineSpacing", &RichText::lineSpacing);
    c.Field("richText", &RichText::richText);
}

std::string RichText::parsedText() const { return richText ? TextLayout::StripTags(text) : text; }

float RichText::fontSizeUsed() const {
    const RectTransform* rt = rectTransform();
    if (!enableAutoSizing || rt == nullptr) return fontSize;
    const Rect r = rt->rect();
    // The limits are rounded inwards so that the whole-number size stays in range: 18.5 to 20.7
    // searches 19 to 20.
    return static_cast<float>(TextLayout::BestFitSize(parsedText(), static_cast<int>(std::ceil(fontSizeMin)),
                                                      static_cast<int>(std::floor(fontSizeMax)), lineSpacing, r.width,
                                                      r.height, enableWordWrapping));
}

std::vector<std::string> RichText::lines() const {
    const RectTransform* rt = rectTransform();
    // A width of 0 stands for no wrapping, also when there is no rectangle to wrap against.
    const float w = (rt && enableWordWrapping) ? rt->rect().width : 0.0f;
    return TextLayout::Layout(parsedText(), fontSizeUsed(), lineSpacing, w).lines;
}

// Uses the set fontSize rather than the fitted one, so the preferred size does not depend on the
// result of auto-sizing.
float RichText::preferredWidth() const { return TextLayout::Layout(parsedText(), fontSize, lineSpacing, 0).width; }

float RichText::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float w = (rt && enableWordWrapping) ? rt->rect().width : 0.0f;
    return TextLayout::Layout(parsedText(), fontSize, lineSpacing, w).height;
}

}  // namespace engine

namespace engine {

void RichText::ForceMeshUpdate() {
    characterInfo.clear();
    const float size = fontSizeUsed();
    const float advance = size * TextLayout::kAdvanceEm;
    const float line = size * TextLayout::kLineEm * lineSpacing;
    const std::vector<std::string> drawn = lines();
    for (std::size_t row = 0; row < drawn.size(); ++row) {
        // This row's string hides the member `text` inside the loop.
        const std::string& text = drawn[row];
        int column = 0;
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            // The lead byte gives the length of the UTF-8 sequence: 0x41 takes one byte, 0xC3 two,
            // 0xE2 three and 0xF0 four. Stepping by it keeps a multi-byte character in one quad
            // and one column.
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            CharacterInfo info;
            info.character = text.substr(i, length);
            // Blanks still get an entry and a quad, so they keep their column and their place in
            // the list.
            info.isVisible = info.character != " " && info.character != "\t";
            const float x = static_cast<float>(column) * advance;
            const float top = -static_cast<float>(row) * line;
            info.vertices = {Vector3{x, top - size, 0}, Vector3{x, top, 0}, Vector3{x + advance, top, 0},
                             Vector3{x + advance, top - size, 0}};
            characterInfo.push_back(std::move(info));
            i += length;
            ++column;
        }
    }
    // Raised last, so listeners find the complete set of quads and can shift them; the next call
    // rebuilds the list and drops their changes.
    preRender.Invoke(*this);
}

}  // namespace engine
